/*
 * Times whole director frames over a grid of sprites cut from a single texture, once with moving
 * sprites and once with idle ones. Building the field installs its scene and runs a first frame,
 * measuring repeats that frame under the allocation counter, and destroying the field puts an
 * empty scene in its place. Both cases share the director, so a field must be gone before the next
 * is built.
 */
#include "bench/AllocationCount.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kColumns = 50;
constexpr int kFramesInSheet = 16;
constexpr int kFrameSide = 32;

/// A running scene full of sprites from one sheet, each of which runs what `makeAction` answers.
class SpriteField {
public:
    explicit SpriteField(const std::function<Action*()>& makeAction)
    {
        Texture* sheet = create<Texture>(Image({.width = kFramesInSheet * kFrameSide, .height = kFrameSide}));
        Scene* scene = Scene::create();
        for (int i = 0; i < kSprites; ++i) {
            // The column in the sheet wraps after 16 frames: sprite 17 takes frame 1, whose rect
            // starts at x = 32.
            const Rect rect{{static_cast<float>(i % kFramesInSheet * kFrameSide), 0}, {kFrameSide, kFrameSide}};
            Sprite* sprite = Sprite::create(create<SpriteFrame>(sheet, FrameLayout{.rect = rect}));
            // Both index terms are integer arithmetic before the float factor: sprite 51 is column
            // 1, row 1, at (18, 14).
            sprite->setPosition(i % kColumns * 18.0f, i / kColumns * 14.0f);
            sprite->runAction(makeAction());
            scene->addChild(sprite);
        }
        director().replaceScene(scene);
        // What the first frame allocates falls here, outside the count that measure() keeps.
        runFrame();
    }

    ~SpriteField()
    {
        director().replaceScene(Scene::create());
        director().step();
    }

    /// Fails the benchmark unless the field is one draw call and its frames allocate nothing.
    void measure(benchmark::State& state)
    {
        size_t allocations = 0;
        for (auto _ : state) {
            const size_t before = bench::countAllocations();
            runFrame();
            allocations += bench::countAllocations() - before;
        }
        state.counters["draw_calls"] = m_list.getDrawCallCount();
        state.counters["quads"] = static_cast<double>(m_list.getQuads().size());
        state.counters["allocations"] = static_cast<double>(allocations);
        // The draw calls are those of the last frame, as each frame resets the list, while the
        // allocations are summed over all timed frames.
        if (m_list.getDrawCallCount() != 1 || allocations != 0)
            state.SkipWithError("a frame must take one draw call and allocate nothing");
    }

private:
    void runFrame()
    {
        director().step();
        m_list.reset(director().getWindowSize());
        director().draw(m_list);
    }

    DrawList m_list{{}};
};

/// Updating and listing; the budget is 0.3 ms a frame.
void movingSprites(benchmark::State& state)
{
    SpriteField([] {
        using namespace action;
        // The two moves cancel out, so the sprites return every 2 s and the field doesn't drift
        // however many frames are run.
        return repeatForever(sequence(moveBy(1, {40, 20}), moveBy(1, {-40, -20})));
    }).measure(state);
}

void stillSprites(benchmark::State& state)
{
    SpriteField([] { return nullptr; }).measure(state);
}

} // namespace

BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(stillSprites)->Unit(benchmark::kMillisecond);
