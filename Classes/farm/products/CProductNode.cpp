/*
 * Shows products as icons with counts, and opens a bubble beside an icon that is touched. The base
 * cell owns the touch cycle: a touch enlarges the icon and opens a tip, a move lets the tip
 * follow, and the end restores both. The derived cells fill themselves from scene files, whose
 * nodes reach the members through bind, and must record the icon's resting scale before a touch
 * can use it. The cells with counts load their scene on first use, at entry or when filled,
 * whichever comes first. Both kinds of bubble hang in the running scene and share one placement
 * routine.
 */
#include "farm/products/CProductNode.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/labels/CCustomLabel.h"

#include <fmt/printf.h>

using namespace engine;

namespace {
constexpr float kEnlarged = 1.1f;
constexpr Color kRed{255, 0, 0};
constexpr Color kDarkRed{204, 0, 0};
constexpr Color kNameInk{76, 40, 4};

std::string unlockText(int level)
{
    // The pattern is translated with its %d still in it, and the level is filled in afterwards.
    return GameUtils::fillText(CGameConfig::getLocalizedString("Unlock at level %d !"), level);
}

int unlockLevelOf(const Record& row) { return row.getInt("UnlockLevel"); }

// Only ever shrinks: a label 360 wide with a limit of 180 gets half its scale. The width compared
// is the unscaled one, so a second call on the same long text would shrink it again.
void shrinkToWidth(Label* label, float width)
{
    if (label->getContentSize().width > width)
        label->setScale(label->getScale() * width / label->getContentSize().width);
}
} // namespace

// The plain cell

CProductNode::CProductNode()
{
    // Touches are off by default because an owner such as the product bar passes them on. The
    // cells that stand alone turn them on themselves.
    setTouchEnabled(false);
    setSwallowsTouches(false);
}

// Answers true for a hit even if showInfo opens no tip, as for a product without a table row.
bool CProductNode::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !getWorldRect().contains(touch.location))
        return false;
    showInfo();
    return true;
}

void CProductNode::onTouchMoved(const Touch& /*touch*/) { updateInfo(); }

void CProductNode::onTouchEnded(const Touch& /*touch*/) { hideInfo(); }

void CProductNode::showInfo()
{
    const Record row = CDataConfig::config()->getProductDataWithFID(m_productFID);
    // The flag keeps a second call from opening another bubble while the first is still held in
    // m_tip.
    if (!row || m_showingInfo)
        return;
    m_showingInfo = true;
    if (m_spriteIcon)
        m_spriteIcon->setScale(m_iconScaleX * kEnlarged, m_iconScaleY * kEnlarged);

    const int unlockLevel = unlockLevelOf(row);
    // The level must reach the unlock level: for a product of level 12, a player at 11 reads the
    // unlock line and one at 12 the description.
    const std::string description =
        CGameData::data()->getLevel() < unlockLevel ? unlockText(unlockLevel) : row.getString("Description");
    m_tip = CProductTip::showWithRect(getWorldRect(), CGameConfig::getLocalizedString(row.getString("Name")),
                                      CGameConfig::getLocalizedString(description));
}

void CProductNode::updateInfo()
{
    // The rectangle is read anew at each call, so the tip stays beside an icon that is being
    // dragged.
    if (m_showingInfo && m_tip)
        m_tip->updatePositionWithRect(getWorldRect());
}

void CProductNode::hideInfo()
{
    // Done before the early return, since a derived cell may have enlarged its icon without a tip
    // being open.
    if (m_spriteIcon)
        m_spriteIcon->setScale(m_iconScaleX, m_iconScaleY);
    if (!m_showingInfo)
        return;
    if (m_tip)
        m_tip->hide();
    m_tip = nullptr;
    m_showingInfo = false;
}

