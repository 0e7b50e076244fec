/*
 * Puts the dog's place on the farm into one of three states: hidden, an icon that opens the daily
 * tasks, or the dog itself. initWithMapInfo picks the state from CTaskDailySystem, and executeFunc
 * asks that system again at each tap. An owned dog can be petted, and gives a random product when
 * one is due; the bubble above it marks the waiting gift. Petting runs from executeFunc to
 * animationEnded, which returns the dog to its idle loop.
 */
#include "events/taskchain/CFarmObjectDog.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "events/EventTime.h"
#include "events/taskchain/CTaskDailyLayer.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "ui/CTipUpdateNode.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr std::string_view kIconNodeName = "Dog_ani_node";
constexpr std::string_view kIconFile = "farm_dogicon.ani";
constexpr std::string_view kIdle = "Animation_xunhuan";
constexpr std::string_view kPetting = "Animation_click";
constexpr std::string_view kBubbleName = "tipBG";
constexpr Vec2 kBadgePosition{0, 80};
constexpr float kDogScale = 0.6f;
constexpr float kBubbleScale = 0.7f;
constexpr float kBubbleRaise = 100;
constexpr float kGiftScale = 0.45f;
constexpr Vec2 kGiftPlace{0.5f, 0.6f};
constexpr int kMostProducts = 5;

CTaskDailySystem* tasks() { return CTaskDailySystem::getInstance(); }

// Unsigned, so that the remainders taken from it are never negative and can serve as an index.
uint32_t drawNumber() { return static_cast<uint32_t>(GameUtils::getRandValue()); }
} // namespace

CFarmObjectDog* CFarmObjectDog::create(const Record& mapInfo)
{
    Ref<CFarmObjectDog> dog = engine::create<CFarmObjectDog>();
    return dog->initWithMapInfo(mapInfo) ? dog.get() : nullptr;
}

bool CFarmObjectDog::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    neanim::NEAnimNode* animation = getAniNode();
    // Without an animation node the object still counts as loaded, just with nothing to show or
    // tap.
    if (!animation)
        return true;
    CTaskDailySystem* system = tasks();
    if (!system->getIsHaveDog()) {
        if (!system->getIsDisplayTaskBtn()) {
            animation->setVisible(false);
            return true;
        }
        animation->setName(kIconNodeName);
        animation->changeFile(kIconFile);
        // The badge gets a function rather than a value, so the answer can change while the icon
        // stands on the farm.
        addChild(CTipUpdateNode::create(
            animation, [] { return CTaskDailySystem::getInstance()->getAnyUnitIsCanCollect(); }, kBadgePosition,
            CTipUpdateNode::kTaskKind));
    } else {
        if (system->getIsCanCollectDogProduct())
            addTips();
        animation->setScale(kDogScale);
    }
    // Mirrors the picture by flipping the sign of x only. It must follow setScale, which would
    // overwrite the sign: an owned dog ends at -0.6 by 0.6.
    animation->setScaleX(-animation->getScaleX());
    playIdle();
    return true;
}

void CFarmObjectDog::playIdle()
{
    neanim::NEAnimNode* animation = getAniNode();
    animation->playAnimation(kIdle);
    animation->setCurrentAnimationLoop(true);
}

void CFarmObjectDog::executeFunc(Vec2 /*point*/)
{
    neanim::NEAnimNode* animation = getAniNode();
    if (!animation || !animation->isVisible())
        return;
    CTaskDailySystem* system = tasks();
    if (!system->getIsHaveDog()) {
        CTaskDailyLayer::showTaskDailyLayer();
        return;
    }
    // Stays false until the petting animation ends. A second jelly begun in the middle of the
    // first would take the squashed size for the normal one and leave the dog misshapen.
    if (m_readyToPet) {
        CGameConfig::playSoundWithName("dog.mp3");
        m_readyToPet = false;
        animation->runAction(createJellyAction());
        animation->setDelegate(this);
        animation->playAnimation(kPetting);
        animation->setCurrentAnimationLoop(false);
    }
    // Not tied to petting: a tap during the animation can still collect a gift that is due.
    if (system->getIsCanCollectDogProduct())
        getRandProduct();
}

void CFarmObjectDog::animationEnded(neanim::NEAnimNode* /*node*/, std::string_view animationName)
{
    // The idle loop reports here too if it ends, and must not make the dog ready again.
    if (animationName != kPetting)
        return;
    playIdle();
    m_readyToPet = true;
}

