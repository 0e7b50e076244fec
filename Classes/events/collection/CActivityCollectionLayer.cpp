/*
 * Runs the hand-in screen of a collection event and draws its bar of rewards. popLayer creates the
 * screen, initLayer lays out what stays fixed, and updateLayer redraws what depends on the count
 * and the chosen product. A choice travels from the picker to addProduct, then through the stepper
 * to onContribute, which takes the goods from the warehouse, adds their coin value to the event
 * and pays the rewards just passed. A timer polls the count and the event, because both can change
 * while the screen is open.
 */
#include "events/collection/CActivityCollectionLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/collection/CFarmActivityFunc.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/controls/MyControlStepper.h"
#include "ui/popups/ScaleInLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kTopZ = std::numeric_limits<int>::max();

CFarmActivityFunc& stands() { return *CFarmActivityFunc::config(); }

/// The picture in the stand's bubble and on the bar, by the type of the stand's event.
std::string eventIconName(int eventType)
{
    if (eventType == 4 || eventType == 5)
        return "common_icon_heartbox.png";
    if (eventType == 6 || eventType == 7)
        return "common_icon_easteregg.png";
    return "ui_icon_giftpackage.png";
}

// Farm coins for one unit. updateLayer divides by this, so a value of 0 or less has to be ruled
// out first; addProduct refuses such goods as well.
int64_t unitValue(int fid) { return CPlayerShopSystem::getGoodsFarmCoinsPriceValue(fid, 1); }

/// The small form of a reward's icon where there is one.
std::string rewardIconName(int code)
{
    const std::string icon = CDataConfig::getResImgNameWithType(code);
    // "egg.png" becomes "egg_small.png"; a name without a dot is kept whole and gets the ending
    // appended.
    const std::string small = icon.substr(0, icon.find('.')) + "_small.png";
    return spriteFrames().find(small) ? small : icon;
}
} // namespace

CActivityCollectionRewardNode* CActivityCollectionRewardNode::create(const Reward& reward)
{
    Ref<CActivityCollectionRewardNode> node = engine::create<CActivityCollectionRewardNode>();
    return node->initWithReward(reward) ? node.get() : nullptr;
}

bool CActivityCollectionRewardNode::initWithReward(const Reward& reward)
{
    m_resType = reward.type;
    m_resNum = reward.amount;
    m_bubble = Sprite::create("activity_collection_bubble.png");
    addChild(m_bubble);
    const Size bubble = m_bubble->getContentSize();

    Sprite* icon = Sprite::create(rewardIconName(m_resType));
    const float width = icon->getContentSize().width;
    // Scales the icon to a fixed width, so one twice as wide as the target gets 0.5. A picture
    // without width keeps its scale instead of dividing by zero.
    if (width > 0)
        icon->setScale(CGameConfig::autoLength(36) / width);
    icon->setPosition({0.48f * bubble.width, 0.64f * bubble.height});
    m_bubble->addChild(icon);

    // Whole thousands only, so 2500 coins read "2K"; getResNum still returns the full 2500 for the
    // payment.
    const std::string amount =
        m_resType == kResTypeFarmCoins ? fmt::format("{}K", m_resNum / 1000) : std::to_string(m_resNum);
    m_label = Label::create(amount, "Arial-BoldMT", CGameConfig::autoLength(24));
    m_label->setOutline({0, 0, 0}, CGameConfig::autoLength(2));
    // Under the icon, inside the bubble above its tail; large amounts shrink to stay inside.
    m_label->setPosition({0.48f * bubble.width, 0.32f * bubble.height});
    const float room = 0.86f * bubble.width;
    if (m_label->getContentSize().width > room)
        m_label->setScale(room / m_label->getContentSize().width);

    m_tick = Sprite::create("activity_collection_done.png");
    m_tick->setPosition({0.85f * bubble.width, 0.85f * bubble.height});
    m_tick->setVisible(false);
    m_bubble->addChild(m_tick);
    m_bubble->addChild(m_label);
    return true;
}

CActivityCollectionLayer* CActivityCollectionLayer::popLayer(int objectType)
{
    // One screen at a time: while one is open it is returned as it is, and objectType is not
    // looked at.
    if (CActivityCollectionLayer* open = getInstance())
        return open;
    // A stand can stay on the map after its event's end: then there is nothing to hand in.
    if (!stands().findRunningEvent(objectType))
        return nullptr;
    CActivityCollectionLayer* layer = engine::create<CActivityCollectionLayer>(objectType);
    director().getRunningScene()->addChild(layer);
    return layer;
}