Rect CProductNode::getWorldRect() const
{
    if (!m_spriteIcon)
        return {};
    const Rect box = m_spriteIcon->getBoundingBox();
    Node* parent = m_spriteIcon->getParent();
    return {parent ? parent->convertToWorldSpace(box.origin) : box.origin, box.size};
}

// Enlarging and restoring both start from these values and not from the current scale, so repeated
// touches cannot make the icon grow step by step.
void CProductNode::setRestingScale(float x, float y)
{
    m_iconScaleX = x;
    m_iconScaleY = y;
}

// Call this only while the icon is at rest; during a touch it would record the enlarged scale as
// the normal one.
void CProductNode::keepRestingScale()
{
    if (m_spriteIcon)
        setRestingScale(m_spriteIcon->getScaleX(), m_spriteIcon->getScaleY());
}

// The warehouse's cell

CProductNode1::CProductNode1()
{
    addChild(CGameConfig::createNode("ccb/product_node.ccbi", this));
    m_showingInfo = false;
    keepRestingScale();
    // Taken before the first count replaces the text of the scene file; setProductFID passes it on
    // as the width for later counts.
    m_labelWidth = m_labelNum->getContentSize().width;
}

void CProductNode1::bind(SceneBindings& scene)
{
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelNum", m_labelNum);
}

void CProductNode1::onEnter()
{
    CProductNode::onEnter();
    setTouchEnabled(true);
}

void CProductNode1::setProductFID(int productFID, int count)
{
    m_productFID = productFID;
    m_count = count;
    GameUtils::setFormatValueWithLabel(m_labelNum, count, m_labelWidth, 0.8f, true);
    m_spriteIcon->setPicture(CDataConfig::getProductIconNameWithFID(productFID));
    m_spriteIcon->setScale(1);
    const Size size = m_spriteIcon->getContentSize();
    const float side = CGameConfig::autoLength(100);
    // The icon is fitted into a square and keeps its proportions. With a side of 100, a picture of
    // 200 x 50 gets min(0.5, 2) = 0.5, and one of 50 x 40 is enlarged to 2. A picture without a
    // size keeps 1, which avoids a division by zero.
    const float scale = size.width > 0 && size.height > 0 ? std::min(side / size.width, side / size.height) : 1;
    m_spriteIcon->setScale(scale);
    // Without this, the next touch would bring back the scale that suited the previous picture.
    setRestingScale(scale, scale);
}

// The cells with counts

void CProductCountNode::load()
{
    // Both onEnter and the setters call this, and a cell may enter a scene more than once, so the
    // scene file is read only the first time.
    if (m_root)
        return;
    m_root = CGameConfig::createNode(m_sceneFile, this);
    addChild(m_root);
    keepRestingScale();
    m_showingInfo = false;
    // The hook runs once the scene's nodes are bound, so a derived cell can measure and prepare
    // them here.
    onLoaded();
    setTouchEnabled(true);
}

void CProductCountNode::onEnter()
{
    CProductNode::onEnter();
    load();
}

// The two labels swap roles in the derived cells: CProductNode2 writes the owned count into
// m_labelNum2 and the needed one into m_labelNum, CProductNode3 the other way round.
void CProductCountNode::bindCounts(SceneBindings& scene)
{
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelNum", m_labelNum);
    scene.member("m_labelNum2", m_labelNum2);
}

// The cell with a price for what is missing

void CProductNode2::onLoaded()
{
    GameUtils::setButtonSelectImage(m_btnAdd);
    // The width for the price is measured before the first price is written over the label.
    m_gemsWidth = m_labelGems->getContentSize().width;
}

void CProductNode2::bind(SceneBindings& scene)
{
    bindCounts(scene);
    scene.member("m_spriteAddBg", m_spriteAddBg);
    scene.member("m_btnAdd", m_btnAdd);
    scene.member("m_labelGems", m_labelGems);
    scene.member("m_spriteOk", m_spriteOk);
    scene.onTap("onAdd", this, &CProductNode2::onAdd);
}