Action* CFarmObjectDog::createJellyAction() const
{
    const Node* animation = getAniNode();
    const float sx = animation->getScaleX();
    const float sy = animation->getScaleY();
    // Each step multiplies the scale found at the start, which keeps the mirroring: from -0.6 by
    // 0.6 the dog stretches to -0.54 by 0.72, returns, flattens to -0.78 by 0.54 and returns, in
    // half a second.
    return sequence(scaleTo(0.15f, 0.9f * sx, 1.2f * sy), scaleTo(0.1f, sx, sy), scaleTo(0.15f, 1.3f * sx, 0.9f * sy),
                    scaleTo(0.1f, sx, sy));
}

void CFarmObjectDog::getRandProduct()
{
    const int level = CGameData::data()->getLevel();
    const CDataConfig* tables = CDataConfig::config();
    const CDataConfig::Rows goods =
        tables->getSortedProductDataArrayWithProductType(kProductTypeGoods, kSortAscending, level);
    const CDataConfig::Rows raw =
        tables->getSortedProductDataArrayWithProductType(kProductTypeRaw, kSortAscending, level);
    // Leaves before the bubble and the time are touched, so the gift stays due.
    if (raw.empty())
        return;
    // Raw products come up at least once in k draws, k being how many more goods there are.
    const size_t k = goods.size() / raw.size();
    const CDataConfig::Rows& chosen = k == 0 || drawNumber() % k == 0 ? raw : goods;
    const Record& product = chosen[drawNumber() % chosen.size()];
    // The remainder runs from 0 to 4, so the gift is 1 to 5 units.
    const int amount = static_cast<int>(drawNumber() % kMostProducts) + 1;

    GameUtils::addResWithFlyEffect(product.getInt("FID"), amount, getWorldPosition(), true);
    removeTips();
    tasks()->setDogProductTime(event_time::now());
    // The gift and its time are stored together, so that a restart neither loses it nor offers it again.
    CGameData::saveGameData();
}

void CFarmObjectDog::addTips()
{
    neanim::NEAnimNode* animation = getAniNode();
    // A bubble already there is kept, so repeated calls do not stack them.
    if (!animation || getTips())
        return;
    Sprite* bubble = Sprite::create("wasteland_tip_bg.png");
    bubble->setScale(kBubbleScale);
    bubble->setAnchorPoint({0.5f, 0});
    bubble->setPosition({0, animation->getContentSize().height + CGameConfig::autoLength(kBubbleRaise)});
    bubble->setName(kBubbleName);
    // As a child of the animation the bubble shares its scale, mirroring and movement, and is
    // hidden along with it.
    animation->addChild(bubble);

    Sprite* gift = Sprite::create("ui_icon_giftpackage.png");
    gift->setScale(kGiftScale);
    const Size size = bubble->getContentSize();
    gift->setPosition({size.width * kGiftPlace.x, size.height * kGiftPlace.y});
    bubble->addChild(gift);
}

void CFarmObjectDog::removeTips()
{
    if (Sprite* bubble = getTips())
        bubble->removeFromParent();
}

Sprite* CFarmObjectDog::getTips() const
{
    // Looked up by name each time instead of kept in a field, so no pointer outlives a removed
    // bubble.
    const neanim::NEAnimNode* animation = getAniNode();
    return animation ? dynamic_cast<Sprite*>(animation->getChildByName(kBubbleName)) : nullptr;
}

bool CFarmObjectDog::checkForCollision(Vec2 point)
{
    // The bubble reaches beyond the dog's own area, so a tap on it is tested separately and counts
    // as a tap on the dog.
    if (CFarmObject::checkForCollision(point))
        return true;
    const Sprite* bubble = getTips();
    const Node* parent = getParent();
    if (!bubble || !parent || !bubble->isVisible() || !getAniNode()->isVisible())
        return false;
    // The bubble hangs on the mirrored, shrunk dog: its box is measured in the dog's own space.
    const Vec2 world = parent->convertToWorldSpace(point);
    // The tap arrives in the space of the farm object's parent, while the bounding box is in that
    // of the bubble's parent, so the point goes through world space to get from one to the other.
    return bubble->getBoundingBox().contains(bubble->getParent()->convertToNodeSpace(world));
}
