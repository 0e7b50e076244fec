// The home farm with every building open, zoomed out and scrolling. The budget: at most 40 draw calls, and 99 % of
// frames within 1 ms for updating the scene and listing what it draws.

#include "bench/StartedGame.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/scene/CFarmLayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace {

constexpr int kMostDrawCalls = 40;
constexpr double kFrameBudgetMs = 1.0;
constexpr double kShareWithinBudget = 0.99;
/// Points a frame: a slow pan that crosses the map in a few seconds, back and forth.
constexpr float kPanStep = 6;

void buildEverything()
{
    CGameData* data = CGameData::data();
    data->saveRoot.setInt("level", 150);
    data->setVilleIsOpened(true);
    CFarmBuildSystem* builds = CFarmBuildSystem::config();
    for (const Record& row : CDataConfig::config()->getFarmObjectArray()) {
        const int category = row.getInt("Category");
        if (category == kFarmCategorySlotMachine || category == kFarmCategoryMachine)
            builds->setFarmBuildingStatusWithFarmBuildingFID(row.getInt("Type"), kBuildingStatusOpen);
    }
}

void farm(benchmark::State& state)
{
    startedGame();
    CGameConfig::setIsCloseGameGuide(true);
    buildEverything();
    director().replaceScene(Scene::create(CFarmLayer::create("normal")));
    for (int i = 0; i < 90; ++i)
        director().step();
    CFarmMap* map = CFarmMap::getInstance();
    if (!map)
        return state.SkipWithError("the farm did not open");
    CFarmScrollMap* view = map->getScrollMap();
    view->setZoomScale(view->getMinZoomScale() * 1.2f);

    DrawList list(director().getWindowSize());
    std::vector<double> frames;
    int mostDrawCalls = 0;
    float direction = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Vec2 offset = view->getContentOffset();
        view->setContentOffset(offset + Vec2{-kPanStep * direction, -kPanStep * direction * 0.5f});
        if (view->getContentOffset() == offset)
            direction = -direction;
        director().step();
        list.reset(director().getWindowSize());
        director().draw(list);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostDrawCalls = std::max(mostDrawCalls, list.getDrawCallCount());
    }
    std::ranges::sort(frames);
    const double p99 = frames[static_cast<size_t>(static_cast<double>(frames.size() - 1) * kShareWithinBudget)];
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["quads"] = static_cast<double>(list.getQuads().size());
    state.counters["p99_ms"] = p99;
    state.counters["objects"] = static_cast<double>(map->getAllObjects().size());
    if (mostDrawCalls > kMostDrawCalls || p99 > kFrameBudgetMs)
        state.SkipWithError("over budget: at most 40 draw calls and 1 ms for 99 % of frames");
}

} // namespace

BENCHMARK(farm)->Unit(benchmark::kMillisecond)->Iterations(2000);
