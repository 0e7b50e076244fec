/*
 * Measures frames of a slot screen while its reels turn. Each iteration starts a spin if the last
 * one is over, then times the director's step and the listing of the scene. Only frames with
 * turning reels are kept, and their 99th percentile and highest draw call count are held against
 * the budget. Nothing is drawn with GL.
 */
#include "bench/Screens.h"
#include "bench/StartedGame.h"
#include "casino/slots/CGameLayer.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace {

constexpr double kBudgetMs = 0.5;
constexpr int kDrawCallBudget = 30;

/// The slot screen of the first machine while its reels turn: update and draw list of a frame. The budget is 30 draw
/// calls, and 99 % of the frames within 0.5 ms.
void spinning(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    CGameLayer* screen = openSlotMachine(session, 1);
    if (!screen)
        return state.SkipWithError("the slot screen did not open");

    DrawList list(director().getWindowSize());
    std::vector<double> frameMs;
    int drawCalls = 0;
    for (auto _ : state) {
        // Before the clock starts, so the cost of onSpin() itself is not in the frame.
        if (screen->getSpinState() == CSlotScreen::kSpinIdle && !screen->getSpinTable()->isSpinning())
            screen->onSpin();
        const auto start = std::chrono::steady_clock::now();
        director().step();
        list.reset(director().getWindowSize());
        director().draw(list);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // Outside the measured time, but needed in each iteration to complete the session's frame.
        session.endFrame();
        // Asked after the step, so a frame in which the reels come to rest is left out.
        if (screen->getSpinTable()->isSpinning()) {
            frameMs.push_back(spent.count());
            drawCalls = std::max(drawCalls, list.getDrawCallCount());
        }
    }
    // With no frames, size() - 1 below would wrap round and the index would be out of range.
    if (frameMs.empty())
        return state.SkipWithError("the reels never turned");
    std::ranges::sort(frameMs);
    // Of 2000 sorted frames this takes number 1980, counted from 0, which leaves 19 behind it.
    const double p99 = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    state.counters["draw_calls"] = drawCalls;
    state.counters["p99_ms"] = p99;
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    if (drawCalls > kDrawCallBudget || p99 > kBudgetMs)
        state.SkipWithError("over the budget of 30 draw calls and 0.5 ms for 99 % of frames");
}

} // namespace

// Counts all frames, also those between spins, so fewer than 3000 may be kept.
BENCHMARK(spinning)->Iterations(3000)->Unit(benchmark::kMillisecond);
