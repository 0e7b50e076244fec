// The game's document of a player who has played for long, written out as the text that is stored: at most 1 ms,
// by the median write.

#include "bench/StartedGame.h"
#include "core/CGameData.h"
#include "engine/resources/Files.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr double kBudgetMs = 1;

void writeLateSave(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    const std::optional<std::string> late = engine::readFile(PLOWREEL_TEST_SAVES "/late.json");
    if (!late)
        return state.SkipWithError("the late save is missing");
    session.replaceSave(*late);
    session.step();

    std::vector<double> writes;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::string text = CGameData::data()->getSaveString();
        writes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    std::ranges::sort(writes);
    const double median = writes[writes.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["bytes"] = static_cast<double>(bytes);
    if (median > kBudgetMs)
        state.SkipWithError(fmt::format("over budget: {:.3f} ms, at most 1", median).c_str());
}

} // namespace

BENCHMARK(writeLateSave)->Iterations(500)->Unit(benchmark::kMicrosecond);
