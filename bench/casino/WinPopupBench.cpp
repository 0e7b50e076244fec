// The first slot machine with a big-win popup over it, frame after frame: the budget is 30 draw calls, and 0.5 ms
// for update and draw list in 99 frames of 100.

#include "bench/StartedGame.h"
#include "casino/popups/CWinLayer.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameData.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace {

constexpr int kMostDrawCalls = 30;
constexpr double kFrameBudgetMs = 0.5;
constexpr double kShareWithinBudget = 0.99;

void underABigWin(benchmark::State& state)
{
    startedGame();
    // A screen left from before would take the machine's sheet with it when it goes, so it goes first.
    director().replaceScene(Scene::create());
    director().step();
    CGameData::data()->setSlotMachineWithFID(1);
    CGameLayer* screen = CGameLayer::createLayer();
    director().replaceScene(Scene::create(screen));
    director().step();

    Weak<CWinLayer> popup;
    std::vector<double> frames;
    DrawList list(director().getWindowSize());
    int mostCalls = 0;
    for (auto _ : state) {
        // A popup lasts six seconds; a new one follows at once, and the reels keep turning below.
        if (!popup || !popup->getParent())
            popup = CWinLayer::showWinLayerWithType(CWinLayer::kTypeMega, 12'345'678, nullptr);
        screen->onSpin();
        const auto start = std::chrono::steady_clock::now();
        director().step();
        list.reset(director().getWindowSize());
        director().draw(list);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostCalls = std::max(mostCalls, list.getDrawCallCount());
    }

    std::ranges::sort(frames);
    const double p99 = frames[static_cast<size_t>(kShareWithinBudget * static_cast<double>(frames.size() - 1))];
    state.counters["p99_ms"] = p99;
    state.counters["draw_calls"] = mostCalls;
    if (mostCalls > kMostDrawCalls)
        state.SkipWithError(fmt::format("{} draw calls", mostCalls).c_str());
    else if (p99 > kFrameBudgetMs)
        state.SkipWithError(fmt::format("99 % of frames within {:.2f} ms, {} draw calls", p99, mostCalls).c_str());
}

} // namespace

BENCHMARK(underABigWin)->Iterations(1200)->Unit(benchmark::kMillisecond);
