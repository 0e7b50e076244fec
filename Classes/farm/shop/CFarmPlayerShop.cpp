/*
 * Draws the shop window with its stalls, the window that puts goods on sale and the popup that
 * takes them back. The stalls' contents live in CPlayerShopSystem: the windows change them through
 * it and then redraw. A tap on a stall leads, by its status, to the sale window, to the take-back
 * popup or to the payout. The sale window and the popup hang on the running scene rather than on
 * the shop window, so they reach it through openInstance, which may be null.
 */
#include "farm/shop/CFarmPlayerShop.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/controls/MyControlStepper.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/guide/CGameGuideSystem.h"

#include <cmath>

using namespace engine;
using namespace engine::action;

namespace {
// Tutorial shown on the first stall's button once the window has popped in; a tap on a stall
// completes it.
constexpr int kGuideStall = 36;
constexpr int kGuideSale = 37;
constexpr Color kCountColour{79, 39, 18};
constexpr float kListCountScale = 0.8f;

CPlayerShopSystem& shop() { return *CPlayerShopSystem::config(); }

// Redraws the shop window if one is open. It asks openInstance rather than getInstance, which
// would create a window where none is wanted.
void updateOpenShop()
{
    if (CFarmPlayerShop* window = CFarmPlayerShop::openInstance())
        window->updateSlots();
}

void closeOpenShop()
{
    if (CFarmPlayerShop* window = CFarmPlayerShop::openInstance())
        window->removeFromParent();
}
} // namespace

// A stall

