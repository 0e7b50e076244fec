/*
 * Builds the warehouse popups and the slot screen's warehouse button from scene files and fills
 * them from CWarehouseSystem, which supplies the stock, capacity and level. The button opens the
 * list popup, whose increase button swaps it for the upgrade popup. Closing either popup with its
 * close button lets the slot screen check its guide again. Amounts are read from the system at
 * each refresh; only the order of the list's keys is kept, as taken when the list is built.
 * Loading a scene file fills the bound members, so it has to come before anything that uses them.
 */
#include "farm/warehouse/CWarehouseLayer.h"

#include "casino/slots/CGameLayer.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/ScaleInLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
// Guide steps along the player's path: 8 ends with the tap on the slot screen's button, 9 with the
// increase button, 10 with an upgrade.
constexpr int kGuideClickWarehouse = 8;
constexpr int kGuideIncrease = 9;
constexpr int kGuideUpgrade = 10;

// The midpoint at the left edge and a change rate in x only make the bar grow from left to right
// at full height. The frame owns the bar as its child and has to be bound already, since its size
// gives the bar's centre.
ProgressTimer* addFillBar(Sprite* frame)
{
    ProgressTimer* bar = ProgressTimer::createBar(Sprite::create("warehouse_progress.png"));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(frame->getContentSize().center());
    frame->addChild(bar);
    return bar;
}

void showFill(Label* label, ProgressTimer* bar)
{
    const CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    label->setText(fmt::format("{}/{}", GameUtils::getFormatWithValue(warehouse.getTotalResNum()),
                               GameUtils::getFormatWithValue(warehouse.getCapacity())));
    bar->setPercentage(warehouse.getFillPercent());
}

/// Once the popup has gone, the slot screen may point at its warehouse button again.
void afterClosing()
{
    if (CGameLayer* slots = CGameLayer::getInstance())
        slots->checkForGameGuideClickWarehouse();
}
} // namespace

// A row of the list

CWarehouseCell::CWarehouseCell()
{
    // One x for each product of the row, so this list and kProducts have to change together.
    const float xs[] = {15, 205, 395};
    for (int i = 0; i < kProducts; ++i) {
        m_products[i] = CProductNode1::createNode();
        m_products[i]->setPosition(CGameConfig::autoPosition(xs[i], 0));
        addChild(m_products[i], 0, i);
    }
}

// The contents

void CWarehouseLayer::bind(SceneBindings& scene)
{
    scene.member("m_nodePage", m_nodePage);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteProgressBg", m_spriteProgressBg);
    scene.member("m_btnIncrease", m_btnIncrease);
    scene.member("m_labelNum", m_labelNum);
    scene.member("m_layerBg", m_layerBg);
    scene.onTap("onClose", this, &CWarehouseLayer::onClose);
    scene.onTap("onIncrease", this, &CWarehouseLayer::onIncrease);
}

// Can run more than once for the same popup, so m_root guards the building and only the guide
// check is repeated. The icon sheet is added before initLayer, whose table shows the products.
void CWarehouseLayer::onEnter()
{
    TouchBlockLayer::onEnter();
    setTouchEnabled(true);
    if (!m_root) {
        m_root = CGameConfig::createNode("ccb/ui_warehouse.ccbi", this);
        addChild(m_root);
        GameUtils::setButtonSelectImage(m_btnClose);
        GameUtils::setButtonSelectImage(m_btnIncrease);
        spriteFrames().addSheet("icon_product.plist");
        initLayer();
        show();
    }
    CGameGuideSystem::config()->checkForAddGameGuideWithAlert(kGuideIncrease, m_btnIncrease,
                                                              m_btnIncrease->getContentSize().center(),
                                                              CWarehouseSystem::config()->canLevelUp());
}

void CWarehouseLayer::initLayer()
{
    m_bar = addFillBar(m_spriteProgressBg);
    // The keys and the cell size are set before the table is created, because the table asks this
    // object for its row count and row size.
    m_keys = CWarehouseSystem::config()->getSortKeyResArray();
    const Size page = m_nodePage->getContentSize();
    // Three rows fill the page: a page 600 high gives rows of 199.8.
    m_cellSize = {page.width, page.height * 0.333f};
    m_table = TableView::create(this, page);
    m_nodePage->addChild(m_table);
    updateWarehouse();
}

