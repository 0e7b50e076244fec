/*
 * Follows the bakery's queue from adding a product to taking it out, along with the stars that
 * finished work earns. Products run one after another, each due when those before it are done; an
 * update marks the due ones finished and adds their seconds to processTime, which decides the star
 * and so the speed. Tests move the clock and then either call the update or let the schedule do
 * it. The queue and processTime sit in the machine's save record, which bakery() hands out for
 * direct changes.
 */
#include "engine/base/Clock.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

using namespace testing;

namespace {
// The bakery earns its stars at 3600, 21600 and 86400 seconds of work.
constexpr int kBakery = 1;
constexpr int kBakeryBuilding = 4;
constexpr int kBread = 2001;    // 60 seconds
constexpr int kSandwich = 2002; // 180 seconds, from level 4, needs the eggs of slot machine 2

class Machines : public GameTest {
protected:
    static CFarmMachineSystem& machines() { return *CFarmMachineSystem::config(); }
    static Record bakery() { return machines().getFarmMachineSaveDataWithMachineFID(kBakery); }

    void startBaking(std::initializer_list<int> products, int secondsWorked = 0)
    {
        startRules();
        machines().scheduleForCompleteProducts();
        // Set before anything is queued, because the star reached by then decides how long a
        // product takes.
        bakery().setInt("processTime", secondsWorked);
        for (const int product : products)
            machines().addProductDataWithMachineFID(kBakery, product);
    }

    // Lists unfinished products only, as seconds from now, so expectations do not depend on the
    // date.
    static std::vector<int64_t> secondsLeft()
    {
        std::vector<int64_t> seconds;
        for (const QueuedProduct& product : machines().getProductsWithMachineFID(kBakery, false))
            seconds.push_back(product.completeTime - engine::clock::nowSeconds());
        return seconds;
    }
};
} // namespace

TEST_F(Machines, ProductsAreMadeOneAfterAnother)
{
    startBaking({kBread, kSandwich});
    // The sandwich waits for the bread: 60 + 180 = 240.
    EXPECT_THAT(secondsLeft(), ElementsAre(60, 240));
    EXPECT_FALSE(machines().isHasRemainSiteWithMachineFID(kBakery));

    jump(59);
    machines().updateForCompletedProducts();
    EXPECT_EQ(machines().removeCompletedProductWithMachineFID(kBakery), -1);

    jump(1);
    machines().updateForCompletedProducts();
    EXPECT_THAT(secondsLeft(), ElementsAre(180));
    EXPECT_TRUE(machines().isHasRemainSiteWithMachineFID(kBakery)) << "finished goods take no place";
    EXPECT_EQ(machines().removeCompletedProductWithMachineFID(kBakery), kBread);
    EXPECT_EQ(saveCount(), 0);
}

TEST_F(Machines, AQueueFinishesWhileThePlayerIsAwayAndIsTheSameAfterARestart)
{
    // A third product goes in although two fill a new bakery's places: the place check is a
    // separate call, which adding does not repeat.
    startBaking({kBread, kSandwich, kBread});
    skip(86400);
    for (const char* when : {"on coming back", "after a restart"}) {
        SCOPED_TRACE(when);
        // Zeroes the counter so that both passes start alike. The removals of the first pass are
        // not in the save, so the restart brings the three products back to finish again, with 60
        // + 180 + 60 = 300 seconds of work and not 600.
        machines().resetAddedCompletedProducts();
        wait(1.1);
        EXPECT_EQ(machines().getAddedCompletedProducts(), 3);
        EXPECT_EQ(machines().getMachineProcessTime(kBakery), 300);
        for (const int product : {kBread, kSandwich, kBread, -1})
            EXPECT_EQ(machines().removeCompletedProductWithMachineFID(kBakery), product);
        restart();
    }
}

TEST_F(Machines, ASpeedUpFinishesOnlyTheRunningProductAndOnlyOnce)
{
    startBaking({kSandwich, kBread});
    const std::vector<QueuedProduct> queue = machines().getProductsWithMachineFID(kBakery, false);
    EXPECT_EQ(machines().getSpeedupProductNeedGemsWithMachineFID(kBakery), 2);

    // The bread is still waiting its turn, so asking to finish it changes nothing.
    machines().completeProduct(kBakery, queue[1]);
    EXPECT_THAT(secondsLeft(), ElementsAre(180, 240));

    machines().completeProduct(kBakery, queue[0]);
    // A repeat with the same product must do nothing, or the bread that has just moved up could be
    // finished for free. The bread now has 240 - 180 = 60 seconds left, and the sandwich's full
    // 180 count as work.
    machines().completeProduct(kBakery, queue[0]);
    EXPECT_THAT(secondsLeft(), ElementsAre(60));
    EXPECT_EQ(machines().getMachineProcessTime(kBakery), 180);
    EXPECT_EQ(machines().getAddedCompletedProducts(), 0);
}

