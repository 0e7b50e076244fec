/*
 * Shows the customer of a town building on the map and the popup in which its order is filled. The
 * customer follows its machine's order through notifications and a short timer, and a tap on it
 * opens or closes the popup. The popup keeps a copy of the order it was opened for and compares it
 * with the order system before it takes goods or gems. Dropping a cell on the customer hands in
 * the goods, or first offers the missing ones for gems. Both ways pay the award and draw a new
 * order, whose notification closes the popup.
 */
#include "farm/town/CFarmVilleViews.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/map/CFarmScrollMap.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/fly/CFarmConsumeResEffect.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/neanim/NEAnimNode.h"

#include <climits>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kTimeStep = 0.1f;
constexpr float kSpeedupLockSeconds = 0.3f;
// The distance a trailing cell moves in one frame, before scaling to the screen.
constexpr float kFollowStep = 4;

CFarmVilleOrderSystem& orders() { return *CFarmVilleOrderSystem::config(); }

bool playsHalfSize(int type) { return type != 73 && type != 85 && type != 88 && type != 92; }

void allowMapMoves(bool allow)
{
    if (CFarmMap* map = CFarmMap::getInstance())
        map->setIsCanMove(allow);
}
} // namespace

// The customer

CFarmBuildingVilleNPC* CFarmBuildingVilleNPC::create(const Record& mapInfo)
{
    // Null comes back when the base class rejects the map info, the one way in which
    // initWithMapInfo fails.
    Ref<CFarmBuildingVilleNPC> npc = engine::create<CFarmBuildingVilleNPC>();
    return npc->initWithMapInfo(mapInfo) ? npc.get() : nullptr;
}

// The notification centre calls back into this object, so its observers must go with it.
CFarmBuildingVilleNPC::~CFarmBuildingVilleNPC() { notifications().removeAllObservers(this); }

bool CFarmBuildingVilleNPC::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    // Built once, so running this again does not stack a second tip. Loading the scene also fills
    // the labels and nodes used further down.
    if (!m_tipNode) {
        m_tipNode = CGameConfig::createNode("ccb/farmville_ordernpc_tipnode.ccbi", this);
        m_tipNode->setPosition(0, 1.4f * getContentSize().height);
        addChild(m_tipNode, 10);
        GameUtils::setButtonSelectImage(m_btnSpeedup);
    }
    if (neanim::NEAnimNode* animation = getAniNode()) {
        if (playsHalfSize(getType()))
            animation->setScale(0.5f);
        animation->setDelegate(this);
        // Type 59 takes turns between two clips: its first clip must not loop, so that it ends and
        // animationEnded can start the other. The remaining types loop a single clip.
        animation->playAnimation(getType() == 59 ? "Animation_xunhuan" : "Animation_play");
        animation->setCurrentAnimationLoop(getType() != 59);
    }
    // Shows the order that already exists, as the observer added next hears only of later ones.
    showOrder();
    notifications().addObserver(this, CFarmVilleOrderSystem::kCreateOrderNotification,
                                &CFarmBuildingVilleNPC::updateSpriteIcon);
    m_labelSpeedupNeedGems->setText(fmt::format("{}", kSpeedupGems));
    updateRemainTime();
    schedule("remainTime", Timing(kTimeStep), [this] { updateRemainTime(); });

    const bool opened =
        CFarmBuildSystem::config()->getBuildingStatusWithSlotMachineFID(getMachineFID()) == kBuildingStatusOpen;
    setVisible(opened);
    // The customer of a building not yet open is built in full but hidden, and waits for the
    // notice that its building has opened.
    if (!opened)
        notifications().addObserver(this, kShowNotification, &CFarmBuildingVilleNPC::showIfOpened);
    // Puts the tip into the same state as when a popup closes: the wanted product shows, the award
    // and the speed-up button do not.
    hideSpeedupBtn();
    notifications().addObserver(this, CFarmVilleCollectionLayer::kCloseNotification,
                                &CFarmBuildingVilleNPC::hideSpeedupBtn);
    return true;
}

void CFarmBuildingVilleNPC::bind(SceneBindings& scene)
{
    scene.member("m_spriteTipBG", m_spriteTipBG);
    scene.member("m_nodeAwardCoins", m_nodeAwardCoins);
    scene.member("m_nodeSpeedup", m_nodeSpeedup);
    scene.member("m_nodeNeededProduct", m_nodeNeededProduct);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelOrderRefreshRemainTime", m_labelOrderRefreshRemainTime);
    scene.member("m_labelOrderRefreshRemainTimeInTip", m_labelOrderRefreshRemainTimeInTip);
    scene.member("m_labelOrderAwardCoins", m_labelOrderAwardCoins);
    scene.member("m_btnSpeedup", m_btnSpeedup);
    scene.member("m_labelSpeedupNeedGems", m_labelSpeedupNeedGems);
    scene.onTap("onSpeedup", this, &CFarmBuildingVilleNPC::onSpeedup);
}

