/*
 * Keeps a machine's animation, its pile of finished goods and its taps in step with its production
 * queue. updateMachine reads the queue from CFarmMachineSystem, rebuilds the pile and hands idle
 * or processing to setMachineStatus, which picks the loop to play. A tap in executeFunc collects
 * one finished product, or else plays the tap animation and opens the panel. The loop then comes
 * back through animationEnded, with refreshMachineStatus as a second, timed route. Status and pile
 * change only while isReady holds, that is, with the building open and loaded.
 */
#include "farm/objects/CFarmMachine.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/map/CFarmAlertInfo.h"
#include "farm/map/CFarmMap.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/neanim/NEAnimNode.h"

#include <cmath>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kTopZ = std::numeric_limits<int>::max();
constexpr int kSideMachine = 28;
constexpr float kPileIconScale = 0.5f;
constexpr float kPileStepShare = 0.04f;
constexpr float kPileRiseShare = 0.03f;
constexpr int kPileGroup = 5;
constexpr float kLightScale = 0.5f;
constexpr float kLightTurnSeconds = 5;
constexpr float kLoopReturnDelay = 0.25f;

// Types with a tap animation of their own while processing. For the others both tap names are the
// same string.
bool hasSecondTapAnimation(int type) { return type == 27 || type == 31; }

/// Whether that animation is running; one that has reached its end stays loaded, paused.
bool isAnimating(const neanim::NEAnimNode* node, std::string_view name)
{
    return node && node->isPlayingAnimation() && node->isPlayingAnimation(name);
}
} // namespace

CFarmMachine* CFarmMachine::create(const Record& mapInfo)
{
    Ref<CFarmMachine> object = engine::create<CFarmMachine>();
    return object->initWithMapInfo(mapInfo) ? object.get() : nullptr;
}

bool CFarmMachine::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmBuilding::initWithMapInfo(mapInfo))
        return false;
    // Made once and kept; updateMachine and addProductLighting use it without a null check.
    if (!m_productLayer) {
        m_productLayer = Node::create();
        addChild(m_productLayer, kTopZ);
    }
    const Size size = getContentSize();
    const Vec2 share = getType() == kSideMachine ? Vec2{0.7f, 0.25f} : Vec2{0.5f, 0.1f};
    // Turns a share of the picture into an offset from the anchor. With size 200 x 100 and anchor
    // (0.5, 0.3), the share (0.5, 0.1) gives (0, -20).
    m_productAnchor = {(share.x - m_anchor.x) * size.width, (share.y - m_anchor.y) * size.height};
    // The base class reaches this only when it builds an animation node, so the call here makes
    // sure the names are set even without one.
    refreshAniNames();
    return true;
}

void CFarmMachine::refreshAniNames()
{
    m_aniNormal = "Animation_xunhuan";
    m_aniProcess = "Animation_jiagong";
    m_aniNormalClick = "Animation_dianji";
    m_aniProcessClick = hasSecondTapAnimation(getType()) ? "Animation_dianji2" : "Animation_dianji";
    // A fresh animation node starts on the loop of the present state.
    if (getAniNode() && !isAnimating(getAniNode(), m_aniNormal) && !isAnimating(getAniNode(), m_aniProcess))
        playLoop();
}

bool CFarmMachine::isReady() const { return getBuildingStatus() == kBuildingStatusOpen && getIsLoadComplete(); }

void CFarmMachine::playLoop()
{
    neanim::NEAnimNode* animation = getAniNode();
    if (!animation)
        return;
    // Reads the stored status, so a change made during a tap's animation takes effect when the
    // loop returns.
    const std::string& loop = m_machineStatus == kFarmMachineProcessing ? m_aniProcess : m_aniNormal;
    animation->playAnimation(loop, 0, false, true);
    animation->setCurrentAnimationLoop(true);
    setAnimationDelegate();
}