CActivityCollectionLayer::CActivityCollectionLayer(int objectType) : m_objectType(objectType)
{
    // Ties the screen to this event. It has to be set before updateRemainTime runs below, since
    // runningEvent compares against it and would otherwise find no match and disable the button.
    if (CollectionEvent* event = stands().findRunningEvent(objectType))
        m_eventFID = event->getActivityFID();
    spriteFrames().addSheet("icon_product.plist");
    spriteFrames().addSheet("common_icon.plist");
    load("ccb/ui_activity_collection.ccbi");

    // The order matters: initLayer uses the widgets bound by the load above, and updateLayer needs
    // the box, the markers and m_maxNum that initLayer sets.
    initLayer();
    updateLayer();
    schedule(&CActivityCollectionLayer::updateRemainTime, 0.1f);
    updateRemainTime();

    springUp(m_layerBG, m_spriteContainer);
}

void CActivityCollectionLayer::bind(SceneBindings& scene)
{
    StandBoard::bind(scene);
    scene.member("m_spriteBoxHint", m_spriteBoxHint);
}

CollectionEvent* CActivityCollectionLayer::runningEvent() const
{
    CollectionEvent* event = stands().findRunningEvent(m_objectType);
    // If event 12 was running at opening and 13 has since taken over the stand, the lookup returns
    // 13, the numbers differ and the result is null.
    return event && event->getActivityFID() == m_eventFID ? event : nullptr;
}

void CActivityCollectionLayer::initLayer()
{
    m_maxNum = stands().getActivityCollectMaxNum(m_objectType);

    m_itemNode = CActivityCollectionItemNode::create();
    m_itemNode->setListening(false);
    layOutBox(m_itemNode);

    const int eventType = stands().getActivityType(m_objectType);
    m_spriteProgressIcon->setPicture(eventIconName(eventType));
    m_spriteProgressIcon->setScale(0.7f * m_spriteProgressIcon->getScale());

    // Two above the bar, because the markers are added at one above it: the plate and the icon
    // then cover a marker they meet.
    m_progressIconBG->setZOrder(m_progress->getZOrder() + 2);
    m_spritePlate->setZOrder(m_progress->getZOrder() + 2);

    // The markers stand over the bar, each at its threshold's share of the largest.
    const std::vector<int> thresholds = stands().getActivityCollectNumData(m_objectType);
    const std::vector<Reward> rewards = stands().getActivityRewardNumData(m_objectType);
    const Vec2 bar = m_progressBG->getPosition();
    const Size barSize = m_progressBG->getBoundingBox().size;
    // Rewards and thresholds pair up by index; entries beyond the shorter list get no marker.
    for (size_t i = 0; i < rewards.size() && i < thresholds.size(); ++i) {
        CActivityCollectionRewardNode* marker = CActivityCollectionRewardNode::create(rewards[i]);
        if (!marker)
            continue;
        marker->setCollectNum(thresholds[i]);
        // A threshold of 300 out of 1200 gives 0.25; on a bar 400 wide the marker then stands 100
        // left of the bar's centre. Without a maximum the markers gather at the left end.
        const float share = m_maxNum > 0 ? static_cast<float>(thresholds[i]) / static_cast<float>(m_maxNum) : 0;
        marker->setPosition(bar + Vec2{-barSize.width / 2 + barSize.width * share, 0.7f * barSize.height});
        // Added to the bar's parent because the position was worked out in that node's
        // coordinates.
        m_progressBG->getParent()->addChild(marker, m_progress->getZOrder() + 1);
        m_rewardNodes.push_back(marker);
    }

    GameUtils::setStrValueWithLabel(m_labelTitle, stands().getActivityTitle(m_objectType),
                                    CGameConfig::autoLength(350));
    m_labelDesc->setText(stands().getActivityDes(m_objectType));
    m_labelDesc->setFontSize(CGameConfig::autoLength(20));
    m_labelDesc->setVisible(true);
    m_bmLabelDesc->setVisible(false);

    m_spriteActivityIcon->setPicture(
        fmt::format("activity_collection_icon{}.png", stands().getActivityFileNameSuffix(2)));
    m_spriteActivityIcon->setVisible(eventType == 1 || eventType == 2);
}

