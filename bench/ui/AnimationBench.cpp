/*
 * Times director frames over a grid of nodes that play one and the same animation. The game is
 * started first, then the first workload whose file exists is chosen, and the scene goes to the
 * director only once every node is found to be playing.
 */
#include "bench/StartedGame.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kNodes = 200;
constexpr int kColumns = 20;

struct Workload {
    std::string_view file;
    std::string_view animation;
};

/// The winning symbols of the first slot machine, or while the game has no slot machine, the mini-game curtain.
constexpr Workload kWorkloads[] = {{"room_1_item_1.ani", "Animation_play"}, {"ani_guochanggame_1.ani", "Animation0"}};

/// Updating and listing 200 playing animations; the budget is 0.3 ms a frame.
void playingAnimations(benchmark::State& state)
{
    startedGame();
    const auto workload = std::ranges::find_if(kWorkloads, [](const Workload& w) { return files().exists(w.file); });
    if (workload == std::end(kWorkloads))
        return state.SkipWithError("no animation to play");
    // The label names the file that was played, since times from different workloads can't be
    // compared.
    state.SetLabel(std::string(workload->file));

    Scene* scene = Scene::create();
    for (int i = 0; i < kNodes; ++i) {
        // Twenty nodes to a row: node 21 is column 1, row 1, at (50, 60).
        const Vec2 position{static_cast<float>(i % kColumns * 50), static_cast<float>(i / kColumns * 60)};
        if (!GameUtils::playAnimWithFile(workload->file, workload->animation, scene, 0, position, true)
                 ->isPlayingAnimation())
            return state.SkipWithError("the animation does not play");
    }
    // An early return above leaves the director's running scene as it was.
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