void CFarmMachine::setMachineStatus(_FarmMachineStatus status)
{
    // A call before the building is open and loaded leaves the old status in place, as does a
    // value outside the two known ones.
    if (!isReady() || (status != kFarmMachineIdle && status != kFarmMachineProcessing))
        return;
    m_machineStatus = status;
    neanim::NEAnimNode* animation = getAniNode();
    // The status is already stored, so playLoop can act on it once a node exists.
    if (!animation)
        return;
    // A tap's animation plays to its end first.
    const std::string& tap = status == kFarmMachineProcessing ? m_aniProcessClick : m_aniNormalClick;
    if (!isAnimating(animation, tap) && !isAnimating(animation, m_aniNormalClick) &&
        !isAnimating(animation, m_aniProcessClick)) {
        const std::string& loop = status == kFarmMachineProcessing ? m_aniProcess : m_aniNormal;
        animation->playAnimation(loop, 0, false, true);
        animation->setCurrentAnimationLoop(true);
    }
    setAnimationDelegate();
}

void CFarmMachine::refreshMachineStatus(float /*seconds*/)
{
    // A tap's animation is never cut short: its end brings the loop back.
    neanim::NEAnimNode* animation = getAniNode();
    if (isAnimating(animation, m_aniNormalClick) || isAnimating(animation, m_aniProcessClick))
        setAnimationDelegate();
    else
        playLoop();
}

void CFarmMachine::setAnimationDelegate()
{
    if (neanim::NEAnimNode* animation = getAniNode())
        animation->setDelegate(this);
}

// Walks up from icon 0 because an icon's place depends on whether an earlier one has overflowed
// and on the last group that fitted.
Vec2 CFarmMachine::pileOffset(int index, float windowWidth)
{
    const float a = kPileStepShare * windowWidth;
    const float b = kPileRiseShare * windowWidth;
    int lastNormalGroup = 0;
    Vec2 offset;
    bool overflowed = false;
    for (int i = 0; i <= index; ++i) {
        // r is the place within a group of five, k the group and c the steps out from the middle:
        // r = 0, 1, 2, 3, 4 gives c = 0, 1, 1, 2, 2, with odd places on the left.
        const int r = i % kPileGroup;
        const int k = i / kPileGroup;
        const int c = (r + 1) / 2;
        const float s = r != 0 ? static_cast<float>(k) * b : 0;
        // Later groups sit higher and narrower, until they would pass the middle: the rest stack on top.
        if (!overflowed && s < a) {
            // At a window width of 1000, a is 40 and b is 30. Icons 1 and 2 land at (-40, 20) and
            // (40, 20); icon 6, one group up, is pulled inwards to (-10, 35).
            const float x = r % 2 == 1 ? s - static_cast<float>(c) * a : static_cast<float>(c) * a - s;
            offset = {x, (static_cast<float>(c) * a + static_cast<float>(k) * b) / 2};
            lastNormalGroup = k;
        } else {
            // Sets in at icon 11 for any positive width, since two rises of 0.03 exceed one step
            // of 0.04. At width 1000 icons 11 and 12 share (0, 50), and 13 and 14 share (0, 70).
            overflowed = true;
            offset = {0, (static_cast<float>(c) * a + static_cast<float>(lastNormalGroup) * b) / 2};
        }
    }
    return offset;
}

void CFarmMachine::updateMachine()
{
    if (!isReady())
        return;
    for (const Ref<Sprite>& sprite : m_productSprites)
        sprite->removeFromParent();
    m_productSprites.clear();

    const CFarmMachineSystem* machines = CFarmMachineSystem::config();
    const std::vector<QueuedProduct> finished = machines->getProductsWithMachineFID(getMachineFID(), true);
    const float windowWidth = director().getWindowSize().width;
    // Goods beyond the limit stay in the queue and show up as earlier ones are collected.
    const int shown = std::min(static_cast<int>(finished.size()), kMaxPileIcons);
    for (int i = 0; i < shown; ++i) {
        Sprite* icon = Sprite::create(CDataConfig::getProductIconNameWithFID(finished[i].productFID));
        icon->setScale(icon->getScale() * kPileIconScale);
        icon->setPosition(m_productAnchor + pileOffset(i, windowWidth));
        // Steps of two leave a free level under each icon; the light behind the first one uses it.
        m_productLayer->addChild(icon, kTopZ - 2 * i);
        m_productSprites.emplace_back(icon);
        if (i == 0)
            addProductLighting(icon);
    }
    // Decided by the unfinished products alone: a machine with a full pile and nothing left to
    // make is idle.
    setMachineStatus(machines->getProductsWithMachineFID(getMachineFID(), false).empty() ? kFarmMachineIdle
                                                                                         : kFarmMachineProcessing);
}

