#include "bench/StartedGame.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kNodes = 200;
constexpr int kColumns = 20;

/// Updating and listing winning symbols of the first slot machine; the budget is 0.3 ms a frame.
void playingAnimations(benchmark::State& state)
{
    startedGame();
    Scene* scene = Scene::create();
    for (int i = 0; i < kNodes; ++i) {
        const Vec2 position{static_cast<float>(i % kColumns * 50), static_cast<float>(i / kColumns * 60)};
        if (!GameUtils::playAnimWithFile("room_1_item_1.ani", "Animation_play", scene, 0, position, true)
                 ->isPlayingAnimation())
            return state.SkipWithError("the animation does not play");
    }
    director().replaceScene(scene);

    DrawList list(director().getWindowSize());
    for (auto _ : state) {
        director().step();
        list.reset(director().getWindowSize());
        director().draw(list);
    }
    state.counters["quads"] = static_cast<double>(list.getQuads().size());
}

} // namespace

BENCHMARK(playingAnimations)->Unit(benchmark::kMillisecond);
