// Frames in play while the game loads or saves. The budget: no frame over 16 ms for what the game does in it, which is
// the whole frame less the drawing of its pictures: updates, the host's work, the draw list, decoding and uploading
// pictures. The drawing is timed by playing the frame's GL calls again without their uploads.

#include "bench/GlWindow.h"
#include "bench/Screens.h"
#include "bench/StartedGame.h"
#include "casino/lobby/CLobbyLayer.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/render/gl/recording/Recording.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "farm/scene/CFarmLayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace engine;
namespace recording = engine::gl::recording;

namespace {

constexpr double kBudgetMs = 16;
constexpr double kSettlingSeconds = 1;
constexpr int kMostFrames = 900;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Frames {
    std::vector<double> game;    ///< The whole frame less its drawing.
    std::vector<double> drawing; ///< The driver's.
    double slowestBehindCurtain = 0;

    /// One frame of the game's window.
    void run(desktop::Session& session, GlWindow& window)
    {
        recording::start();
        const Clock::time_point start = Clock::now();
        director().step();
        session.endFrame();
        window.drawFrame();
        const double whole = millisecondsSince(start);
        recording::stop();

        const Clock::time_point drawingStart = Clock::now();
        recording::replayDrawing();
        GlWindow::finish();
        drawing.push_back(millisecondsSince(drawingStart));
        game.push_back(std::max(0.0, whole - drawing.back()));
        if (behindCurtain)
            slowestBehindCurtain = std::max(slowestBehindCurtain, game.back());
    }

    /// Whether the loading screen's curtain hides the screens.
    bool behindCurtain = false;

    void report(benchmark::State& state) const
    {
        const double slowest = std::ranges::max(game);
        state.counters["frames"] = static_cast<double>(game.size());
        state.counters["slowest_ms"] = slowest;
        const auto overBudget = std::ranges::count_if(game, [](double ms) { return ms > kBudgetMs; });
        state.counters["over_16ms"] = static_cast<double>(overBudget);
        state.counters["slowest_behind_curtain_ms"] = slowestBehindCurtain;
        state.counters["slowest_drawing_ms"] = std::ranges::max(drawing);
        if (slowest > kBudgetMs)
            state.SkipWithError(
                fmt::format("over budget: a frame took {:.1f} ms, at most 16; {} of {} frames over; the "
                            "slowest behind the closed curtain took {:.1f} ms",
                            slowest, overBudget, game.size(), slowestBehindCurtain)
                    .c_str());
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
    Frames frames;
    for (auto _ : state) {
        CGameData::saveGameData();
        frames.run(session, *window);
        Frames between;
        for (int frame = 1; frame < kFramesBetweenSaves; ++frame)
            between.run(session, *window);
    }
    frames.report(state);
}

} // namespace

BENCHMARK(loadingFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(savingFrames)->Iterations(100)->Unit(benchmark::kMillisecond);
