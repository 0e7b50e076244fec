/*
 * Puts the ghost activity's chest on a farm map and turns a tap on it into the offer to open it.
 * The object keeps no chest state of its own: twice a second, and again on a tap, updateGift reads
 * the activity and sets the visibility. Visibility then decides whether taps are accepted.
 * Clearing a chest whose time is up happens here too, so it does not depend on the dialog being
 * open.
 */
#include "events/ghost/CFarmObjectGift.h"

#include "core/CGameConfig.h"
#include "events/EventTime.h"
#include "events/ghost/CDialogGift.h"
#include "events/ghost/CGhostActivity.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {
constexpr float kCheckSeconds = 0.5f;
constexpr float kChestScale = 0.5f;
constexpr std::string_view kIdleAnimation = "Animation_play";
constexpr std::string_view kBubbleName = "tipBG";
} // namespace

CFarmObjectGift* CFarmObjectGift::create(const Record& mapInfo, std::string_view mapType)
{
    Ref<CFarmObjectGift> object = engine::create<CFarmObjectGift>();
    return object->initWithMapInfo(mapInfo, mapType) ? object.get() : nullptr;
}

bool CFarmObjectGift::initWithMapInfo(const Record& mapInfo, std::string_view mapType)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    m_mapType = mapType;
    if (neanim::NEAnimNode* animation = getAniNode()) {
        // Mirrors the chest. The scaling below multiplies the current values instead of setting
        // new ones, which keeps the minus sign: 1 and 1 become -0.5 and 0.5.
        animation->setScaleX(-animation->getScaleX());
        animation->setDelegate(this);
        animation->playAnimation(kIdleAnimation);
        animation->setCurrentAnimationLoop(true);
        animation->setScale(animation->getScaleX() * kChestScale, animation->getScaleY() * kChestScale);
    }
    // Nothing shows until the first look at the activity.
    setVisible(false);
    return true;
}

void CFarmObjectGift::onEnter()
{
    CFarmObject::onEnter();
    schedule(&CFarmObjectGift::updateGift, Timing(kCheckSeconds));
    // Without this first look the chest would stay hidden for half a second after entering the
    // map.
    updateGift();
}

void CFarmObjectGift::onExit()
{
    unschedule(&CFarmObjectGift::updateGift);
    CFarmObject::onExit();
}

bool CFarmObjectGift::isInThisWorld(int position) const
{
    // Each test rules out the other world's map type rather than asking for its own, so a map of
    // neither type accepts both positions.
    if (position == CGhostActivity::kGiftOnHomeFarm)
        return m_mapType != "ville";
    return position == CGhostActivity::kGiftInTown && m_mapType != "normal";
}

void CFarmObjectGift::updateGift()
{
    CGhostActivity* activity = CGhostActivity::config();
    const int position = activity->readGiftPosition();
    if (position == CGhostActivity::kNone || !isInThisWorld(position)) {
        setVisible(false);
        return;
    }
    const int64_t closeTime = activity->readCloseTime();
    // A chest that has not been offered yet has no closing time and waits without limit; the
    // dialog sets the time when it first opens.
    if (closeTime != CGhostActivity::kNone && event_time::now() >= closeTime) {
        setVisible(false);
        activity->resetGift();
        return;
    }
    setVisible(true);
}

bool CFarmObjectGift::checkForCollision(Vec2 point)
{
    // A hidden chest leaves the taps to what stands behind it.
    if (!isVisible())
        return false;
    if (CFarmObject::checkForCollision(point))
        return true;
    // The bubble is a second place to tap. Its box is in the animation's coordinates but the point
    // is in the parent's, so the point goes through world space first.
    const neanim::NEAnimNode* animation = getAniNode();
    const Node* bubble = animation ? animation->getChildByName(kBubbleName) : nullptr;
    const Node* parent = getParent();
    return bubble && parent &&
           bubble->getBoundingBox().contains(animation->convertToNodeSpace(parent->convertToWorldSpace(point)));
}

void CFarmObjectGift::executeFunc(Vec2 /*point*/)
{
    // Between the chest being cleared and the next look at the activity, the chest may still show: a tap then offers
    // nothing, which keeps the next chest's countdown its own.
    updateGift();
    CGhostActivity* activity = CGhostActivity::config();
    if (!isVisible() || activity->readGiftPosition() == CGhostActivity::kNone)
        return;
    CGameConfig::playSoundWithName("carte.mp3");
    // The dialog keeps this type and price, and withdraws if the activity's values stop matching
    // them.
    CDialogGift::showDialogRewardBag(activity->readGiftType(), activity->readOpenCost());
}

void CFarmObjectGift::animationEnded(neanim::NEAnimNode* node, std::string_view /*animationName*/)
{
    node->setCurrentAnimationLoop(true);
}