// Refreshes the count and the bar only; the rows and the order of m_keys stay as they are.
void CWarehouseLayer::updateWarehouse() { showFill(m_labelNum, m_bar); }

// Rounds up so that a last, partly filled row counts: 7 keys give (7 + 2) / 3 = 3 rows, and no
// keys give 2 / 3 = 0.
int CWarehouseLayer::getCellCount()
{
    return (static_cast<int>(m_keys.size()) + CWarehouseCell::kProducts - 1) / CWarehouseCell::kProducts;
}

void CWarehouseLayer::fillCell(Node* node, int index)
{
    auto* cell = static_cast<CWarehouseCell*>(node);
    for (int place = 0; place < CWarehouseCell::kProducts; ++place) {
        CProductNode1* product = cell->getProduct(place);
        // Keys run left to right, then down: row 2, place 1 is key 2 * 3 + 1 = 7. With 7 keys, 0
        // to 6, that row shows key 6 at place 0 and hides the other two places.
        const size_t key = static_cast<size_t>(index) * CWarehouseCell::kProducts + place;
        // Set both ways, since a reused cell may have had this place hidden for its former row.
        product->setVisible(key < m_keys.size());
        if (key < m_keys.size())
            product->setProductFID(m_keys[key], CWarehouseSystem::config()->getResNumWithFID(m_keys[key]));
    }
}

// Info left open on a product would otherwise stay on the cell and turn up beside another row's
// goods.
void CWarehouseLayer::onCellRecycled(Node* node)
{
    auto* cell = static_cast<CWarehouseCell*>(node);
    for (int place = 0; place < CWarehouseCell::kProducts; ++place)
        cell->getProduct(place)->hideInfo();
}

void CWarehouseLayer::show() { springUp(m_layerBg, m_spriteBg); }

void CWarehouseLayer::hide()
{
    // Set before the fade, so that taps on either button are ignored while the popup is still on
    // screen.
    m_closing = true;
    forgetInstance();
    fadeAway(m_layerBg, m_spriteBg, [this] { removeFromParent(); });
}

void CWarehouseLayer::onClose()
{
    if (m_closing)
        return;
    hide();
    // By now hide has given up the popup's instance, so the slot screen's check comes after that.
    afterClosing();
}

// Leaves without the fade and without afterClosing: the player goes on to the upgrade popup, and
// closing that one makes the check.
void CWarehouseLayer::onIncrease()
{
    if (m_closing)
        return;
    m_closing = true;
    CGameGuideSystem::config()->completeGameGuide(kGuideIncrease);
    CGameGuideSystem::removeAlert(m_btnIncrease);
    // The guide calls above still need the button. From here on no member may be used, as the
    // removal can release the last reference to this popup.
    removeFromParent();
    director().getRunningScene()->addChild(CWarehouseUpgradeLayer::createLayer());
}

// The upgrade

void CWarehouseUpgradeLayer::bind(SceneBindings& scene)
{
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteProgressBg", m_spriteProgressBg);
    scene.member("m_btnUngrade", m_btnUngrade);
    scene.member("m_labelNum", m_labelNum);
    scene.member("m_spriteUpgrade", m_spriteUpgrade);
    scene.member("m_labelCapacity", m_labelCapacity);
    scene.onTap("onClose", this, &CWarehouseUpgradeLayer::onClose);
    scene.onTap("onUpgrade", this, &CWarehouseUpgradeLayer::onUpgrade);
}

void CWarehouseUpgradeLayer::onEnter()
{
    TouchBlockLayer::onEnter();
    setTouchEnabled(true);
    if (!m_root) {
        m_root = CGameConfig::createNode("ccb/ui_warehouse_upgrade.ccbi", this);
        addChild(m_root);
        GameUtils::setButtonSelectImage(m_btnClose);
        GameUtils::setButtonSelectImage(m_btnUngrade);
        spriteFrames().addSheet("icon_product.plist");
        initLayer();
    }
    // On the first entry updateWarehouse has already offered the guide; this call serves later
    // entries.
    offerGuide();
}