CFarmPlayerShopSlot::CFarmPlayerShopSlot(int stall) : m_stall(stall)
{
    // Loading the scene with this as owner fills the members named in bind, so it has to come
    // before anything that uses them.
    addChild(CGameConfig::createNode("ccb/ui_farm_playershop_slot.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnIncreaseSlot);
    spriteFrames().addSheet("icon_product.plist");
    updateSlot();
}

void CFarmPlayerShopSlot::bind(SceneBindings& scene)
{
    scene.member("m_spriteEnabledBG", m_spriteEnabledBG);
    scene.member("m_spriteDisabledBG", m_spriteDisabledBG);
    scene.member("m_nodeLockedStatus", m_nodeLockedStatus);
    scene.member("m_nodeEmptyStatus", m_nodeEmptyStatus);
    scene.member("m_nodeOnSaleStatus", m_nodeOnSaleStatus);
    scene.member("m_nodeSaleCompleteStatus", m_nodeSaleCompleteStatus);
    scene.member("m_nodeSaledPrice", m_nodeSaledPrice);
    scene.member("m_labelSaledPrice", m_labelSaledPrice);
    scene.member("m_labelSaledNum", m_labelSaledNum);
    scene.member("m_spriteSaledGoods", m_spriteSaledGoods);
    scene.member("m_btnIncreaseSlot", m_btnIncreaseSlot);
    scene.member("m_labelIncreaseCost", m_labelIncreaseCost);
    scene.member("m_btnClickSlot", m_btnClickSlot);
    scene.onTap("onClickSlot", this, &CFarmPlayerShopSlot::onClickSlot);
    scene.onTap("onIncreaseSlot", this, &CFarmPlayerShopSlot::onIncreaseSlot);
}

Size CFarmPlayerShopSlot::getContentSize() const { return m_spriteEnabledBG->getContentSize(); }

// Redraws the stall from the saved state. It first hides each status node and then shows those of
// the current status, so nothing of the former status can linger.
void CFarmPlayerShopSlot::updateSlot()
{
    m_status = shop().getSlotStatus(m_stall);
    // Counts on the empty, on-sale and sold values lying next to each other in the enum, with the
    // closed one outside that range.
    const bool enabled = m_status >= kShopSlotEmpty && m_status <= kShopSlotSold;
    m_spriteEnabledBG->setVisible(enabled);
    m_spriteDisabledBG->setVisible(!enabled);
    for (Node* node : {m_nodeLockedStatus.get(), m_nodeEmptyStatus.get(), m_nodeOnSaleStatus.get(),
                       m_nodeSaleCompleteStatus.get(), m_nodeSaledPrice.get()})
        node->setVisible(false);
    m_btnClickSlot->setVisible(true);
    switch (m_status) {
    case kShopSlotClosed:
        m_nodeLockedStatus->setVisible(true);
        m_btnClickSlot->setVisible(false);
        break;
    case kShopSlotEmpty: m_nodeEmptyStatus->setVisible(true); break;
    case kShopSlotOnSale:
        m_nodeOnSaleStatus->setVisible(true);
        // The price node is shared by the on-sale and sold states, so both cases have to switch it
        // on.
        m_nodeSaledPrice->setVisible(true);
        break;
    case kShopSlotSold:
        m_nodeSaleCompleteStatus->setVisible(true);
        m_nodeSaledPrice->setVisible(true);
        break;
    default: break;
    }
    const CPlayerShopSystem::Goods goods = shop().getGoods(m_stall);
    m_labelSaledNum->setText(fmt::format("{}x", goods.productNum));
    // An empty stall has product -1, for which there is no icon or price to look up.
    if (goods.productFID > 0) {
        m_spriteSaledGoods->setPicture(CDataConfig::getProductIconNameWithFID(goods.productFID));
        GameUtils::setFormatValueWithLabel(
            m_labelSaledPrice, CPlayerShopSystem::getGoodsFarmCoinsMinPrice(goods.productFID, goods.productNum));
    }
    // The cost depends on how many stalls are open, so opening one changes the figure for the
    // others too; that is why updateSlots redraws them all.
    m_labelIncreaseCost->setText(fmt::format("{}", shop().getIncreaseSlotGemsCost()));
}

// Offers the opening of this stall or withdraws it. The flag also guards onIncreaseSlot, so hiding
// the button is not the only bar.
void CFarmPlayerShopSlot::setIsCanIncrease(bool canIncrease)
{
    m_canIncrease = canIncrease;
    m_btnIncreaseSlot->setVisible(canIncrease);
    m_labelIncreaseCost->setVisible(canIncrease);
}

bool CFarmPlayerShopSlot::isCollision(Vec2 worldPoint) const
{
    return m_spriteEnabledBG->getWorldBoundingBox().contains(worldPoint);
}

void CFarmPlayerShopSlot::onClickSlot()
{
    CGameGuideSystem::config()->completeGameGuide(kGuideStall);
    // The stall as the save has it now, which a save from the host may have changed.
    switch (shop().getSlotStatus(m_stall)) {
    case kShopSlotEmpty:
        // One sale window at a time: a quick second tap finds the first and adds nothing.
        if (!CFarmPlayerShopSale::getInstance()) {
            director().getRunningScene()->addChild(CFarmPlayerShopSale::create(m_stall));
            CGameConfig::playSoundWithName("sell.mp3");
        }
        break;
    case kShopSlotOnSale:
        if (!CEditSaleLayer::getInstance()) {
            CEditSaleLayer* popup = CEditSaleLayer::create();
            popup->setEditSaleProductInfo(m_stall);
            director().getRunningScene()->addChild(popup);
        }
        break;
    case kShopSlotSold: {
        const CPlayerShopSystem::Goods goods = shop().getGoods(m_stall);
        // The price is worked out before removeGoods, which wipes the product and number it is
        // made from.
        const int64_t price = CPlayerShopSystem::getGoodsFarmCoinsMinPrice(goods.productFID, goods.productNum);
        // Emptying the stall comes before the coins, so a second tap finds it empty and cannot be
        // paid again.
        if (!shop().removeGoods(m_stall))
            break;
        CGameData::data()->addFarmCoins(price);
        CGameConfig::playSoundWithName("sellok.mp3");
        CFarmGetResEffect::create(kResTypeFarmCoins, price, getWorldPosition(), CGameConfig::getFarmCoinsWorldPos(),
                                  director().getRunningScene());
        updateSlot();
        break;
    }
    default: updateSlot(); break;
    }
}

void CFarmPlayerShopSlot::onIncreaseSlot()
{
    // Only the first closed stall offers this; a quick second tap finds it open already.
    if (shop().getSlotStatus(m_stall) != kShopSlotClosed || !m_canIncrease)
        return;
    // The cost is read before increaseSlot raises it: with two stalls open this one costs 10 gems,
    // and once it is open the next costs 15.
    const int cost = shop().getIncreaseSlotGemsCost();
    CGameData& data = *CGameData::data();
    if (!data.hasGems(cost, true)) {
        // Closing the window may destroy this stall with it, so no member is touched afterwards.
        closeOpenShop();
        return;
    }
    data.addGems(-cost, "GemsShopSlot");
    CGameConfig::updateGems(true);
    shop().increaseSlot();
    updateOpenShop();
}

// The window

CFarmPlayerShop* CFarmPlayerShop::getInstance() { return s_instance ? s_instance : create(); }

CFarmPlayerShop::CFarmPlayerShop()
{
    s_instance = this;
    setTouchEnabled(true);
    addChild(CGameConfig::createNode("ccb/ui_farm_playershop.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnClose);
    spriteFrames().addSheet("icon_product.plist");
    initShopSlots();
    show();
}

CFarmPlayerShop::~CFarmPlayerShop()
{
    // hide may have dropped this window already and a new one may have opened during the fade, so
    // another window's entry must stay.
    if (s_instance == this)
        s_instance = nullptr;
}

void CFarmPlayerShop::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_layerContainer", m_layerContainer);
    scene.member("m_nodePage", m_nodePage);
    scene.member("m_btnClose", m_btnClose);
    scene.onTap("onClose", this, &CFarmPlayerShop::onClose);
}

void CFarmPlayerShop::initShopSlots()
{
    const Size page = m_nodePage->getContentSize();
    for (int i = 0; i < shop().getSlotCount(); ++i) {
        CFarmPlayerShopSlot* stall = CFarmPlayerShopSlot::create(i);
        // Stalls fill each column from the top: stall 5 is in column 2, row 1, at 0.105 + 2 * 0.26
        // = 0.625 of the width and 0.74 - 0.525 = 0.215 of the height.
        stall->setPosition(0.105f * page.width + static_cast<float>(i / 2) * 0.26f * page.width,
                           0.74f * page.height - static_cast<float>(i % 2) * 0.525f * page.height);
        m_nodePage->addChild(stall);
        m_slots.emplace_back(stall);
    }
    updateSlots();
}

void CFarmPlayerShop::updateSlots()
{
    bool offered = false;
    for (const auto& stall : m_slots) {
        stall->updateSlot();
        // Reads the status that updateSlot has just refreshed. With stalls 0 to 2 open, stall 3
        // gets the offer and stall 4 does not, as offered is then set.
        const bool offers = !offered && stall->getSlotStatus() == kShopSlotClosed;
        stall->setIsCanIncrease(offers);
        offered |= offers;
    }
}

void CFarmPlayerShop::show()
{
    // The tutorial's overlay leaves a hole where the first stall stands as it opens, so it waits until the window
    // has popped in and the stall is on the screen, where it stays.
    springUp(m_layerBG, m_layerContainer, 1, 1, "carte.mp3", Callback(this, [this] {
                 if (!m_slots.empty() && !m_closing)
                     CGameGuideSystem::config()->checkForAddGameGuide(kGuideStall,
                                                                      m_slots.front()->getClickSlotButton());
             }));
}

void CFarmPlayerShop::hide()
{
    if (std::exchange(m_closing, true))
        return;
    // Dropped before the fade, so that getInstance makes a new window instead of handing out the
    // one that is leaving.
    if (s_instance == this)
        s_instance = nullptr;
    fadeAway(m_layerBG, m_layerContainer, [this] { removeFromParent(); });
}

// A product of the sale window

CFarmPlayerShopSaleCell::CFarmPlayerShopSaleCell(bool isSelectedGoods) : m_isSelectedGoods(isSelectedGoods)
{
    m_spriteIcon = Sprite::create("icon_product_1.png");
    m_spriteIcon->setScale(0.7f);
    m_spriteIcon->setVisible(false);
    addChild(m_spriteIcon);
    m_productFID = -1;
    m_label = Label::create("", "font48.fnt");
    m_label->setScale(isSelectedGoods ? 1 : 0.7f);
    m_label->setColor(kCountColour);
    m_labelWidth = CGameConfig::autoLength(70);
    if (isSelectedGoods) {
        m_label->setPosition(0, CGameConfig::autoLength(-71));
    } else {
        m_label->setAnchorPoint({0, 0.5f});
        m_label->setPosition(CGameConfig::autoLength(60), 0);
        m_label->setScale(kListCountScale);
        // Takes the width of this sample as the room for a count; updateCell shrinks longer ones
        // to fit it.
        m_label->setText("9,999");
        m_labelWidth = m_label->getContentSize().width * kListCountScale;
        m_label->setText("");
    }
    addChild(m_label);
    keepRestingScale();
}

void CFarmPlayerShopSaleCell::updateCell(int productFID, int count)
{
    m_productFID = productFID;
    m_count = count;
    m_spriteIcon->setPicture(CDataConfig::getProductIconNameWithFID(productFID));
    m_spriteIcon->setVisible(true);
    if (m_isSelectedGoods) {
        m_label->setText(fmt::format("{}", count));
    } else {
        // Table rows are reused, so the scale shrunk for an earlier product has to be restored
        // before measuring.
        m_label->setScale(kListCountScale);
        m_label->setText(GameUtils::getFormatWithValue(count));
        // With room for 100 and a text 125 wide at scale 0.8, the scale becomes 0.8 * 100 / 125 =
        // 0.64.
        if (const float width = m_label->getContentSize().width * kListCountScale; width > m_labelWidth)
            m_label->setScale(kListCountScale * m_labelWidth / width);
    }
}

bool CFarmPlayerShopSaleCell::isCollision(Vec2 worldPoint) const
{
    // A cell hidden by fillCell keeps its former product and place, so isShown is needed beside
    // the product test.
    return m_productFID > 0 && isShown() && getWorldRect().contains(worldPoint);
}

void CFarmPlayerShopSaleCell::showInfo()
{
    if (m_isSelectedGoods)
        CProductNode::showInfo();
}

// The sale window

CFarmPlayerShopSale::CFarmPlayerShopSale(int stall) : m_stall(stall)
{
    setTouchEnabled(true);
    addChild(CGameConfig::createNode("ccb/ui_farm_playershop_sale.ccbi", this));
    for (MenuItem* button : {m_btnMinus.get(), m_btnPlus.get(), m_btnSale.get()})
        GameUtils::setButtonSelectImage(button);
    spriteFrames().addSheet("icon_product.plist");

    m_bar = ProgressTimer::createBar(Sprite::create("warehouse_progress.png"));
    m_bar->setMidpoint({0, 0});
    m_bar->setBarChangeRate({1, 0});
    m_bar->setPosition(m_spriteProgressBg->getContentSize().center());
    m_spriteProgressBg->addChild(m_bar);
    // Set before the table is created, since getCellCount reads it. The list stays as it was on
    // opening, while the counts are looked up as rows are filled.
    m_products = CWarehouseSystem::config()->getSortKeyResArray();
    const Size page = m_nodePage->getContentSize();
    m_rowSize = {page.width, page.height * 0.333f};
    m_table = TableView::create(this, page);
    m_nodePage->addChild(m_table);

    m_selectedGoods = CFarmPlayerShopSaleCell::create(true);
    m_selectedGoods->setPosition(m_nodeSaledCell->getPosition() + Vec2{0, CGameConfig::autoLength(18)});
    m_nodeSaledCell->getParent()->addChild(m_selectedGoods);
    // The stepper takes the place of these two buttons, so they stay hidden and their taps are
    // bound to nothing.
    m_btnMinus->setEnabled(false);
    m_btnPlus->setEnabled(false);
    m_btnMinus->setVisible(false);
    m_btnPlus->setVisible(false);
    m_labelSaledPrice->setText("0");
    updateWarehouse();

    m_stepper = MyControlStepper::create("farmplayershop_btn_minus_normal.png", "farmplayershop_btn_plus_normal.png",
                                         CGameConfig::autoLength(110));
    m_stepper->setPosition(m_nodeControlStepper->getPosition());
    // A range of 0 to 0 keeps the stepper still until selectCell opens it up.
    m_stepper->setMinimumValue(0);
    m_stepper->setMaximumValue(0);
    m_stepper->addHandler(ControlEvent::ValueChanged, this, &CFarmPlayerShopSale::changeResNum);
    m_nodeControlStepper->getParent()->addChild(m_stepper);
    show();
}

void CFarmPlayerShopSale::bind(SceneBindings& scene)
{
    scene.member("m_spriteContent", m_spriteContent);
    scene.member("m_spriteWarehouseIcon", m_spriteWarehouseIcon);
    scene.member("m_spriteProgressBg", m_spriteProgressBg);
    scene.member("m_labelNum", m_labelNum);
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_nodeSaledCell", m_nodeSaledCell);
    scene.member("m_spriteChooseHint", m_spriteChooseHint);
    scene.member("m_nodePage", m_nodePage);
    scene.member("m_btnMinus", m_btnMinus);
    scene.member("m_btnPlus", m_btnPlus);
    scene.member("m_labelSaledPrice", m_labelSaledPrice);
    scene.member("m_btnSale", m_btnSale);
    scene.member("m_nodeControlStepper", m_nodeControlStepper);
    scene.onTap("onSale", this, &CFarmPlayerShopSale::onSale);
    scene.onTap("onClose", this, &CFarmPlayerShopSale::onClose);
    scene.onTap("onMinus", [] {});
    scene.onTap("onPlus", [] {});
}

// Hides the shop's own background while this window is up; hide shows it again.
void CFarmPlayerShopSale::show()
{
    if (CFarmPlayerShop* window = CFarmPlayerShop::openInstance())
        window->getLayerBG()->setVisible(false);
}

void CFarmPlayerShopSale::hide()
{
    if (std::exchange(m_closing, true))
        return;
    forgetInstance();
    removeFromParent();
    if (CFarmPlayerShop* window = CFarmPlayerShop::openInstance())
        window->getLayerBG()->setVisible(true);
}

void CFarmPlayerShopSale::updateWarehouse()
{
    const CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    m_labelNum->setText(fmt::format("{}/{}", GameUtils::getFormatWithValue(warehouse.getTotalResNum()),
                                    GameUtils::getFormatWithValue(warehouse.getCapacity())));
    m_bar->setPercentage(warehouse.getFillPercent());
}

// Two products to a row, rounded up: 5 products need 3 rows, none needs 0.
int CFarmPlayerShopSale::getCellCount() { return (static_cast<int>(m_products.size()) + 1) / 2; }

Node* CFarmPlayerShopSale::createCell()
{
    Node* row = Node::create();
    for (const Vec2 place : {Vec2{60, 60}, Vec2{223, 60}}) {
        CFarmPlayerShopSaleCell* cell = CFarmPlayerShopSaleCell::create(false);
        cell->setPosition(CGameConfig::autoPosition(place));
        row->addChild(cell);
        // Also kept in a flat list, which isCollisionSlot searches without going through the
        // table's rows.
        m_listCells.emplace_back(cell);
    }
    return row;
}

void CFarmPlayerShopSale::fillCell(Node* row, int index)
{
    for (int place = 0; place < 2; ++place) {
        auto* cell = static_cast<CFarmPlayerShopSaleCell*>(row->getChildren()[place].get());
        // Row 2 holds products 4 and 5; with five products in all, its second cell has nothing to
        // show and is hidden.
        const size_t product = static_cast<size_t>(index) * 2 + place;
        cell->setVisible(product < m_products.size());
        if (product < m_products.size())
            cell->updateCell(m_products[product], CWarehouseSystem::config()->getResNumWithFID(m_products[product]));
    }
}

CFarmPlayerShopSaleCell* CFarmPlayerShopSale::isCollisionSlot(Vec2 worldPoint) const
{
    // A cell scrolled out of the page still has a box there, so the point must lie in the visible
    // part too.
    for (const auto& cell : m_listCells)
        if (cell->isCollision(worldPoint) && ScrollView::isInView(*cell, worldPoint))
            return cell;
    return nullptr;
}

bool CFarmPlayerShopSale::onTouchBegan(const Touch& touch)
{
    m_touchStart = touch.location;
    m_moved = false;
    m_pressedCell = isCollisionSlot(touch.location);
    return true;
}

void CFarmPlayerShopSale::onTouchMoved(const Touch& touch)
{
    const Vec2 travelled = touch.location - m_touchStart;
    const float limit = CGameConfig::autoLength(10);
    // The axes are judged apart and m_moved stays set until the next touch, so dragging away and
    // back is a scroll, not a tap.
    if (std::abs(travelled.x) > limit || std::abs(travelled.y) > limit)
        m_moved = true;
}

void CFarmPlayerShopSale::onTouchEnded(const Touch& touch)
{
    CFarmPlayerShopSaleCell* pressed = m_pressedCell.get();
    m_pressedCell = nullptr;
    // Counts as a choice only when the finger did not travel and lifts over the cell it went down
    // on.
    if (!m_moved && pressed && isCollisionSlot(touch.location) == pressed)
        selectCell(pressed);
}

void CFarmPlayerShopSale::selectCell(CFarmPlayerShopSaleCell* cell)
{
    const int stock = CWarehouseSystem::config()->getResNumWithFID(cell->getProductFID());
    m_selectedGoods->setProductFIDOnly(cell->getProductFID());
    m_spriteChooseHint->setVisible(false);
    m_stepper->setMinimumValue(1);
    m_stepper->setMaximumValue(std::min(stock, kMaxOnSale));
    // Proposes half the stock, rounded up and capped: 7 in stock gives 4 of at most 7, and 130
    // gives 50 rather than 65.
    m_stepper->setValue(std::min(static_cast<int>(std::ceil(stock / 2.0)), kMaxOnSale), true);
    // Called directly, so that the new product's count and price appear even if the stepper's
    // value is the same as before.
    changeResNum();
}

// Copies the stepper's value into the chosen cell, where onSale reads it, and prices it. Before a
// product is chosen there is nothing to do.
void CFarmPlayerShopSale::changeResNum()
{
    const int fid = m_selectedGoods->getProductFID();
    if (fid <= 0)
        return;
    const int stock = CWarehouseSystem::config()->getResNumWithFID(fid);
    const int count = static_cast<int>(m_stepper->getValue());
    m_selectedGoods->updateCell(fid, count);
    m_btnMinus->setEnabled(count > 1);
    m_btnPlus->setEnabled(count < std::min(kMaxOnSale, stock));
    GameUtils::setFormatValueWithLabel(m_labelSaledPrice, CPlayerShopSystem::getGoodsFarmCoinsMinPrice(fid, count));
}

void CFarmPlayerShopSale::onSale()
{
    const int fid = m_selectedGoods->getProductFID();
    const int count = m_selectedGoods->getResNum();
    if (m_closing || fid <= 0 || count <= 0)
        return;
    // The warehouse may have changed since the product was chosen; the stall takes only what is there.
    if (!shop().addGoods(m_stall, fid, count))
        return;
    updateOpenShop();
    hide();
    // hide may have destroyed this window, so only the guide system is used from here on.
    CGameGuideSystem::config()->checkForAddGameGuide(kGuideSale, nullptr);
}

// Taking goods back

CEditSaleLayer::CEditSaleLayer()
{
    setTouchEnabled(true);
    addChild(CGameConfig::createNode("ccb/ui_editsale.ccbi", this));
    m_spr_ProductIcon->setScale(0.7f);
    m_label_ProductNum->setAnchorPoint({0, 0.5f});
    m_label_PriceValue->setAnchorPoint({0, 0.5f});
    GameUtils::setButtonSelectImage(m_btn_Recover, GameUtils::kButtonShrinksOrGrays);
    GameUtils::setButtonSelectImage(m_btn_Close, GameUtils::kButtonShrinksOrGrays);
}

void CEditSaleLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spr_ProductIcon", m_spr_ProductIcon);
    scene.member("m_label_ProductNum", m_label_ProductNum);
    scene.member("m_label_PriceValue", m_label_PriceValue);
    scene.member("m_btn_Recover", m_btn_Recover);
    scene.member("m_btn_Close", m_btn_Close);
    scene.onTap("onRecover", this, &CEditSaleLayer::onRecover);
    scene.onTap("onClose", this, &CEditSaleLayer::onClose);
}

// Has to be called before the popup is shown: it sets the stall that onRecover works on. The
// figures are a snapshot, so onRecover asks for the status again.
void CEditSaleLayer::setEditSaleProductInfo(int stall)
{
    m_stall = stall;
    const CPlayerShopSystem::Goods goods = shop().getGoods(stall);
    m_spr_ProductIcon->setPicture(CDataConfig::getProductIconNameWithFID(goods.productFID));
    m_label_ProductNum->setText(fmt::format("{}", goods.productNum));
    m_label_PriceValue->setText(
        fmt::format("{}", CPlayerShopSystem::getGoodsFarmCoinsMinPrice(goods.productFID, goods.productNum)));
}

void CEditSaleLayer::onRecover()
{
    // Once closed, the popup has no parent, so a second tap charges no more gems.
    if (!getParent())
        return;
    // Only goods still on sale come back; a sale that ended meanwhile is paid at the stall instead.
    if (shop().getSlotStatus(m_stall) == kShopSlotOnSale) {
        CGameData& data = *CGameData::data();
        if (data.hasGems(kRecoverGems, true)) {
            data.addGems(-kRecoverGems, "GemsEditSale");
            CGameConfig::updateGems(true);
            shop().returnGoods(m_stall);
            updateOpenShop();
        } else {
            // The popup hangs on the scene, not on the shop window, so it is still there to close
            // itself below.
            closeOpenShop();
        }
    } else {
        updateOpenShop();
    }
    onClose();
}

void CEditSaleLayer::onClose()
{
    forgetInstance();
    removeFromParent();
}