// Builds the same dictionary that createOrder posts, so the first display and later renewals share
// updateSpriteIcon.
void CFarmBuildingVilleNPC::showOrder()
{
    Record order = Record::create();
    order.setInt("productFID", orders().getOrderNeededNormalProductFID(getMachineFID()));
    order.setInt("slotsMachineFID", getMachineFID());
    updateSpriteIcon(Value(order.dictionary()));
}

void CFarmBuildingVilleNPC::updateSpriteIcon(const Value& posted)
{
    const Record order(posted);
    // Each customer hears about the orders of other machines too, and passes over those that are
    // not its own.
    if (order.getInt("slotsMachineFID", -1) != getMachineFID())
        return;
    const int product = order.getInt("productFID", -1);
    // Without an order the product is -1 and the icon keeps its last picture.
    if (product > 0)
        m_spriteIcon->setPicture(CDataConfig::getResImgNameWithType(product));
    // The award is not in the posted data but asked from the order system, which works because the
    // order is stored before the news goes out.
    m_labelOrderAwardCoins->setText(fmt::format("{}", orders().getOrderAwardedCoins(getMachineFID())));
    m_labelOrderAwardCoins->setOutline(kBlack, CGameConfig::autoLength(2));
}

void CFarmBuildingVilleNPC::updateRemainTime()
{
    const int left = orders().getOrderRefreshRemainTime(getMachineFID());
    for (Label* label : {m_labelOrderRefreshRemainTime.get(), m_labelOrderRefreshRemainTimeInTip.get()}) {
        GameUtils::setTimeFormatWithLabel(label, left, 0, 0, 1);
        label->setOutline(kBlack, CGameConfig::autoLength(2));
    }
}

void CFarmBuildingVilleNPC::showIfOpened(const Value& machineFID)
{
    // The machine may be posted as text or as a number; either form is accepted.
    if (machineFID.asString() == fmt::format("{}", getMachineFID()) || machineFID.asInt() == getMachineFID())
        setVisible(true);
}

void CFarmBuildingVilleNPC::hideSpeedupBtn()
{
    m_nodeSpeedup->setVisible(false);
    m_nodeAwardCoins->setVisible(false);
    m_nodeNeededProduct->setVisible(true);
}

bool CFarmBuildingVilleNPC::checkForCollision(Vec2 point)
{
    // The tip stands above the body, so it is tested separately. Goods dropped on the tip
    // therefore count as handed over, since onTouchEnded asks this method too.
    if (CFarmObject::checkForCollision(point))
        return true;
    // The point is in the parent's space, as the tip's box is once taken there.
    const Rect tip = m_spriteTipBG->getWorldBoundingBox();
    Node* parent = getParent();
    return parent && tip.contains(parent->convertToWorldSpace(point));
}

void CFarmBuildingVilleNPC::executeFunc(Vec2 /*point*/)
{
    if (!isVisible())
        return;
    if (CFarmVilleCollectionLayer* open = CFarmVilleCollectionLayer::getInstance()) {
        // A second tap on the same customer closes its popup. A tap on another customer while a
        // popup is open does nothing more.
        if (open->getNPC() == this)
            open->closeLayer(orders().getOrderDict(getMachineFID()));
        return;
    }
    m_nodeSpeedup->setVisible(true);
    m_nodeAwardCoins->setVisible(true);
    m_nodeNeededProduct->setVisible(false);
    CFarmVilleCollectionLayer* popup = CFarmVilleCollectionLayer::popLayer(this);
    // The popup has moved by this correction to fit the window; the map scrolls by the same
    // amount, so the customer stays beside it.
    const Vec2 correction = popup->revisePos();
    if (CFarmMap* map = CFarmMap::getInstance())
        if (CFarmScrollMap* scroll = map->getScrollMap())
            scroll->setContentOffsetInDuration(scroll->getContentOffset() + correction, 0.2f);
}

