// Changing screens again and again leaves nothing behind: no node and no memory of a screen outlives it.

#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "tests/support/game/PlayTest.h"

#include <malloc.h>

using namespace engine;

namespace {

/// A round of screens, through the curtain each time.
constexpr std::pair<int, std::string_view> kRound[] = {{kNextSceneSlotMachine, "CGameLayer"},
                                                       {kNextSceneLobby, "CLobbyLayer"},
                                                       {kNextSceneFarm, "CFarmLayer"},
                                                       {kNextSceneLobby, "CLobbyLayer"},
                                                       {kNextSceneTown, "CFarmLayer"}};
constexpr int kChanges = 200;
constexpr int kSettledChange = 10;

/// Allowed for what the allocator keeps in hand and for caches that fill once; far less than one screen.
constexpr size_t kMemorySlack = 2 << 20;

/// The weather over the reels starts one emitter or two, by chance; those are left out.
int countNodes(const Node& node)
{
    if (dynamic_cast<const ParticleSystem*>(&node))
        return 0;
    int count = 1;
    for (const Node* child : node.getChildren())
        count += countNodes(*child);
    return count;
}

struct Footprint {
    int nodes = 0;
    size_t heap = 0;
};

class SceneChanges : public PlayTest {
protected:
    Footprint change(int number)
    {
        CGameData::data()->setSlotMachineWithFID(1 + number / std::ssize(kRound) % 2);
        const auto& [screen, className] = kRound[number % std::ssize(kRound)];
        CLoadingLayer::showWithNexSceneType(screen);
        wait(4);
        const Scene* scene = director().getRunningScene();
        EXPECT_EQ(drive::classNameOf(*scene->getChildren().front()), className) << "change " << number;
        malloc_trim(0);
        return {countNodes(*scene), mallinfo2().uordblks};
    }
};

} // namespace

TEST_F(SceneChanges, TwoHundredEndWithTheNodesAndMemoryOfTheTenth)
{
    startGameWithoutTutorial(R"({"level": "40", "villeIsOpened": "1"})");
    wait(3);
    Footprint settled;
    Footprint last;
    for (int number = 1; number <= kChanges; ++number) {
        const Footprint now = change(number);
        if (number == kSettledChange)
            settled = now;
        last = now;
    }
    RecordProperty("nodes", last.nodes);
    RecordProperty("heap_growth_bytes", std::to_string(static_cast<int64_t>(last.heap - settled.heap)));
    EXPECT_EQ(last.nodes, settled.nodes);
    EXPECT_LE(last.heap, settled.heap + kMemorySlack) << "the tenth change left " << settled.heap << " bytes in use";
}