void CProductNode2::setProductFID(int productFID, int needed, int owned, int gemsPerUnit)
{
    // Filled before it is shown, the cell reads its scene file now rather than at its entry.
    load();
    m_productFID = productFID;
    m_owned = owned;
    m_needed = needed;
    m_spriteIcon->setPicture(CDataConfig::getProductIconNameWithFID(productFID));

    m_labelNum2->setText(GameUtils::getFormatWithValue(owned));
    m_labelNum->setText("/" + GameUtils::getFormatWithValue(needed));
    const float rootWidth = m_root->getContentSize().width;
    // The pair is centred as one text. In a root 100 wide, with texts of 20 and 30, the owned
    // count starts at 25 and the needed one at 45, ending at 75. The left anchors below make these
    // positions the left edges.
    const float ownedWidth = m_labelNum2->getContentSize().width * m_labelNum2->getScaleX();
    const float neededWidth = m_labelNum->getContentSize().width * m_labelNum->getScaleX();
    const float y = m_labelNum->getPosition().y;
    m_labelNum2->setAnchorPoint({0, 0.5f});
    m_labelNum->setAnchorPoint({0, 0.5f});
    m_labelNum2->setPosition((rootWidth - ownedWidth - neededWidth) * 0.5f, y);
    m_labelNum->setPosition(m_labelNum2->getPosition().x + ownedWidth, y);
    m_labelNum->setColor(kBlack);

    const bool lacking = owned < needed;
    m_spriteOk->setVisible(!lacking);
    m_spriteAddBg->setVisible(lacking);
    // The price covers the whole shortage: with 2 of 5 owned and 3 gems a unit it is 9. It is 0
    // when nothing is missing, and onAdd hands this total to the delegate.
    m_gems = lacking ? gemsPerUnit * (needed - owned) : 0;
    if (lacking)
        GameUtils::setFormatValueWithLabel(m_labelGems, m_gems, m_gemsWidth);
    m_labelNum2->setColor(lacking ? kRed : kBlack);
}

void CProductNode2::onAdd()
{
    // A cell without a delegate, or one that already has enough, ignores the tap.
    if (m_delegate && m_owned < m_needed)
        m_delegate->onBuyProductWithFID(m_productFID, m_needed - m_owned, m_gems);
}

// The cell with a tick

void CProductNode3::bind(SceneBindings& scene)
{
    bindCounts(scene);
    scene.member("m_spriteHas", m_spriteHas);
}

void CProductNode3::setProductInfo(int productFID, int needed, int owned, bool countOnly)
{
    load();
    m_productFID = productFID;
    m_spriteIcon->setPicture(CDataConfig::getProductIconNameWithFID(productFID));
    m_labelNum->setScale(0.8f);
    m_labelNum2->setScale(0.8f);
    // A bare count shows `needed` in the second label and empties the first; otherwise the pair
    // reads owned, then "/" and needed.
    if (countOnly) {
        m_labelNum->setText("");
        m_labelNum2->setText(GameUtils::getFormatWithValue(needed));
    } else {
        m_labelNum->setText(GameUtils::getFormatWithValue(owned));
        m_labelNum2->setText("/" + GameUtils::getFormatWithValue(needed));
    }
    const float total = m_labelNum2->getContentSize().width + (countOnly ? 0 : m_labelNum->getContentSize().width);
    const float limit = CGameConfig::autoLength(85);
    // The total is measured unscaled. With a limit of 85 and a total of 170 the scale becomes 0.4,
    // so the drawn text is 68 wide, the same as a text of exactly 85 at 0.8.
    const float scale = total > limit ? 0.8f * limit / total : 0.8f;
    m_labelNum->setScale(scale);
    m_labelNum2->setScale(scale);
    m_labelNum->setAnchorPoint({0, 0.5f});
    m_labelNum2->setAnchorPoint({0, 0.5f});
    const Vec2 first = m_labelNum->getPosition();
    // The first label stays where it is and the second follows its drawn width. A bare count takes
    // the first label's place instead.
    const float x = countOnly ? first.x : first.x + m_labelNum->getContentSize().width * scale;
    m_labelNum2->setPosition(x, first.y);
    m_labelNum2->setColor(kBlack);
    m_labelNum->setColor(owned < needed ? kDarkRed : kBlack);
}

