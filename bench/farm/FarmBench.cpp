// The home farm with every building open, zoomed out and scrolling. The budget: at most 40 draw calls, and 99 % of
// frames within 1 ms for updating the scene and listing what it draws.

#include "bench/Screens.h"
#include "bench/StartedGame.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "farm/map/CFarmMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace {

constexpr int kMostDrawCalls = 40;
constexpr double kFrameBudgetMs = 1.0;
constexpr double kShareWithinBudget = 0.99;

void farm(benchmark::State& state)
{
    CFarmMap* map = openWholeFarm(startedGame());
    if (!map)
        return state.SkipWithError("the farm did not open");

    // One list serves all the frames and is reset for each, so its quad count below is that of the
    // last frame, while the draw calls keep the worst frame.
    DrawList list(director().getWindowSize());
    std::vector<double> frames;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        panFarm(*map);
        director().step();
        list.reset(director().getWindowSize());
        director().draw(list);
        // The clock is read before push_back stores the value, so growth of the vector doesn't
        // count in the frame's own time.
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostDrawCalls = std::max(mostDrawCalls, list.getDrawCallCount());
    }
    std::ranges::sort(frames);
    // With 2000 frames the index is 1999 * 0.99 = 1979.01, cut to 1979, which leaves 20 slower
    // frames above it.
    const double p99 = frames[static_cast<size_t>(static_cast<double>(frames.size() - 1) * kShareWithinBudget)];
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["quads"] = static_cast<double>(list.getQuads().size());
    state.counters["p99_ms"] = p99;
    state.counters["objects"] = static_cast<double>(map->getAllObjects().size());
    if (mostDrawCalls > kMostDrawCalls || p99 > kFrameBudgetMs)
        state.SkipWithError("over budget: at most 40 draw calls and 1 ms for 99 % of frames");
}

} // namespace

// The fixed count keeps the percentile's sample the same size from run to run, and never empty.
BENCHMARK(farm)->Unit(benchmark::kMillisecond)->Iterations(2000);