void CFarmBuildingVilleNPC::animationEnded(neanim::NEAnimNode* node, std::string_view animationName)
{
    // The other types loop their clip and need no successor.
    if (getType() != 59)
        return;
    node->playAnimation(animationName == "Animation_xunhuan" ? "Animation_zhaoshou" : "Animation_xunhuan");
    node->setCurrentAnimationLoop(false);
    // The node forgets its listener after each end.
    scheduleOnce("listen", 0, [this] {
        if (neanim::NEAnimNode* animation = getAniNode())
            animation->setDelegate(this);
    });
}

void CFarmBuildingVilleNPC::onSpeedup()
{
    if (m_speedupLocked)
        return;
    m_speedupLocked = true;
    // The lock is set before the gems are checked, so a tap that is refused for lack of gems also
    // holds off the next one for 0.3 seconds.
    scheduleOnce("speedup", kSpeedupLockSeconds, [this] { m_speedupLocked = false; });
    CGameData& data = *CGameData::data();
    if (!data.hasGems(kSpeedupGems, true))
        return;
    data.addGems(-kSpeedupGems, "GemsRefreshFarmVilleOrder");
    CGameConfig::updateGems(true);
    // The new order closes this customer's popup, if one is open.
    orders().createOrder(getMachineFID());
}

// The popup

CFarmVilleCollectionLayer* CFarmVilleCollectionLayer::popLayer(CFarmBuildingVilleNPC* npc)
{
    // An open popup is returned even if it belongs to another customer, so executeFunc looks for
    // one before it calls this.
    if (CFarmVilleCollectionLayer* open = getInstance())
        return open;
    auto* popup = engine::create<CFarmVilleCollectionLayer>(npc);
    director().getRunningScene()->addChild(popup);
    return popup;
}

CFarmVilleCollectionLayer::CFarmVilleCollectionLayer(CFarmBuildingVilleNPC* npc) : m_npc(npc)
{
    scheduleUpdate();
    // This copy is the reference for later checks: goods and gems are taken only while the order
    // system still returns an equal order.
    m_order = orders().getOrder(npc->getMachineFID());
    if (m_order) {
        for (const auto& [fid, num] : {std::pair{m_order->normalProductFID, m_order->normalProductNum},
                                       std::pair{m_order->villeProductFID, m_order->villeProductNum}}) {
            // An order may lack one of its products; that one gets no cell and is neither checked
            // nor consumed.
            if (fid <= 0)
                continue;
            Record product = Record::create();
            product.setInt("fid", fid);
            product.setInt("num", num);
            m_needed.push_back(product);
        }
    }
    m_bar = CFarmMachineBar::create(m_needed, kFarmItemCellTown);
    const Size bar = m_bar->getContentSize();
    const Vec2 anchor = m_bar->getAnchorPoint();
    // Places the bar's bottom edge on the popup's origin, which getRangeRect takes for granted
    // with its lower bound of 0.
    m_bar->setPosition(-bar.width * anchor.x + CGameConfig::autoLength(-50), bar.height * anchor.y);
    addChild(m_bar);

    const Rect npcBox = npc->getWorldBoundingBox();
    const Vec2 npcAnchor = npc->getAnchorPoint();
    // Aims for a point just left of the customer's box and a little below its top.
    m_target = npc->getWorldPosition() + Vec2{-(npcBox.size.width * npcAnchor.x) - CGameConfig::autoLength(10),
                                              npcBox.size.height * (1 - npcAnchor.y) + CGameConfig::autoLength(-40)};
    setPosition(m_target);

    // The popup hears touches in its customer's place among the map's nodes, after the customer's own buttons.
    m_listener = TouchListener::create();
    m_listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    m_listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    m_listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    m_listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    npc->addTouchListener(m_listener);
    notifications().addObserver(this, CFarmVilleOrderSystem::kCreateOrderNotification,
                                &CFarmVilleCollectionLayer::onOrderCreated);
}

// The listener hangs on the customer, which can outlive the popup, and its callbacks hold a bare
// pointer to the popup. It has to be removed here.
CFarmVilleCollectionLayer::~CFarmVilleCollectionLayer()
{
    m_listener->remove();
    notifications().removeAllObservers(this);
    forgetInstance();
}

void CFarmVilleCollectionLayer::onOrderCreated(const Value& posted)
{
    // A renewed order is no longer the one on the bar: the popup goes, and a pending purchase with it.
    const Record order(posted);
    if (order.getInt("slotsMachineFID", -1) == m_npc->getMachineFID())
        close();
}

