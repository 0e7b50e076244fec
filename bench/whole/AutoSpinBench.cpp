// The driver on a slot machine in automatic spins: game seconds played for each second of the wall clock, at least
// 200.

#include "bench/Screens.h"
#include "bench/StartedGame.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace engine;

namespace {

constexpr double kLeastSpeed = 200;
constexpr int kSpins = 1000000;

void autoSpins(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    // A player far beyond the first levels, whose spins seldom stop at a new one.
    if (const std::optional<std::string> late = engine::readFile(PLOWREEL_TEST_SAVES "/late.json"))
        session.replaceSave(*late);
    CGameConfig::setIsCloseGameGuide(true);
    CGameLayer* screen = openSlotMachine(session, 1);
    if (!screen)
        return state.SkipWithError("the slot screen did not open");
    const int spinsBefore = CGameData::data()->getTotalSpin();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Free spins end the automatic ones, and the player starts them again.
        if (!screen->isAutoSpin() && screen->getSpinState() == CSlotScreen::kSpinIdle)
            screen->onSelectAutoSpinWithNum(kSpins);
        session.step();
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double gameSeconds = static_cast<double>(state.iterations()) * director().getAnimationInterval();
    const double speed = gameSeconds / wallSeconds;
    state.counters["speed"] = speed;
    state.counters["spins_a_minute"] =
        (CGameData::data()->getTotalSpin() - spinsBefore) * 60 / std::max(gameSeconds, 1.0);
    state.counters["spins"] = static_cast<double>(CGameData::data()->getTotalSpin() - spinsBefore);
    if (CGameData::data()->getTotalSpin() == spinsBefore)
        return state.SkipWithError("the reels never turned");
    if (speed < kLeastSpeed)
        state.SkipWithError(fmt::format("too slow: {:.0f} times real time, at least 200", speed).c_str());
}

} // namespace

BENCHMARK(autoSpins)->Iterations(6000)->Unit(benchmark::kMillisecond);