// Relies on the button's enabled state, so it has to run after updateWarehouse has set it from
// canLevelUp.
void CWarehouseUpgradeLayer::offerGuide()
{
    if (m_btnUngrade->isEnabled())
        CGameGuideSystem::config()->checkForAddGameGuideWithAlert(kGuideUpgrade, m_btnUngrade,
                                                                  m_btnUngrade->getContentSize().center(),
                                                                  CWarehouseSystem::config()->canLevelUp());
}

void CWarehouseUpgradeLayer::initLayer()
{
    m_bar = addFillBar(m_spriteProgressBg);
    constexpr std::array<float, 3> xs{11, 208, 405};
    // Ties the positions to the number of tool cells, so changing one without the other does not
    // compile.
    static_assert(xs.size() == std::tuple_size_v<decltype(m_tools)>);
    for (size_t i = 0; i < m_tools.size(); ++i) {
        m_tools[i] = CProductNode2::createNode();
        // A purchase made in a tool cell comes back through this delegate to onBuyProductWithFID.
        m_tools[i]->setDelegate(this);
        m_tools[i]->setPosition(CGameConfig::autoPosition(xs.at(i), 6));
        m_spriteUpgrade->addChild(m_tools[i]);
    }
    updateWarehouse();
}

// Redraws the whole popup from the system's present state, so it is called after each purchase and
// each upgrade as well as at the start.
void CWarehouseUpgradeLayer::updateWarehouse()
{
    CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    // Zero or less means that there is no further level, which selects the other text below.
    const int next = warehouse.getNextLevelCapacity();
    m_labelCapacity->setText(
        next > 0 ? GameUtils::fillText(CGameConfig::getLocalizedString("Capacity after upgrading: %d!"), next)
                 : CGameConfig::getLocalizedString("Is max capacity!"));
    showFill(m_labelNum, m_bar);
    m_btnUngrade->setEnabled(warehouse.canLevelUp());

    // At the top level there is nothing to gather: the tool cells go.
    const std::vector<CWarehouseSystem::ToolCost> tools = warehouse.getLevelUpTools();
    // Cells beyond the tool list are hidden, not removed: with two tools, cell 2 disappears and
    // can return at a later level. The stock is read anew here, which is how a purchase shows up
    // in the cells.
    for (size_t i = 0; i < m_tools.size(); ++i) {
        m_tools[i]->setVisible(i < tools.size());
        if (i < tools.size())
            m_tools[i]->setProductFID(tools[i].productFID, tools[i].count,
                                      warehouse.getResNumWithFID(tools[i].productFID),
                                      CDataConfig::config()->getProductPriceGemsWithFID(tools[i].productFID));
    }
    warehouse.freshShow_WarehouseNode();
    offerGuide();
}

void CWarehouseUpgradeLayer::onUpgrade()
{
    CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    if (!warehouse.canLevelUp()) {
        // A save may have arrived since the popup last looked.
        updateWarehouse();
        return;
    }
    warehouse.levelUp();
    // Shows the new level first; this may offer the guide again, so completing the step comes
    // after it.
    updateWarehouse();
    CGameGuideSystem::config()->completeGameGuide(kGuideUpgrade);
    // The alert stays if the next level can be reached at once.
    if (!warehouse.canLevelUp())
        CGameGuideSystem::removeAlert(m_btnUngrade);
}

// The gems are charged as they come, without multiplying by count, so the caller has to pass the
// price of the whole purchase. With too few gems nothing is added and the popup closes, without
// the guide check that onClose makes.
void CWarehouseUpgradeLayer::onBuyProductWithFID(int productFID, int count, int gems)
{
    CGameData& data = *CGameData::data();
    if (!data.hasGems(gems, true)) {
        close();
        return;
    }
    data.addGems(-gems, "GemsWarehouseUpgrade");
    CWarehouseSystem::config()->addResWithFID(productFID, count, false, true);
    // After the goods are added, so that the counts, the bar and the upgrade button take them into
    // account.
    updateWarehouse();
    CGameConfig::updateGems(false);
}

void CWarehouseUpgradeLayer::close()
{
    forgetInstance();
    removeFromParent();
}