TEST_F(Machines, AStarEarnedByWorkShortensWhatIsQueued)
{
    // 3540 + 60 reaches the first star at 3600, which takes 5% off what is still queued: 180
    // becomes 171.
    startBaking({kBread, kSandwich}, 3540);
    const int& stars = countPosts(CFarmMachineSystem::kStarNotification);
    jump(60);
    machines().updateForCompletedProducts();
    EXPECT_EQ(stars, 1);
    EXPECT_THAT(secondsLeft(), ElementsAre(171));
    EXPECT_TRUE(CFarmBuildSystem::config()->getIsNeedPlayStarLevelLevelup(kBakeryBuilding));
}

TEST_F(Machines, StarsAndPlacesHaveTheirPrices)
{
    startRules();
    // Each star takes another 5% of the original 60 seconds, and work far beyond the last
    // threshold earns nothing more.
    for (const auto& [worked, seconds] : {std::pair{3599, 60}, {3600, 57}, {21600, 54}, {2000000000, 51}}) {
        bakery().setInt("processTime", worked);
        EXPECT_EQ(machines().getProductProcessTime(kBread), seconds) << worked;
    }
    // The need is the gap between two thresholds, 21600 - 3600, not the total.
    EXPECT_EQ(machines().getMachineStarLevelLevelupNeedProcessTime(kBakery, 2), 18000);
    EXPECT_EQ(machines().getMachineStarLevelLevelupNeedProcessTime(kBakery, 4), CFarmMachineSystem::kUnreachable);

    // The price doubles with each place bought, until -1 says that there are no more.
    for (const int gems : {3, 6, 12, 24, 48, 96, 192, -1}) {
        EXPECT_EQ(machines().getIncreaseNeedGemsWithMachineFID(kBakery), gems);
        machines().addSiteNumWithMachineFID(kBakery);
    }
}

TEST_F(Machines, NoStarIsSoldBeyondTheLast)
{
    startRules();
    // Purchases stop at the third threshold even if the row has four, or at the last one if it has
    // fewer. Each one that counts saves once, hence 3 or 2 saves from five tries.
    for (const auto& [thresholds, last] : {std::pair{"100#200#300#400", 300}, {"100#200", 200}}) {
        Record row = recordOf(R"({"FID": "1"})");
        row.setString("LevelupNeededProcessTime", thresholds);
        machines().setFarmMachineArray({row});
        bakery().setInt("processTime", 0);
        forgetCalls();

        for (int purchase = 0; purchase < 5; ++purchase)
            machines().upMachineStarLevel(kBakery);
        EXPECT_EQ(machines().getMachineProcessTime(kBakery), last);
        EXPECT_EQ(saveCount(), last / 100);
    }
}

TEST_F(Machines, WhatCanBeMadeDependsOnLevelAndBuildings)
{
    startRules(R"({"level": "4"})");
    // The level alone decides this list; the next also wants the ingredients to be obtainable, and
    // the sandwich's eggs need machine 2.
    EXPECT_THAT(machines().getActivatedProductArrayWithMachineFID(kBakery), ElementsAre(kBread, kSandwich, 2011));
    EXPECT_THAT(machines().getUnlockedProductFIDArrayWithMachineFID(kBakery), ElementsAre(kBread));
    EXPECT_EQ(machines().getUnlockMachineProductWithLevel(4), kSandwich);

    EXPECT_THAT(machines().getCanProcessedProductArray(), SizeIs(1));
    CFarmBuildSystem::config()->openFarmBuildingWithSlotMachineFID(2);
    EXPECT_THAT(machines().getCanProcessedProductArray(), SizeIs(2));
}

TEST_F(Machines, ProductsAndMachinesThatTheTablesHaveLostAreLeftAlone)
{
    // Covers a number that gets dropped, a machine without a row whose overdue queue is kept
    // untouched, and an unknown product ahead of a bread. The bread must still finish, or one lost
    // product would block the queue for good.
    startRules(R"({"machiningData": {
        "machining-0": {},
        "machining-77": {"product": [{"fid": "2001", "isCompleted": "0", "completeTime": "5"}]},
        "machining-1": {"product": [{"fid": "2999", "isCompleted": "0", "completeTime": "5"},
                                    {"fid": "2001", "isCompleted": "0", "completeTime": "6"}]}}})");
    machines().updateForCompletedProducts();
    EXPECT_EQ(machines().getAddedCompletedProducts(), 1);
    EXPECT_EQ(machines().removeCompletedProductWithMachineFID(kBakery), kBread);
    EXPECT_FALSE(save().getRecord("machiningData").has("machining-0"));
    EXPECT_THAT(machines().getProductsWithMachineFID(77, false), SizeIs(1));
}