// The area to keep on screen, relative to the popup's origin: from the bar's left edge to the
// origin, and from the origin up to the bar's top.
Rect CFarmVilleCollectionLayer::getRangeRect() const
{
    const Size size = m_bar->getContentSize();
    const Vec2 anchor = m_bar->getAnchorPoint();
    const float left = m_bar->getPosition().x - size.width * anchor.x;
    const float top = m_bar->getPosition().y + size.height * (1 - anchor.y);
    return {{left, 0}, {-left, top}};
}

// Starts from m_target and not from the present position, so repeated calls give the same answer.
// With the target at x 200 and a range starting at -300, the left edge is at -100; the popup moves
// to 300 and the correction is 100. Vertically the range is kept between a tenth and nine tenths
// of the window, the lower bound going first.
Vec2 CFarmVilleCollectionLayer::revisePos()
{
    const Rect range = getRangeRect();
    const Size window = CGameConfig::gameScreenSize();
    Vec2 position = m_target;
    const float left = position.x + range.origin.x;
    const float right = left + range.size.width;
    if (left < 0)
        position.x -= left;
    else if (right > window.width)
        position.x -= right - window.width;
    const float bottom = position.y + range.origin.y;
    const float top = bottom + range.size.height;
    if (bottom < window.height * 0.1f)
        position.y += window.height * 0.1f - bottom;
    else if (top > window.height * 0.9f)
        position.y -= top - window.height * 0.9f;
    setPosition(position);
    return position - m_target;
}

bool CFarmVilleCollectionLayer::onTouchBegan(const Touch& touch)
{
    CFarmMachineItemCell* cell = m_bar->isCollisionItemCell(touch.location);
    // While one cell is held, a further touch cannot take over the drag.
    if (cell && !m_pressedCell) {
        m_pressedCell = cell;
        // Keeps the map still under the drag. It is released in close, not at the end of the
        // touch.
        allowMapMoves(false);
        cell->showInfo();
        // A cell that cannot be used still shows its info but does not start a drag.
        if (cell->getIsCanUse()) {
            m_drag.begin(*cell, touch.location);
            m_otherCells = m_bar->getOtherItemCells(cell);
            m_bar->setDoubleArrowIsShow(false);
        }
    }
    // Touches beside the cells are claimed as well, because moving or ending one of them is what
    // closes the popup.
    return true;
}

void CFarmVilleCollectionLayer::onTouchMoved(const Touch& touch)
{
    CFarmMachineItemCell* pressed = m_pressedCell.get();
    if (m_drag.cell()) {
        m_drag.follow(touch.location);
    } else if (!pressed) {
        close();
        return;
    }
    if (pressed)
        pressed->updateInfo();
}

// Lets the other cells trail after the dragged one. With a step of 4, a cell 10 away closes to 6,
// then to 2, and stays there. Moving only when farther than one step avoids overshooting and a
// division by zero.
void CFarmVilleCollectionLayer::update(float /*seconds*/)
{
    const CFarmMachineItemCell* dragged = m_drag.cell();
    if (!dragged)
        return;
    const float step = CGameConfig::autoLength(kFollowStep);
    for (CFarmMachineItemCell* other : m_otherCells) {
        const Vec2 gap = dragged->getPosition() - other->getPosition();
        const float distance = gap.length();
        if (distance > step)
            other->setPosition(other->getPosition() + gap * (step / distance));
    }
}

void CFarmVilleCollectionLayer::onTouchEnded(const Touch& touch)
{
    // Noted before m_pressedCell is cleared below, as the closing rule at the end needs it.
    const bool began = m_pressedCell.get() != nullptr;
    bool handedIn = false;
    if (m_drag.cell()) {
        Node* parent = m_npc->getParent();
        // A mere tap on a cell hands nothing in. The touch is in world space and is converted,
        // since checkForCollision expects the space of the customer's parent.
        if (m_drag.isDrag() && parent && m_npc->checkForCollision(parent->convertToNodeSpace(touch.location))) {
            consumeProducts();
            handedIn = true;
        }
        m_drag.release();
        m_bar->resetAllItemCells();
        m_otherCells.clear();
        m_bar->setDoubleArrowIsShow(true);
    }
    cleanupForFarmMap();
    m_pressedCell = nullptr;
    // A touch that held no cell closes the popup, and so does a finished delivery. While the gem
    // dialog waits for an answer the popup stays, because the dialog calls back into it; a cell
    // that was tapped or dropped elsewhere also leaves it open.
    if (!began || (handedIn && !m_pendingOrder))
        close();
}

