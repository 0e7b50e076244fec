// Whole frames of the game drawn with OpenGL, against the same frames' GL calls played again alone: what the game
// adds to a frame over what the driver spends on drawing it. The budget: the whole frame takes at most 1.25 times as
// long as its calls alone, and at most 16.7 ms, a frame of 60 a second, both by the median frame.

#include "bench/GlWindow.h"
#include "bench/Screens.h"
#include "bench/StartedGame.h"
#include "casino/slots/CGameLayer.h"
#include "engine/render/gl/recording/Recording.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace engine;
namespace recording = engine::gl::recording;

namespace {

constexpr double kMostRatio = 1.25;
constexpr double kMostFrameMs = 1000.0 / 60;
/// Frames that make or drop textures are left out: loading is measured on its own.
constexpr int kMostLeftOut = 10;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time of all the process's threads, the driver's among them: the work, whatever else the machine does.
double processMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double percentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

std::vector<uint8_t> readFrame()
{
    const Size frame = director().getFrameSize();
    const auto width = static_cast<GLsizei>(frame.width);
    const auto height = static_cast<GLsizei>(frame.height);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

/// Whether a frame's calls, played again, draw the same picture as the frame did: else the times compare nothing.
bool replayDrawsTheSame(desktop::Session& session, GlWindow& window)
{
    recording::start();
    director().step();
    session.endFrame();
    window.drawFrame();
    const bool replayable = recording::stop();
    const std::vector<uint8_t> drawn = readFrame();
    if (!replayable)
        return true;
    recording::replay();
    return readFrame() == drawn;
}

/// Each frame as the game's window makes it, with `beforeFrame` first as the player's input; then its GL calls again.
void measureFrames(benchmark::State& state, desktop::Session& session, const std::function<void()>& beforeFrame)
{
    GlWindow* window = GlWindow::open();
    if (!window)
        return state.SkipWithError("there is no OpenGL");
    // The first frames put the screen's textures on the card.
    drawUntilTheCurtainOpens(session, *window);
    if (!replayDrawsTheSame(session, *window))
        return state.SkipWithError("the recorded GL calls draw another picture");

    std::vector<double> whole;
    std::vector<double> replayed;
    std::vector<double> wholeWork;
    std::vector<double> replayedWork;
    int leftOut = 0;
    for (auto _ : state) {
        beforeFrame();
        recording::start();
        const double startWork = processMilliseconds();
        const Clock::time_point start = Clock::now();
        director().step();
        session.endFrame();
        window->drawFrame();
        const double spent = millisecondsSince(start);
        const double work = processMilliseconds() - startWork;
        if (!recording::stop()) {
            ++leftOut;
            continue;
        }
        const double replayStartWork = processMilliseconds();
        const Clock::time_point replayStart = Clock::now();
        recording::replay();
        glFinish();
        replayed.push_back(millisecondsSince(replayStart));
        replayedWork.push_back(processMilliseconds() - replayStartWork);
        whole.push_back(spent);
        wholeWork.push_back(work);
    }
    if (whole.empty() || leftOut > kMostLeftOut)
        return state.SkipWithError(
            fmt::format("{} frames of {} made or dropped textures", leftOut, state.iterations()).c_str());

    const double ratio = median(whole) / median(replayed);
    state.counters["frame_ms"] = median(whole);
    state.counters["frame_p99_ms"] = percentile99(whole);
    state.counters["gl_ms"] = median(replayed);
    state.counters["ratio"] = ratio;
    state.counters["frame_work_ms"] = median(wholeWork);
    state.counters["gl_work_ms"] = median(replayedWork);
    state.counters["work_ratio"] = median(wholeWork) / median(replayedWork);
    state.counters["gl_calls"] = static_cast<double>(recording::callCount());
    state.counters["draw_calls"] = window->list.getDrawCallCount();
    state.counters["left_out"] = leftOut;
    if (ratio > kMostRatio || median(whole) > kMostFrameMs)
        state.SkipWithError(
            fmt::format("over budget: the frame took {:.2f} ms, {:.2f} times its GL calls alone; at most "
                        "1.25 times and 16.7 ms",
                        median(whole), ratio)
                .c_str());
}

void lobbyFrame(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    if (!openLobby(session))
        return state.SkipWithError("the lobby did not open");
    measureFrames(state, session, [] {});
}

void slotFrame(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    CGameLayer* screen = openSlotMachine(session, 1);
    if (!screen)
        return state.SkipWithError("the slot screen did not open");
    measureFrames(state, session, [screen] {
        if (screen->getSpinState() == CSlotScreen::kSpinIdle && !screen->getSpinTable()->isSpinning())
            screen->onSpin();
    });
}

void farmFrame(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    CFarmMap* map = openWholeFarm(session);
    if (!map)
        return state.SkipWithError("the farm did not open");
    measureFrames(state, session, [map] { panFarm(*map); });
}

} // namespace

BENCHMARK(lobbyFrame)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(slotFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(farmFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
