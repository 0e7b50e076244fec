// Building the scenes of the game, each for the first time, as the player first opens it: every scene file, and every
// screen (the lobby, each slot machine, the farm and the town) with all that it reads. A machine whose art the host
// serves apart is built once that art has come, as in play, and a resource that a screen asks for and lacks fails the
// run. The budget: the slowest within 50 ms. A busy machine stretches the wall clock; the building thread's own
// processor time is given beside it.

#include "bench/StartedGame.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/loading/Screens.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kBudgetMs = 50;
constexpr int kMostDownloadFrames = 600;

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Slowest {
    std::string name;
    double ms = 0;
    double threadMs = 0; ///< The slowest one's.

    void time(const std::string& what, const std::function<Ref<Node>()>& build)
    {
        const double startWork = threadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        const Ref<Node> built = build();
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double spent = threadMilliseconds() - startWork;
        if (wall > ms) {
            ms = wall;
            threadMs = spent;
            name = what;
        }
        ++count;
    }

    void report(benchmark::State& state) const
    {
        state.counters["slowest_ms"] = ms;
        state.counters["slowest_thread_ms"] = threadMs;
        state.counters["scenes"] = count;
        state.SetLabel(name);
        if (const int missing = diagnostics::badResourceCount() - badResourcesBefore; missing > 0)
            state.SkipWithError(fmt::format("{} resources were missing or unreadable", missing).c_str());
        else if (ms > kBudgetMs)
            state.SkipWithError(fmt::format("over budget: {} took {:.1f} ms, at most 50", name, ms).c_str());
    }

    int count = 0;
    /// A scene that asks for what the resources lack is built faster than the one the player sees.
    int badResourcesBefore = diagnostics::badResourceCount();
};

/// Leaves the running screen, so that what it held goes, and the next is built from nothing.
void clearStage()
{
    director().replaceScene(Scene::create());
    director().step();
}

/// Fetches the art of each machine that the host serves apart, as the lobby does before such a machine can be played.
void downloadMachineArt(desktop::Session& session)
{
    const CDataConfig* tables = CDataConfig::config();
    for (int fid = 1; tables->checkHasMachineDataWithFID(fid); ++fid) {
        if (!tables->getMachineRemoteWithFID(fid))
            continue;
        CGameConfig::startDownloadWithFile(tables->getMachineRemoteFileIDWithFID(fid));
        const std::string art = fmt::format("room_{}_ani.pvr.ccz", fid);
        for (int i = 0; i < kMostDownloadFrames && !CGameConfig::isDownloadFileExists(art); ++i)
            session.step();
    }
}

void buildingSceneFiles(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    session.wait(1);
    clearStage();
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(desktop::findResources() / "ccb"))
        files.push_back("ccb/" + entry.path().filename().string());
    std::ranges::sort(files);

    Slowest slowest;
    for (auto _ : state) {
        for (const std::string& file : files)
            slowest.time(file, [&] { return Ref<Node>(readScene(file)); });
    }
    slowest.report(state);
}

void buildingScreens(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    session.wait(1);
    CGameConfig::setIsCloseGameGuide(true);
    downloadMachineArt(session);
    const CDataConfig* tables = CDataConfig::config();
    Slowest slowest;
    for (auto _ : state) {
        clearStage();
        slowest.time("the lobby", [] { return Ref<Node>(createScreen(kNextSceneLobby)); });
        for (int fid = 1; tables->checkHasMachineDataWithFID(fid); ++fid) {
            clearStage();
            CGameData::data()->setSlotMachineWithFID(fid);
            slowest.time(fmt::format("slot machine {}", fid),
                         [] { return Ref<Node>(createScreen(kNextSceneSlotMachine)); });
        }
        clearStage();
        slowest.time("the farm", [] { return Ref<Node>(createScreen(kNextSceneFarm)); });
        clearStage();
        slowest.time("the town", [] { return Ref<Node>(createScreen(kNextSceneTown)); });
        clearStage();
    }
    slowest.report(state);
}

} // namespace

BENCHMARK(buildingSceneFiles)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(buildingScreens)->Iterations(1)->Unit(benchmark::kMillisecond);
