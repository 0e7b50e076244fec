// Frames in play while the game loads or saves: no frame over 16 ms for what the game does in it, less the drawing of
// its pictures.

#include "bench/GameFrames.h"
#include "bench/Screens.h"
#include "bench/StartedGame.h"
#include "casino/lobby/CLobbyLayer.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "farm/scene/CFarmLayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr double kSettlingSeconds = 1;
constexpr int kMostFrames = 900;

struct Frames : GameFrames {
    double slowestBehindCurtain = 0;

    /// Whether the loading screen's curtain hides the screens.
    bool behindCurtain = false;

    void run(desktop::Session& session, GlWindow& window)
    {
        const double ms = GameFrames::run(session, window);
        if (behindCurtain)
            slowestBehindCurtain = std::max(slowestBehindCurtain, ms);
    }

    void report(benchmark::State& state) const
    {
        state.counters["slowest_behind_curtain_ms"] = slowestBehindCurtain;
        GameFrames::report(state,
                           fmt::format("; the slowest behind the closed curtain took {:.1f} ms", slowestBehindCurtain));
    }
};

/// The old screen has gone behind the closed curtain, and the new one is not there yet.
bool curtainIsClosed()
{
    const Scene* scene = director().getRunningScene();
    return scene && !scene->getChildren().empty() &&
           std::ranges::all_of(scene->getChildren(), [](const Ref<Node>& child) {
               return dynamic_cast<const CLoadingLayer*>(child.get()) != nullptr;
           });
}

bool curtainIsUp()
{
    const Scene* scene = director().getRunningScene();
    return scene && std::ranges::any_of(scene->getChildren(), [](const Ref<Node>& child) {
               return dynamic_cast<const CLoadingLayer*>(child.get()) != nullptr;
           });
}

/// Through the loading screen to the screen of that type, until its curtain has opened and a second has passed.
template <class Screen>
void enter(desktop::Session& session, GlWindow& window, Frames& frames, int sceneType, Screen* (*instance)())
{
    CLoadingLayer::showWithNexSceneType(sceneType);
    int settling = static_cast<int>(kSettlingSeconds / director().getAnimationInterval());
    for (int frame = 0; frame < kMostFrames && settling > 0; ++frame) {
        frames.behindCurtain = curtainIsClosed();
        frames.run(session, window);
        const Screen* screen = instance();
        if (screen && screen->getParent() == director().getRunningScene() && !curtainIsUp())
            --settling;
    }
}

/// From the lobby to the first slot machine, back to the lobby, to the farm and to the lobby again.
void loadingFrames(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    GlWindow* window = GlWindow::open();
    if (!window)
        return state.SkipWithError("there is no OpenGL");
    if (!openLobby(session))
        return state.SkipWithError("the lobby did not open");

    drawUntilTheCurtainOpens(session, *window);
    Frames frames;
    for (auto _ : state) {
        CGameData::data()->setSlotMachineWithFID(1);
        enter<CGameLayer>(session, *window, frames, kNextSceneSlotMachine, [] { return CGameLayer::getInstance(); });
        enter<CLobbyLayer>(session, *window, frames, kNextSceneLobby, [] { return CLobbyLayer::getInstance(); });
        enter<CFarmLayer>(session, *window, frames, kNextSceneFarm, [] { return CFarmLayer::getInstance(); });
        enter<CLobbyLayer>(session, *window, frames, kNextSceneLobby, [] { return CLobbyLayer::getInstance(); });
    }
    frames.report(state);
}

/// A player who has played for long, whose game is saved every tenth frame, as after each spin and sale.
void savingFrames(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    GlWindow* window = GlWindow::open();
    if (!window)
        return state.SkipWithError("there is no OpenGL");
    const std::optional<std::string> late = readFile(PLOWREEL_TEST_SAVES "/late.json");
    if (!late)
        return state.SkipWithError("the late save is missing");
    session.replaceSave(*late);
    if (!openLobby(session))
        return state.SkipWithError("the lobby did not open");

    constexpr int kFramesBetweenSaves = 10;
    // The screen's pictures go to the driver first.
    window->drawFrame();
    GameFrames frames;
    for (auto _ : state) {
        CGameData::saveGameData();
        frames.run(session, *window);
        GameFrames between;
        for (int frame = 1; frame < kFramesBetweenSaves; ++frame)
            between.run(session, *window);
    }
    frames.report(state);
}

} // namespace

BENCHMARK(loadingFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(savingFrames)->Iterations(100)->Unit(benchmark::kMillisecond);