void CActivityCollectionLayer::updateLayer()
{
    const int count = stands().getActivityCompleteProductNum(m_objectType);
    // Remembered so that the timer redraws only when the event's count differs from what is on
    // screen.
    m_shownCount = count;
    int allowed = 0;
    if (m_productFID > 0 && runningEvent()) {
        const int64_t value = unitValue(m_productFID);
        const int64_t rest = std::max(m_maxNum - count, 0);
        // Rounded up, so the last unit may overshoot and still fill the bar: with 100 left and 30
        // a unit, 129 / 30 gives 4 units. With nothing left it gives 0. The stock in the warehouse
        // caps the result.
        if (value > 0)
            allowed = static_cast<int>(std::min<int64_t>((rest + value - 1) / value,
                                                         CWarehouseSystem::config()->getResNumWithFID(m_productFID)));
    }
    // Nothing can be handed in: the stepper rests at -1, which fails the "greater than 0" tests
    // here, in changeResNum and in onContribute.
    if (allowed < 1) {
        m_stepper->setMinimumValue(-1);
        m_stepper->setMaximumValue(-1);
        m_stepper->setValue(-1, false);
        m_itemNode->hideItemNode();
        m_spriteBoxHint->setVisible(true);
    } else {
        m_spriteBoxHint->setVisible(false);
        m_stepper->setMinimumValue(1);
        m_stepper->setMaximumValue(allowed);
        m_stepper->setValue(allowed, false);
        m_itemNode->updateCell(m_productFID, allowed);
    }
    m_btnContribute->setEnabled(m_stepper->getValue() > 0);

    int next = 0;
    // The first marker above the count becomes the next goal, which relies on thresholds in
    // ascending order. With 100, 300 and 600, a count of 150 reads "150/300"; past the last one
    // the goal is the maximum.
    for (const auto& marker : m_rewardNodes) {
        marker->setReached(marker->getCollectNum() <= count);
        if (!next && marker->getCollectNum() > count)
            next = marker->getCollectNum();
    }
    if (!next)
        next = m_maxNum;

    // The count can exceed the maximum, as the last unit may overshoot; the clamp keeps the bar
    // and the plate from running past the end.
    const float share =
        m_maxNum > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(m_maxNum), 0.0f, 1.0f) : 0.0f;
    m_progress->setPercentage(100 * share);
    const Vec2 bar = m_progressBG->getPosition();
    const float barWidth = m_progressBG->getBoundingBox().size.width;
    const Size plate = m_spritePlate->getBoundingBox().size;
    m_spritePlate->setPositionX(bar.x - barWidth / 2 + barWidth * share + 0.02f * plate.width);
    GameUtils::setStrValueWithLabel(m_labelProgress, fmt::format("{}/{}", std::min(count, m_maxNum), next),
                                    0.7f * m_spritePlate->getContentSize().width);
}

void CActivityCollectionLayer::updateRemainTime(float /*seconds*/)
{
    // A save that arrives under the screen may bring another count.
    if (!m_closing && stands().getActivityCompleteProductNum(m_objectType) != m_shownCount)
        updateLayer();
    // Once the event is gone the button is switched off again on every tick, and the time label
    // keeps its last text.
    if (!runningEvent()) {
        m_btnContribute->setEnabled(false);
        return;
    }
    const int64_t left = stands().getActivityEndTime(m_objectType) - CGameConfig::getCurrentTime();
    // From one day up the label shows whole days, rounded down: 47 hours read as 1 day. Below that
    // it changes to a running clock.
    if (left >= kSecondsPerDay) {
        m_labelRemainTime->setText(GameUtils::fillText(CGameConfig::getLocalizedString("Time left: %i days"),
                                                       static_cast<int>(left / kSecondsPerDay)));
    } else if (left > 0) {
        GameUtils::setTimeFormatWithLabel(m_labelRemainTime, static_cast<int>(left), 0, 0, GameUtils::kTimeHours);
    }
}

void CActivityCollectionLayer::changeResNum()
{
    const int value = static_cast<int>(m_stepper->getValue());
    if (value > 0)
        m_itemNode->updateCell(m_productFID, value);
    m_btnContribute->setEnabled(value > 0 && runningEvent());
    m_picker.close();
}