// The tick does not follow from the counts given to setProductInfo; the caller sets it separately.
void CProductNode3::setHasProduct(bool has) { m_spriteHas->setVisible(has); }

// The bubbles

void placeTipBeside(Node& tip, Size tipSize, const Rect& r)
{
    // The tip is positioned by its centre, hence the halves of its size. Above the icon is
    // preferred, then the left side, then the right.
    const float gap = CGameConfig::autoLength(20);
    const Size screen = CGameConfig::gameScreenSize();
    const float right = r.origin.x + r.size.width;
    const float top = r.origin.y + r.size.height;
    const float middleY = r.origin.y + r.size.height / 2;
    // With a gap of 20, a tip of 200 x 150 and a screen 800 high, an icon of 100 x 100 at (100,
    // 500) gets its tip above, at (150, 695). At (100, 600) the top would reach 870 and the left
    // side -120, so the tip goes right, to (320, 650).
    if (top + gap + tipSize.height <= screen.height)
        tip.setPosition(r.origin.x + r.size.width / 2, top + gap + tipSize.height / 2);
    else if (r.origin.x - gap - tipSize.width >= 0)
        tip.setPosition(r.origin.x - gap - tipSize.width / 2, middleY);
    else if (right + gap + tipSize.width <= screen.width)
        tip.setPosition(right + gap + tipSize.width / 2, middleY);
    else
        tip.setPosition(r.origin.x - gap - tipSize.width, top + gap + tipSize.height);
}

CProductTip* CProductTip::showWithRect(const Rect& rect, std::string_view name, std::string_view description)
{
    auto* tip = engine::create<CProductTip>();
    tip->setInfo(name, description);
    // The tip hangs in the scene and not in the cell, so it does not take part in the cell's own
    // moves. This is why updatePositionWithRect has to be called whenever the icon moves.
    director().getRunningScene()->addChild(tip);
    tip->updatePositionWithRect(rect);
    return tip;
}

CProductTip::CProductTip() { addChild(CGameConfig::createNode("ccb/product_tip.ccbi", this)); }

void CProductTip::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_labelName", m_labelName);
    scene.member("m_labelDes", m_labelDes);
}

void CProductTip::setInfo(std::string_view name, std::string_view description)
{
    m_labelName->setText(name);
    // Must follow setText, as the width depends on the name.
    shrinkToWidth(m_labelName, CGameConfig::autoLength(180));
    m_labelName->setOutline(kNameInk, CGameConfig::autoLength(2));
    m_labelDes->setText(description);
}

void CProductTip::updatePositionWithRect(const Rect& rect) { placeTipBeside(*this, getWorldRect().size, rect); }

Rect CProductTip::getWorldRect() const { return m_spriteBg->getWorldBoundingBox(); }

CProductMakeTip* CProductMakeTip::showWithProductFID(int productFID, const Rect& rect)
{
    auto* tip = engine::create<CProductMakeTip>();
    // The product comes first, as it decides which panel is visible, and the scale comes before
    // the placement; both change the size that placeTipBeside works with.
    tip->setProductFID(productFID);
    director().getRunningScene()->addChild(tip);
    if (!CGameConfig::isSmallDevice())
        tip->setScale(0.7f);
    tip->updatePositionWithRect(rect);
    return tip;
}

