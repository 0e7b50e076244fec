/*
 * Sets up the stand in one pass: the base object, its looping animation, then a bubble with a
 * product icon. The icon first shows the product currently asked for, and a notification carrying
 * a new product id changes it afterwards. Taps on the bubble count as taps on the stand.
 */
#include "events/lottery/CFarmObjectLotteryNPC.h"

#include "core/CDataConfig.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "events/lottery/CLotterySystem.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {
constexpr float kBubbleScale = 0.7f;
constexpr float kBubbleHeight = 1.3f;
constexpr float kIconRaise = 0.04f;
constexpr float kIconScale = 0.5f;
constexpr float kStandScale = 0.5f;
} // namespace

CFarmObjectLotteryNPC* CFarmObjectLotteryNPC::create(const Record& mapInfo)
{
    Ref<CFarmObjectLotteryNPC> object = engine::create<CFarmObjectLotteryNPC>();
    return object->initWithMapInfo(mapInfo) ? object.get() : nullptr;
}

// The observer's lambda holds a plain this, so it must be gone before the object is.
CFarmObjectLotteryNPC::~CFarmObjectLotteryNPC() { notifications().removeAllObservers(this); }

bool CFarmObjectLotteryNPC::initWithMapInfo(const Record& mapInfo)
{
    // When the base refuses, no bubble is made and no observer registered, and create returns
    // null.
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    if (neanim::NEAnimNode* animation = getAniNode()) {
        // The keeper faces the other way from the farm's other stands, and is drawn at twice the size it stands at.
        animation->setScaleX(-kStandScale * animation->getScaleX());
        animation->setScaleY(kStandScale * animation->getScaleY());
        animation->playAnimation("Animation_xunhuan");
        animation->setCurrentAnimationLoop(true);
    }
    m_bubble = Sprite::create("wasteland_tip_bg.png");
    m_bubble->setScale(kBubbleScale * m_bubble->getScale());
    m_bubble->setPosition({0, kBubbleHeight * getContentSize().height});
    addChild(m_bubble, 1);
    m_icon = Sprite::create();
    m_icon->setScale(kIconScale);
    // The icon is the bubble's sibling, so the bubble's scale must be applied by hand: a height of
    // 100 at scale 0.7 raises it by 2.8.
    m_icon->setPosition(m_bubble->getPosition() +
                        Vec2{0, kIconRaise * m_bubble->getContentSize().height * m_bubble->getScale()});
    addChild(m_icon, 2);
    showProduct(CLotterySystem::config()->getNeededResForTicket());
    notifications().addObserver(this, CLotterySystem::kNewRequestNotification,
                                [this](const Value& fid) { showProduct(fid.asInt()); });
    return true;
}

void CFarmObjectLotteryNPC::showProduct(int fid) { m_icon->setPicture(CDataConfig::getResImgNameWithType(fid)); }

bool CFarmObjectLotteryNPC::checkForCollision(Vec2 point)
{
    if (CFarmObject::checkForCollision(point))
        return true;
    const Node* parent = getParent();
    // The point is in the parent's space and the bubble's box in this node's, hence the detour
    // through world space.
    return parent && m_bubble->getBoundingBox().contains(convertToNodeSpace(parent->convertToWorldSpace(point)));
}
