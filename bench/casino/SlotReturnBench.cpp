// A million spins on every machine. The counters are what matters here; see docs/economy.md.

#include "bench/StartedGame.h"
#include "bench/casino/SlotSimulator.h"
#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "engine/base/Random.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr int kMachines = 17;
constexpr int kSpins = 1'000'000;
// In percent of the chips staked, both ends included.
constexpr double kLowestReturn = 88;
constexpr double kHighestReturn = 97;

// Nothing staked gives 0 / 0, which is not a number and fails both comparisons of the bounds. 940
// won of 1000 staked gives 94.
double percent(int64_t part, int64_t whole) { return 100 * static_cast<double>(part) / static_cast<double>(whole); }

void SlotReturn(benchmark::State& state)
{
    const int fid = static_cast<int>(state.range(0));
    startedGame();
    // A seed for each machine, so that its result does not depend on which machines ran before it.
    engine::Random::fixSeed(fid);
    CGameData::data()->setSlotMachineWithFID(fid);

    // Made after the machine is set, because it takes the machine and the bet once, here.
    SlotSimulator simulator(*CGameData::data()->getSlotMachine());
    // An iteration is one paid spin with the free spins it leads to, so the time shown covers
    // those as well.
    for (auto _ : state)
        simulator.playPaidSpin();

    const SlotSimulator::Tally& tally = simulator.tally();
    const double payback = percent(tally.won, tally.staked);
    // Written so that a return that is not a number is out of bounds too.
    const bool withinBounds = payback >= kLowestReturn && payback <= kHighestReturn;
    state.SetLabel(CDataConfig::config()->getMachineNameWithFID(fid));
    state.counters["return%"] = payback;
    state.counters["from_lines%"] = percent(tally.wonOnLines, tally.staked);
    state.counters["from_cascades%"] = percent(tally.wonInCascades, tally.staked);
    state.counters["from_free%"] = percent(tally.wonInFreeSpins, tally.staked);
    state.counters["hit%"] = percent(tally.hits, tally.paidSpins);
    state.counters["longest_cascade"] = tally.longestCascade;

    // Checked first: a cascade that was cut off makes the return meaningless.
    if (tally.longestCascade >= SlotSimulator::kEndlessCascade)
        state.SkipWithError("a cascade did not end");
    else if (!withinBounds)
        state.SkipWithError(fmt::format("returns {:.1f} %", payback).c_str());
}
// Both ends of the range are included. The fixed count keeps the library from choosing one by
// time.
BENCHMARK(SlotReturn)->DenseRange(1, kMachines)->Iterations(kSpins);

} // namespace