void CFarmMachine::addProductLighting(Sprite* sprite)
{
    // updateMachine removes the icons but not the light, so the tag check keeps a rebuild from
    // adding a second one.
    if (!sprite || m_productLayer->getChildByTag(kLightCircleTag))
        return;
    Sprite* light = Sprite::create("sp_lightcircle.png");
    light->setScale(kLightScale);
    light->setPosition(sprite->getPosition());
    light->runAction(repeatForever(rotateBy(kLightTurnSeconds, 360)));
    m_productLayer->addChild(light, sprite->getZOrder() - 1, kLightCircleTag);
}

void CFarmMachine::executeFunc(Vec2 point)
{
    if (!isTransitionDone())
        return;
    if (!isReady()) {
        CFarmBuilding::executeFunc(point);
        return;
    }
    completeTapGuides();

    CFarmMap* map = CFarmMap::getInstance();
    if (!CFarmBuildSystem::config()->checkOpenLevelConditionWithFarmBuildingFID(getType())) {
        // The level is the building's: the farm-object row has none.
        showUnlockLevel(point);
        return;
    }

    CFarmMachineSystem* machines = CFarmMachineSystem::config();
    const std::vector<QueuedProduct> finished = machines->getProductsWithMachineFID(getMachineFID(), true);
    if (!finished.empty()) {
        // Read before the product leaves the queue, because the room check needs the amount first.
        const int amount = machines->getProductNum(finished.front().productFID);
        CWarehouseSystem* warehouse = CWarehouseSystem::config();
        // With a capacity of 50 and 49 stored, an amount of 2 is refused and the tap goes on to
        // open the panel; with 48 stored it just fits.
        if (warehouse->getCapacity() < warehouse->getTotalResNum() + amount) {
            if (map)
                CFarmAlertInfo::show(map->getContainer(), getPosition(),
                                     CGameConfig::getLocalizedString("Your warehouse is full."));
        } else {
            const int product = machines->removeCompletedProductWithMachineFID(getMachineFID());
            // Has to follow the removal, so that the pile is rebuilt from the shortened queue.
            updateMachine();
            GameUtils::playParticleWithFile("part_farmgetproduct.plist", this, kTopZ, m_productAnchor);
            CFarmGetResEffect::create(product, amount, convertToWorldSpace(m_productAnchor), {},
                                      director().getRunningScene(), nullptr, false, true);
            warehouse->addResWithFID(product, amount, true, true);
            // The list was fetched before the removal, so a size of 1 means the last product has
            // just gone and the light goes with it.
            if (finished.size() == 1)
                m_productLayer->removeChildByTag(kLightCircleTag);
            return;
        }
    }

    if (neanim::NEAnimNode* animation = getAniNode()) {
        animation->playAnimation(m_machineStatus == kFarmMachineProcessing ? m_aniProcessClick : m_aniNormalClick);
        animation->setCurrentAnimationLoop(false);
        setAnimationDelegate();
    }
    // Covers a tap animation that is missing or already over; if one is still running,
    // refreshMachineStatus leaves it alone.
    scheduleOnce(&CFarmMachine::refreshMachineStatus, kLoopReturnDelay);
    if (CFarmLayer* farm = CFarmLayer::getInstance())
        farm->addFarmMachineLayer(this);
}

void CFarmMachine::animationEnded(neanim::NEAnimNode* node, std::string_view animationName)
{
    CFarmBuilding::animationEnded(node, animationName);
    // Started from the scheduler, so that the new animation does not begin inside the callback of
    // the one just ending.
    if (node == getAniNode() && (animationName == m_aniNormalClick || animationName == m_aniProcessClick))
        scheduleOnce("loop", 0, [this] { playLoop(); });
}
