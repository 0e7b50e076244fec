/*
 * Brings the game to the screens that the benchmarks measure. The openers prepare the player's
 * data, ask for the scene and let waitFor() step the session until the screen's instance exists.
 * Those frames are not drawn with GL here, so drawUntilTheCurtainOpens() is there to draw the rest
 * of the loading. panFarm() then moves the farm by one step a call.
 */
#include "bench/Screens.h"

#include "bench/GlWindow.h"
#include "casino/lobby/CLobbyLayer.h"
#include "casino/slots/CGameLayer.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/scene/Director.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/scene/CFarmLayer.h"

using namespace engine;

namespace {

constexpr int kMostLoadingFrames = 600;
constexpr double kSettlingSeconds = 3;

// Callers name Screen themselves: a lambda converts to the function pointer only when the type
// need not be deduced from it.
template <class Screen>
Screen* waitFor(desktop::Session& session, Screen* (*instance)())
{
    // Bounded, so that a screen that does not come ends in null and not in an endless loop.
    for (int i = 0; i < kMostLoadingFrames && !instance(); ++i)
        session.step();
    session.wait(kSettlingSeconds);
    // Asked again, since the instance may have changed or gone during the settling.
    return instance();
}

void buildEverything()
{
    // Changes the saved data only, so openWholeFarm() calls it before it creates the farm layer.
    CGameData* data = CGameData::data();
    data->saveRoot.setInt("level", 150);
    data->setVilleIsOpened(true);
    CFarmBuildSystem* builds = CFarmBuildSystem::config();
    for (const Record& row : CDataConfig::config()->getFarmObjectArray()) {
        const int category = row.getInt("Category");
        if (category == kFarmCategorySlotMachine || category == kFarmCategoryMachine)
            builds->setFarmBuildingStatusWithFarmBuildingFID(row.getInt("Type"), kBuildingStatusOpen);
    }
}

} // namespace

CLobbyLayer* openLobby(desktop::Session& session)
{
    session.wait(5);
    CGameConfig::setIsCloseGameGuide(true);
    CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    return waitFor<CLobbyLayer>(session, [] { return CLobbyLayer::getInstance(); });
}

CGameLayer* openSlotMachine(desktop::Session& session, int fid)
{
    // The start of the game switches to its first screen; the slot machine comes after.
    session.wait(5);
    CGameData* data = CGameData::data();
    data->addCoins(1000000000);
    data->setSlotMachineWithFID(fid);
    CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
    return waitFor<CGameLayer>(session, [] { return CGameLayer::getInstance(); });
}

CFarmMap* openWholeFarm(desktop::Session& session)
{
    CGameConfig::setIsCloseGameGuide(true);
    buildEverything();
    director().replaceScene(Scene::create(CFarmLayer::create("normal")));
    CFarmMap* map = waitFor<CFarmMap>(session, [] { return CFarmMap::getInstance(); });
    if (map) {
        CFarmScrollMap* view = map->getScrollMap();
        // A least zoom of 0.5 gives 0.6.
        view->setZoomScale(view->getMinZoomScale() * 1.2f);
    }
    return map;
}

void drawUntilTheCurtainOpens(desktop::Session& session, GlWindow& window)
{
    // With no running scene the curtain counts as gone.
    const auto curtainIsUp = [] {
        const Scene* scene = director().getRunningScene();
        return scene && std::ranges::any_of(scene->getChildren(), [](const Ref<Node>& child) {
                   return dynamic_cast<const CLoadingLayer*>(child.get()) != nullptr;
               });
    };
    window.drawFrame();
    // Gives up without a word after the last frame, so a caller cannot tell that the curtain is
    // still there.
    for (int frame = 0; frame < kMostLoadingFrames && curtainIsUp(); ++frame) {
        director().step();
        session.endFrame();
        window.drawFrame();
    }
}

void panFarm(CFarmMap& map)
{
    constexpr float kStep = 6;
    // Kept between calls, as each call is a single step.
    static float direction = 1;
    CFarmScrollMap* view = map.getScrollMap();
    const Vec2 offset = view->getContentOffset();
    view->setContentOffset(offset + Vec2{-kStep * direction, -kStep * direction * 0.5f});
    // The offset stays the same only when neither axis could move. At one edge the pan therefore
    // slides on along the other axis, and it turns in the corner: from steps of (-6, -3) to (6,
    // 3).
    if (view->getContentOffset() == offset)
        direction = -direction;
}
