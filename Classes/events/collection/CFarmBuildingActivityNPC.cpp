/*
 * Builds a stand from its map record, with an animation, a bubble and an icon, and then asks once
 * a second whether its event still runs. The answer shows or hides the stand and refreshes the
 * icon. On the farmer's stand two one-shot animations keep each other going through the end
 * callback; the other stands simply loop one.
 */
#include "events/collection/CFarmBuildingActivityNPC.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "events/collection/CFarmActivityFunc.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {
constexpr int kFarmerStand = 46;
constexpr float kBubbleScale = 0.7f;
constexpr float kIconScale = 0.45f;
constexpr const char* kLoop = "Animation_xunhuan";
constexpr const char* kWave = "Animation_zhaoshou";

// The ranges are checked from the top, and what matches none is a quarter: type 83 gives 1, type
// 46 gives 0.5, type 80 gives 0.25.
float animationScale(int type)
{
    if (type >= 81 && type <= 85)
        return 1;
    if (type == kFarmerStand || type == 77 || type == 78)
        return 0.5f;
    return 0.25f;
}

// Types outside 4 to 7, including the 0 of no event, get the gift package, so there is a picture
// name in every case.
std::string eventIconName(int eventType)
{
    if (eventType == 4 || eventType == 5)
        return "common_icon_heartbox.png";
    if (eventType == 6 || eventType == 7)
        return "common_icon_easteregg.png";
    return "ui_icon_giftpackage.png";
}
} // namespace

CFarmBuildingActivityNPC* CFarmBuildingActivityNPC::create(const Record& mapInfo)
{
    Ref<CFarmBuildingActivityNPC> stand = engine::create<CFarmBuildingActivityNPC>();
    return stand->initWithMapInfo(mapInfo) ? stand.get() : nullptr;
}

bool CFarmBuildingActivityNPC::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    spriteFrames().addSheet("common_icon.plist");
    const int type = getType();
    // A stand without an animation is still built, with its bubble and icon.
    if (neanim::NEAnimNode* animation = getAniNode()) {
        // Multiplied, not set, so that a scale given by the base class is kept.
        animation->setScale(animation->getScale() * animationScale(type));
        if (type == kFarmerStand) {
            // Played once with this stand as the listener, because the end of the animation is
            // what starts the next one.
            playOnce(kLoop);
        } else {
            animation->playAnimation("Animation_play");
            animation->setCurrentAnimationLoop(true);
        }
    }

    m_bubble = Sprite::create("wasteland_tip_bg.png");
    m_bubble->setScale(kBubbleScale * m_bubble->getScale());
    // Anchored at the middle of its bottom edge, the bubble rests on the top of the stand's
    // content.
    m_bubble->setAnchorPoint({0.5f, 0});
    m_bubble->setPosition({0, getContentSize().height});
    addChild(m_bubble, 1);

    m_icon = Sprite::create(eventIconName(CFarmActivityFunc::config()->getActivityType(type)));
    // As a child of the bubble the icon shrinks with it: 0.45 inside 0.7 comes to 0.315 of its
    // size on the stand.
    m_icon->setScale(kIconScale * m_icon->getScale());
    const Size bubble = m_bubble->getContentSize();
    m_icon->setPosition({bubble.width * 0.5f, bubble.height * 0.6f});
    m_bubble->addChild(m_icon);
    schedule(&CFarmBuildingActivityNPC::updateEvent, Timing(1.0f));
    return true;
}

void CFarmBuildingActivityNPC::updateEvent(float /*seconds*/)
{
    // The map places a stand for a running event and keeps it; once that event has ended the stand steps aside, and
    // an event that follows at the same stand shows its own icon.
    CFarmActivityFunc* stands = CFarmActivityFunc::config();
    // This lookup also chooses the running row again, so the type read below belongs to the
    // current event.
    const bool running = stands->findRunningEvent(getType()) != nullptr;
    setVisible(running);
    if (running)
        m_icon->setPicture(eventIconName(stands->getActivityType(getType())));
}

void CFarmBuildingActivityNPC::playOnce(std::string_view animation)
{
    neanim::NEAnimNode* node = getAniNode();
    if (!node)
        return;
    node->playAnimation(animation);
    node->setCurrentAnimationLoop(false);
    node->setDelegate(this);
}

void CFarmBuildingActivityNPC::playAnimation() { playOnce(kWave); }

void CFarmBuildingActivityNPC::setAnimationDelegate()
{
    if (neanim::NEAnimNode* node = getAniNode())
        node->setDelegate(this);
}

void CFarmBuildingActivityNPC::animationEnded(neanim::NEAnimNode* node, std::string_view animationName)
{
    // The name that just ended picks its partner, so any name but the wave leads to the wave.
    // Listening is renewed from a scheduled call, after this callback has returned; without it the
    // chain would stop at the next end.
    node->playAnimation(animationName == kWave ? kLoop : kWave);
    node->setCurrentAnimationLoop(false);
    // The node forgets its listener after each end.
    scheduleOnce("listen", 0, [this] { setAnimationDelegate(); });
}

bool CFarmBuildingActivityNPC::checkForCollision(Vec2 point)
{
    // A hidden stand stays on the map, so it has to refuse taps itself.
    if (!isVisible())
        return false;
    if (CFarmObject::checkForCollision(point))
        return true;
    const Node* parent = getParent();
    // The point comes in the parent's space but the bubble's box is in the stand's, hence the way
    // through world space. Without a parent there is no such conversion and the bubble counts as
    // missed.
    return parent && m_bubble->getBoundingBox().contains(convertToNodeSpace(parent->convertToWorldSpace(point)));
}