CProductMakeTip::CProductMakeTip()
{
    addChild(CGameConfig::createNode("ccb/make_tip.ccbi", this));
    // The scene's own number labels serve only as markers for position, and setProductFID hides
    // them. The two-coloured labels hang in m_spriteBg, so they vanish with it when the product is
    // locked.
    for (size_t i = 0; i < m_counts.size(); ++i) {
        m_counts[i] = CCustomLabel::create();
        m_counts[i]->modifyFnt("font48.fnt", "font48.fnt");
        m_counts[i]->setScale(0.75f);
        m_counts[i]->setPosition(m_labelNum[i]->getPosition() + CGameConfig::autoPosition(0, -12));
        m_spriteBg->addChild(m_counts[i]);
    }
}

void CProductMakeTip::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_labelName", m_labelName);
    scene.member("m_labelTime", m_labelTime);
    scene.members("m_labelNum{}", m_labelNum);
    scene.member("m_labelHasNum", m_labelHasNum);
    scene.members("m_spirteIcon{}", m_spirteIcon);
    scene.member("m_spriteMaskBG", m_spriteMaskBG);
    scene.member("m_labelUnlockLevel", m_labelUnlockLevel);
}

void CProductMakeTip::setProductFID(int productFID)
{
    const CDataConfig& tables = *CDataConfig::config();
    const Record row = tables.getProductDataWithFID(productFID);
    const int unlockLevel = unlockLevelOf(row);
    const bool locked = CGameData::data()->getLevel() < unlockLevel;
    m_spriteBg->setVisible(!locked);
    m_spriteMaskBG->setVisible(locked);
    if (locked) {
        m_labelUnlockLevel->setText(unlockText(unlockLevel));
        // A locked product shows the mask panel with its level and nothing of the recipe, so the
        // rest is left unfilled.
        return;
    }
    // Everything is hidden first, so that slots beyond the recipe's length stay empty.
    for (size_t i = 0; i < m_counts.size(); ++i) {
        m_labelNum[i]->setVisible(false);
        m_counts[i]->setVisible(false);
        m_spirteIcon[i]->setVisible(false);
    }

    m_labelName->setText(fmt::sprintf("%s x%i", tables.getProductNameWithFID(productFID),
                                      CFarmMachineSystem::config()->getProductNum(productFID)));
    shrinkToWidth(m_labelName, CGameConfig::autoLength(280));
    GameUtils::setTimeFormatWithLabel(m_labelTime, tables.getProductGrowTimeWithFID(productFID), 0, 0);
    CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    m_labelHasNum->setText(GameUtils::getFormatWithValue(warehouse.getResNumWithFID(productFID)));

    const std::vector<int> ingredients = tables.getProductMachinProductWithFID(productFID);
    const std::vector<int> amounts = tables.getProductMachinProductNumWithFID(productFID);
    // The two lists run in parallel, ingredient i with amount i. The loop ends with the shortest
    // of them or with the slots, so an ingredient without an amount or a slot is not shown.
    for (size_t i = 0; i < std::min({ingredients.size(), amounts.size(), m_counts.size()}); ++i) {
        const int held = warehouse.getResNumWithFID(ingredients[i]);
        m_counts[i]->setVisible(true);
        // With 1 held and 3 needed, the "1" is red and the "/3" black.
        m_counts[i]->setlabelInfo(GameUtils::getFormatWithValue(held), held < amounts[i] ? kRed : kBlack,
                                  "/" + GameUtils::getFormatWithValue(amounts[i]), kBlack);
        m_spirteIcon[i]->setVisible(true);
        m_spirteIcon[i]->setPicture(CDataConfig::getProductIconNameWithFID(ingredients[i]));
    }
}

void CProductMakeTip::updatePositionWithRect(const Rect& rect) { placeTipBeside(*this, getWorldRect().size, rect); }

Rect CProductMakeTip::getWorldRect() const
{
    // Only the visible panel is measured, so setProductFID must have chosen between the two before
    // the tip is placed.
    return (m_spriteBg->isVisible() ? m_spriteBg : m_spriteMaskBG)->getWorldBoundingBox();
}
