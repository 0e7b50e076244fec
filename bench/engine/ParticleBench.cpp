/*
 * Times one particle system through update, list reset and visit, with no scene or director
 * involved. The system is first run until its particle count levels off, so the timed loop sees a
 * steady load. Each timed frame is bracketed by two readings of the allocation counter, and the
 * run fails on any allocation or on a last frame of other than one draw call.
 */
#include "bench/AllocationCount.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// Updating and listing 500 tumbling coins, which is more than the largest win throws.
void coinFountain(benchmark::State& state)
{
    const ParticleEmitter coins{.pictures = {create<SpriteFrame>(create<Texture>(Image({.width = 8, .height = 8})))},
                                .colors = {kWhite},
                                .rate = 250,
                                .life = {2, 2},
                                .angle = {60, 120},
                                .speed = {300, 500},
                                .gravity = {0, -400},
                                .size = {40, 60},
                                .growth = {1, 1},
                                .spin = {-90, 90},
                                .tumble = {1, 2},
                                .opacity = {1, 1}};
    const auto system = makeRef<ParticleSystem>(ParticleEffect{ParticleSystem::kEndless, {coins}});
    system->setPosition(568, 300);
    DrawList list({});
    const auto runFrame = [&] {
        system->update(1 / 60.0f);
        list.reset({1136, 640});
        system->visit(list, {});
    };
    // 180 steps of 1/60 s make 3 s, longer than the 2 s each coin lives, so births at 250 a second
    // are matched by deaths at about 500 coins.
    for (int i = 0; i < 180; ++i)
        runFrame();

    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = bench::countAllocations();
        runFrame();
        allocations += bench::countAllocations() - before;
    }
    state.counters["quads"] = static_cast<double>(list.getQuads().size());
    if (list.getDrawCallCount() != 1 || allocations != 0)
        state.SkipWithError("a frame must take one draw call and allocate nothing");
}
BENCHMARK(coinFountain)->Unit(benchmark::kMicrosecond);

} // namespace
