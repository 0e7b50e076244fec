/*
 * Checks when the ghost calls, what it leaves behind and what a restart finds again. The first
 * test drives GhostCounters alone, with no game started, while the Ghost fixture goes through the
 * activity's singleton in a running game. Those tests spin or start the timer, move the clock and
 * then read the counters or the chest.
 */
#include "events/ghost/CGhostActivity.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

/// The spins, of 45 at a bet of 100 that each win the same, after which the ghost appears.
std::vector<int> appearances(std::string_view conditions, int win, int64_t chips)
{
    GhostCounters counters;
    std::vector<int> spins;
    for (int spin = 1; spin <= 45; ++spin) {
        // The spin is counted before the question is asked, so the history judged includes it and
        // the result can name spin 1.
        counters.countSpin(win, 100);
        if (counters.takeAppearance(conditions, 100, chips))
            spins.push_back(spin);
    }
    return spins;
}

TEST(GhostConditions, ManySpinsBadLuckOrLowChipsCallTheGhost)
{
    // Ten wins of 30 make 300, which is 3 bets of 100, so spin 10 calls; ten of 31 make 310 and
    // wait for spin 20. With 49999 chips, under the 50000, spins 1 and 2 call, and the next is
    // still 20, not 22: those two calls do not restart the count.
    constexpr std::string_view kConditions = "20#10:3#50000:2";
    EXPECT_THAT(appearances(kConditions, 31, 50000), ElementsAre(20, 40));
    EXPECT_THAT(appearances(kConditions, 30, 50000), ElementsAre(10, 20, 30, 40));
    EXPECT_THAT(appearances(kConditions, 500, 49999), ElementsAre(1, 2, 20, 40));
    // No win and no chips would meet one-spin conditions at once, so an empty result means that a
    // misshapen string is refused whole.
    for (std::string_view broken : {"", "1#1:1", "1#1#1:1", "1#1:1#1"})
        EXPECT_THAT(appearances(broken, 0, 0), IsEmpty()) << broken;
}

class Ghost : public EventTest {
protected:
    static CGhostActivity& activity() { return *CGhostActivity::config(); }
};

TEST_F(Ghost, BothRowsCountAPaidSpinAndTheDailyLimitStartsOverAtALoad)
{
    startRules(R"({"coins": "5"})");
    activity().spinOperation(0, 100, true);
    EXPECT_EQ(activity().getGhostReward(), 0);
    activity().releaseGhostActivity();
    restart();

    activity().spinOperation(0, 100, false);
    EXPECT_EQ(activity().getGhostReward(), 60000);
    activity().releaseGhostActivity();
    restart();
    EXPECT_EQ(activity().getCounters().showNum, 1);

    skip(kSecondsPerDay);
    restart();
    // A new day clears showNum but not notShowSpinNum.
    EXPECT_EQ(activity().getCounters().showNum, 0);
    EXPECT_EQ(activity().getCounters().notShowSpinNum, 2);
}

TEST_F(Ghost, ADeliveredSaveWithoutCountersStartsThemAfresh)
{
    startRules(R"({"coins": "5"})");
    activity().spinOperation(0, 100, false);
    ASSERT_EQ(activity().getCounters().showNum, 1);

    changeSave(R"({"coins": "6"})");
    EXPECT_EQ(activity().getCounters().showNum, 0);
    EXPECT_EQ(activity().getCounters().notShowSpinNum, 0);
    EXPECT_EQ(activity().getCounters().continuousSpinNum, 0);
}

TEST_F(Ghost, AChestComesAfterTwoHoursAndIsSaved)
{
    startRules();
    activity().startTimer();
    wait(2.1);
    EXPECT_EQ(activity().readRewardAppearTime(), now() + 7200);
    // 7197 + 2 seconds is one short of 7200; the next 2 pass it.
    jump(7197);
    wait(2);
    EXPECT_EQ(activity().readGiftPosition(), -1);
    wait(2);
    const int cost = activity().readOpenCost();
    restart();
    wait(4);
    EXPECT_EQ(activity().readGiftPosition(), CGhostActivity::kGiftOnHomeFarm);
    EXPECT_EQ(activity().readOpenCost(), cost);
}

TEST_F(Ghost, ChestPricesAndRewards)
{
    startRules(R"({"level": "25", "flyActivityData": {"2": {"appearTime": "1"}}})");
    activity().startTimer();
    std::set<std::tuple<int, int, int>> chests;
    for (int count = 0; count < 150; ++count) {
        activity().resetGift();
        wait(2.1);
        ASSERT_EQ(activity().readGiftPosition(), CGhostActivity::kGiftOnHomeFarm);
        // The set drops repeats, so 150 chests must yield these nine combinations of type, cost
        // and reward and no tenth.
        chests.insert({activity().readGiftType(), activity().readOpenCost(), activity().getReward()});
    }
    EXPECT_EQ(chests, (decltype(chests){{0, 200, 10},
                                        {0, 400, 20},
                                        {0, 600, 30},
                                        {0, 200, 200000},
                                        {0, 400, 400000},
                                        {0, 600, 600000},
                                        {1, 10, 40000},
                                        {1, 20, 80000},
                                        {1, 30, 120000}}));
}

TEST_F(Ghost, AClosedActivityStopsTheClockAndDropsTheChest)
{
    startRules(R"({"flyActivityData": {"2": {"appearTime": "1", "openCost": "100"}}})");
    activity().startTimer();
    setClock("2025-06-01 00:00:00");
    wait(3);
    // Back inside the event the chest is overdue, yet none comes: closing stopped the timer, and
    // the date alone does not restart it.
    setClock(kStartTime);
    wait(3);
    EXPECT_EQ(activity().readGiftPosition(), -1);

    setClock("2025-06-01 00:00:00");
    activity().releaseGhostActivity();
    EXPECT_EQ(activity().readOpenCost(), -1);
    EXPECT_THAT(storedSave().getRecord("flyActivityData").keys(), ElementsAre("1"));
}

} // namespace
