/*
 * Compares the current star level with the one last shown and, when it has risen, plays a
 * celebration on the building. The check starts a transition, and delayed actions on the node then
 * rebuild the look and run the star show. These steps share m_shownStarLevel, which is set at
 * creation, raised as the transition starts and read afterwards to pick the sound and the star
 * animation.
 */
#include "farm/objects/CFarmObjectLeveled.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "farm/map/CFarmMap.h"
#include "farm/stars/CStarLevelLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kTopZ = std::numeric_limits<int>::max();
constexpr int kStarShowTag = 11111;
constexpr float kRefreshDelay = 0.5f;
constexpr float kStarShowDelay = 1.5f;
constexpr float kStarShowEndDelay = 1.0f;
constexpr float kStarShowRemoveDelay = 2.5f;
constexpr float kStarShowHeightShare = 0.6f;
constexpr float kParticleRise = 60;
constexpr int kTopStar = 3;

/// A new star waits while the star dialog is open.
bool starLevelDialogOpen() { return CStarLevelLayer::getInstance() != nullptr; }
} // namespace

CFarmObjectLeveled* CFarmObjectLeveled::create(const Record& mapInfo)
{
    Ref<CFarmObjectLeveled> object = engine::create<CFarmObjectLeveled>();
    return object->initWithMapInfo(mapInfo) ? object.get() : nullptr;
}

bool CFarmObjectLeveled::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    // Stars earned before the object was built count as shown, so opening a map does not celebrate
    // them again.
    m_shownStarLevel = getStarLevel();
    return true;
}

void CFarmObjectLeveled::checkForLevelup()
{
    const CFarmMap* map = CFarmMap::getInstance();
    // Leaves m_shownStarLevel untouched, so a star that arrives while the map loads or the dialog
    // is open is found by a later call.
    if (!map || !map->getIsInitComplete() || starLevelDialogOpen())
        return;
    if (m_shownStarLevel < getStarLevel())
        runChangeStatusTransition();
}

void CFarmObjectLeveled::replaceTransitionNode(Vec2 position)
{
    // m_transitionNode holds just the newest node, so the previous one has to leave the tree
    // before it is replaced.
    if (m_transitionNode)
        m_transitionNode->removeFromParent();
    m_transitionNode = GameUtils::createAnimWithFile("farm_building_transition.ani", this, kTopZ, position);
    m_transitionNode->setDelegate(this);
    m_transitionNode->playAnimation("Animation0");
}

void CFarmObjectLeveled::runChangeStatusTransition()
{
    CFarmBuildSystem::config()->setIsNeedPlayStarLevelLevelup(getType(), false);
    // Raised before anything plays, so the next check finds the levels equal and starts no second
    // transition. A jump from 1 to 3 gives one celebration, for level 3.
    m_shownStarLevel = getStarLevel();
    replaceTransitionNode({});
    runAction(sequence(delay(kRefreshDelay), call([this] { refreshForStatus(); })));
    runAction(sequence(delay(kStarShowDelay), call([this] { runStarShow(); })));
    CGameConfig::playSoundWithName(m_shownStarLevel == kTopStar ? "successfull.mp3" : "successupgrade.mp3");
}

void CFarmObjectLeveled::refreshForStatus()
{
    removeAniNode();
    createAniNode();
}

void CFarmObjectLeveled::runStarShow()
{
    const float height = getContentSize().height * kStarShowHeightShare;
    const Vec2 particleAt{0, height + kParticleRise * CGameConfig::getReferenceMultiple()};
    GameUtils::playParticleWithFile("part_starlevel_levelup_begin.plist", this, kTopZ, particleAt);
    removeChildByTag(kStarShowTag);
    neanim::NEAnimNode* show = GameUtils::createAnimWithFile("starlevel_levelup.ani", this, kTopZ, {0, height});
    show->setTag(kStarShowTag);
    show->playAnimation(fmt::format("Animation_{}xing", m_shownStarLevel));
    // Delays in a sequence add up: the end particles come after 1.0 s and the star node goes after
    // 3.5 s.
    runAction(sequence(delay(kStarShowEndDelay), call([this, particleAt] {
                           GameUtils::playParticleWithFile("part_starlevel_levelup_end.plist", this, kTopZ, particleAt);
                       }),
                       delay(kStarShowRemoveDelay), call([this] { removeChildByTag(kStarShowTag); })));
}

void CFarmObjectLeveled::animationEnded(neanim::NEAnimNode* node, std::string_view animationName)
{
    // Ignores the end of a transition node that has since been replaced.
    if (node == m_transitionNode.get() && animationName == "Animation0") {
        m_transitionDone = true;
        runStarShow();
    }
}