void CActivityCollectionLayer::addProduct(int fid)
{
    const std::vector<int> products = stands().getActivityProductFIDArray(m_objectType);
    // Any other product clears the former choice instead of keeping it, and updateLayer then
    // empties the box.
    m_productFID = std::ranges::find(products, fid) != products.end() && unitValue(fid) > 0 ? fid : -1;
    updateLayer();
}

void CActivityCollectionLayer::onContribute()
{
    if (m_closing)
        return;
    CollectionEvent* event = runningEvent();
    const int units = static_cast<int>(m_stepper->getValue());
    // The warehouse is asked last, so goods leave it only when the event, the product and the
    // amount all hold. If the removal fails, nothing is counted or paid.
    if (event && m_productFID > 0 && units > 0 &&
        CWarehouseSystem::config()->delectResWithFID(m_productFID, units, true)) {
        const int before = event->getActivityCompleteProductNum();
        const int64_t value = CPlayerShopSystem::getGoodsFarmCoinsPriceValue(m_productFID, units);
        // The value is limited to the room left in an int: from a count of 2,147,483,000 at most
        // 647 can be added, so the sum cannot overflow.
        event->addActivityCompleteProductNum(
            static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max() - before)));
        const int after = event->getActivityCompleteProductNum();
        for (const auto& marker : m_rewardNodes) {
            const int threshold = marker->getCollectNum();
            // Pays the thresholds crossed by this hand-in alone. Going from 90 to 310 pays those
            // at 100 and 300; the next hand-in starts at 310 and passes over both.
            if (before < threshold && threshold <= after)
                GameUtils::addResWithFlyEffect(
                    marker->getResFID(), marker->getResNum(),
                    marker->getBubble()->convertToWorldSpace(Vec2{marker->getBubble()->getContentSize().width / 2,
                                                                  marker->getBubble()->getContentSize().height / 2}),
                    true);
        }
        // What went in and what came out are kept together, so a restart neither loses nor repeats a reward.
        CGameData::saveGameData();
    }
    // The box is emptied whether or not the hand-in went through, so a further one needs a new
    // choice.
    m_productFID = -1;
    updateLayer();
    m_picker.close();
}

void CActivityCollectionLayer::onClickBox()
{
    if (m_picker.isOpen() || m_closing)
        return;
    CFarmMachineBar* bar = CFarmMachineBar::create(stands().getActivityProductArray(m_objectType), kFarmItemCellEvent);
    const float scale = bar->getScale();
    const Size size = bar->getContentSize() * scale;
    const Vec2 anchor = bar->getAnchorPoint();
    Vec2 place =
        m_btnBox->getPosition() + Vec2{CGameConfig::autoLength(-110), size.height + CGameConfig::autoLength(50)};
    // The bar hangs from its top edge, and its further columns grow to the left: on a short window it would reach
    // past the edges, so it is kept inside them.
    // The container's corner in the window, as it stands once it has grown to its full size.
    const Node* container = m_spriteContainer;
    const Vec2 corner = container->getParent()->convertToWorldSpace(container->getPosition()) -
                        Vec2{container->getAnchorPoint().x * container->getContentSize().width,
                             container->getAnchorPoint().y * container->getContentSize().height};
    const Size window = director().getWindowSize();
    const float margin = CGameConfig::autoLength(8);
    // Positions are relative to the container, so its corner is subtracted from the window's
    // limit: a height of 640, a margin of 8 and a corner at 40 allow at most 592.
    place.y = std::min(place.y, window.height - margin - corner.y);
    // Nor does it cover the box, whose button would take the touches meant for the cells.
    const float boxLeft = m_btnBox->getBoundingBox().left();
    // The part of the bar right of its anchor, (1 - anchor.x) of its width, has to end a margin
    // before the box.
    place.x = std::min(place.x, boxLeft - margin - (1 - anchor.x) * size.width);
    // The left edge is settled last and therefore wins: where the window is too narrow for both
    // limits, the bar stays inside it and may reach over the box.
    place.x = std::max(place.x, margin - corner.x + anchor.x * size.width);
    bar->setPosition(place);
    m_spriteContainer->addChild(bar, kTopZ);
    m_picker.open(*bar);
}

void CActivityCollectionLayer::onClose() { hide(); }