// Prices only what is missing: 10 wanted, 7 in store and 3 gems apiece come to 9. A surplus of one
// product does not lower the price of another.
int CFarmVilleCollectionLayer::getNeedGems() const
{
    const CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    int gems = 0;
    for (const Record& product : m_needed) {
        const int fid = product.getInt("fid");
        const int missing = product.getInt("num") - warehouse.getResNumWithFID(fid);
        if (missing > 0)
            gems += missing * CDataConfig::config()->getProductPriceGemsWithFID(fid);
    }
    return gems;
}

void CFarmVilleCollectionLayer::consumeProducts()
{
    // A save from the host may have brought another order since the popup opened: the bar no longer shows it.
    if (orders().getOrder(m_npc->getMachineFID()) != m_order) {
        close();
        return;
    }
    const CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    std::vector<CResDialogLayer::Amount> missing;
    for (const Record& product : m_needed) {
        const int fid = product.getInt("fid");
        const int short_ = product.getInt("num") - warehouse.getResNumWithFID(fid);
        if (short_ > 0)
            missing.push_back({fid, short_});
    }
    if (missing.empty()) {
        deleteProducts();
        onAddProductComplete();
        return;
    }
    // Set before the dialog opens. It tells addProductUseGems which order the offer was for, and
    // onTouchEnded that the popup must stay.
    m_pendingOrder = m_order;
    CResDialogLayer::showDialog(missing, {kResTypeGems, getNeedGems()},
                                Callback(this, &CFarmVilleCollectionLayer::addProductUseGems));
}

void CFarmVilleCollectionLayer::addProductUseGems()
{
    // Only for the order that the dialog was opened for: one renewed meanwhile is not charged.
    const std::optional<TownOrder> pending = std::exchange(m_pendingOrder, std::nullopt);
    // The pending order has been cleared by now, so a second answer from the same dialog ends
    // here.
    if (m_closed || !pending || orders().getOrder(m_npc->getMachineFID()) != pending)
        return;
    // Counted anew, since the warehouse may have changed while the dialog was open.
    const int gems = getNeedGems();
    CGameData& data = *CGameData::data();
    if (!data.hasGems(gems, true))
        return;
    data.addGems(-gems, "GemsMachiningProduct");
    CGameConfig::updateGems(true);
    deleteProducts();
    onAddProductComplete();
    close();
}

// Asks for the full amounts even after a purchase: bought pieces are not put into the warehouse
// first.
void CFarmVilleCollectionLayer::deleteProducts()
{
    for (const Record& product : m_needed)
        CWarehouseSystem::config()->delectResWithFID(product.getInt("fid"), product.getInt("num"), false);
}

void CFarmVilleCollectionLayer::onAddProductComplete()
{
    std::vector<int> fids;
    std::vector<int> amounts;
    for (const Record& product : m_needed) {
        fids.push_back(product.getInt("fid"));
        amounts.push_back(product.getInt("num"));
    }
    CFarmConsumeResEffect::create(fids, amounts, {0, 2 * m_npc->getContentSize().height}, m_npc);
    const int machine = m_npc->getMachineFID();
    // The award depends on the stored order, so it must be read before createOrder overwrites it.
    const int64_t award = orders().getOrderAwardedCoins(machine);
    CGameData::data()->addFarmCoins(award);
    CFarmGetResEffect::create(kResTypeFarmCoins, award, m_npc->getWorldBoundingBox().center(),
                              CGameConfig::getFarmCoinsWorldPos(), director().getRunningScene());
    // Comes last: its notification closes this popup and shows the next order on the customer.
    orders().createOrder(machine);
}

void CFarmVilleCollectionLayer::cleanupForFarmMap()
{
    if (CFarmMachineItemCell* pressed = m_pressedCell.get())
        pressed->hideInfo();
}

void CFarmVilleCollectionLayer::closeLayer(const Record& order)
{
    // A customer without an order passes an empty record, which leaves the popup open.
    if (!order || order.getInt("slotsMachineFID", -1) != m_npc->getMachineFID())
        return;
    close();
}

void CFarmVilleCollectionLayer::close()
{
    // One delivery can arrive here twice, through the new order's notification and again from the
    // method that handed in the goods; only the first call does the work.
    if (std::exchange(m_closed, true))
        return;
    m_pendingOrder = std::nullopt;
    cleanupForFarmMap();
    forgetInstance();
    // Disabled at once, because the destructor that removes the listener may run later.
    m_listener->setEnabled(false);
    removeFromParent();
    allowMapMoves(true);
    // Posted after the popup has given up its place as the open one, so a listener may open
    // another.
    notifications().post(kCloseNotification);
}