void CWarehouseUpgradeLayer::onClose()
{
    // The popup leaves its parent at once on closing, so a missing parent marks a repeated tap.
    if (!getParent())
        return;
    close();
    // Uses no member of the popup, so it can run after the removal.
    afterClosing();
}

// The slot screen's button

CWarehouseNode::CWarehouseNode()
{
    m_root = CGameConfig::createNode("ccb/slots_warehouse_node.ccbi", this);
    m_root->setPosition(0, 0);
    addChild(m_root);

    // The gauge becomes a sibling of the button, at order 0 against the button's 1, and is
    // therefore drawn behind it.
    Node* holder = m_btnWarehouse->getParent();
    m_gauge = ProgressTimer::create(Sprite::create("game_warehouse_progress.png"));
    m_gauge->setPosition(m_btnWarehouse->getPosition() + Vec2{-1, 2.5f});
    holder->addChild(m_gauge, 0);
    m_btnWarehouse->setZOrder(1);
    GameUtils::setButtonSelectImage(m_btnWarehouse, GameUtils::kButtonDarkens, true);
    onUpdate(false);
}

void CWarehouseNode::bind(SceneBindings& scene)
{
    scene.member("m_btnWarehouse", m_btnWarehouse);
    scene.onTap("onWarehouse", this, &CWarehouseNode::onWarehouse);
}

void CWarehouseNode::onEnter()
{
    Node::onEnter();
    // Catches up with stock that changed while the node was not on stage.
    onUpdate(false);
}

void CWarehouseNode::onUpdate(bool animate)
{
    const CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    m_gauge->setPercentage(warehouse.getFillPercent());
    if (animate) {
        // A new landing cuts the old pulse short. The scales are absolute, so a pulse stopped at
        // 1.05 still goes to 1.1 and ends at 1, without growing from landing to landing.
        m_btnWarehouse->stopAllActions();
        m_btnWarehouse->runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
        Node* holder = m_btnWarehouse->getParent();
        // Removes the previous landing animation, so quick landings do not pile up. The new one
        // gets the same tag to be found next time.
        holder->removeChildByTag(kLandingTag);
        if (auto* landing = GameUtils::playAnimWithFile("jiqi_icon_zuo.ani", holder, -1, {0, 0}, false))
            landing->setTag(kLandingTag);
    }
    if (!warehouse.isFull()) {
        if (m_fullSign) {
            // Stopping the pulse as well as hiding the sign lets showFullSign start it afresh when
            // the warehouse fills up again.
            m_fullSign->stopAllActions();
            m_fullSign->setVisible(false);
        }
        return;
    }
    showFullSign();
}

// Creates the sign on first need and keeps it for reuse, above the node's other children.
void CWarehouseNode::showFullSign()
{
    if (!m_fullSign) {
        m_fullSign = Sprite::create("ui_warehousefull.png");
        m_fullSign->setPosition(CGameConfig::autoPosition(6, -10));
        addChild(m_fullSign, std::numeric_limits<int>::max(), kFullSignTag);
    }
    // Only a sign that is not pulsing yet starts again, so that frequent updates do not restart it.
    if (m_fullSign->isVisible() && m_fullSign->getRunningActionCount() > 0)
        return;
    m_fullSign->setVisible(true);
    m_fullSign->stopAllActions();
    const float scale = 0.7f;
    const float swing = scale * 0.3f;
    // The sign starts at the small end, 0.7 - 0.21 = 0.49, grows to 0.91 in a second and shrinks
    // back in another, so each round joins the next without a jump.
    m_fullSign->setScale(scale - swing);
    m_fullSign->runAction(repeatForever(sequence(scaleTo(1, scale + swing), scaleTo(1, scale - swing))));
}

void CWarehouseNode::enableButtonState(bool enabled) { m_btnWarehouse->setEnabled(enabled); }

void CWarehouseNode::onWarehouse()
{
    CGameGuideSystem::config()->completeGameGuide(kGuideClickWarehouse);
    CGameGuideSystem::removeAlert(m_btnWarehouse);
    // The popup goes on the running scene, not under this button, so the button's position and
    // scale do not affect it.
    director().getRunningScene()->addChild(CWarehouseLayer::create());
    CGameConfig::playButtonSound();
}
