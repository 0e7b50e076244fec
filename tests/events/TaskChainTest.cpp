/*
 * Checks the rules of the seven-unit task chain without its screens, by setting the start time,
 * moving the clock and reading unit states and saved counters. Everything is dated from
 * getFirstPopTime: unit N belongs to day N, and the chain ends when day 9 begins. States are
 * brought up to date by updateUnitOpenState and progress by updateUnitProgress or updateCounts, so
 * tests call these before they look. Later tests cover the end dialog, the second chain and the
 * dog.
 */
#include "engine/base/NotificationCenter.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

class TaskChain : public EventTest {
protected:
    static CTaskDailySystem& chain() { return *CTaskDailySystem::getInstance(); }
    static int counter(std::string_view key) { return save().getRecord("taskDailyData").getInt(key); }

    /// One digit for each unit.
    static std::string states()
    {
        // The stored states may be out of date after the clock has moved, so they are refreshed
        // first. The digits are the enum values: 0 waiting, 1 open, 2 expired, 3 collected.
        chain().updateUnitOpenState();
        std::string digits;
        for (int unit = 1; unit <= 7; ++unit)
            digits += std::to_string(chain().getUnitOpenState(unit));
        return digits;
    }

    /// At a level that finishes the first unit.
    void startChain()
    {
        startRules(R"({"level": "10"})");
        chain().setFirstPopTime(now());
    }

    // Day 1 with 0 seconds is the start time itself. The default of 1 second matters because a
    // unit is not yet open at the exact start of its day.
    void moveToDay(int day, int seconds = 1)
    {
        moveTo(chain().getFirstPopTime() + static_cast<int64_t>(day - 1) * kSecondsPerDay + seconds);
    }
};

TEST_F(TaskChain, EachUnitHasItsDayAndTheChainExpires)
{
    startChain();
    int closes = 0;
    // The address of closes identifies the observer. The callback refers to this local, so the
    // observer has to be removed before the test returns.
    engine::customEvents().addObserver(&closes, "AutoCloseTaskLayer", [&] { ++closes; });
    // At {2, 0} unit 1 has expired and unit 2 is not open yet. At {9, -1} all units have expired,
    // but the button stays until the day is over.
    for (auto [day, seconds, expected] :
         {std::tuple{1, 0, "0000000"}, {1, 1, "1000000"}, {2, 0, "2000000"}, {5, 1, "2222100"}, {9, -1, "2222222"}}) {
        moveToDay(day, seconds);
        EXPECT_EQ(states(), expected);
        saveAndRestart();
        EXPECT_EQ(states(), expected);
        EXPECT_TRUE(chain().getIsDisplayTaskBtn());
    }
    EXPECT_EQ(closes, 0);

    moveToDay(9, 0);
    states();
    // The second update must not post the close event again.
    states();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(chain().getIsDisplayTaskBtn());
    engine::customEvents().removeAllObservers(&closes);
}

TEST_F(TaskChain, OnlyAnOpenOrReopenedUnitCounts)
{
    startChain();
    chain().getUnitDic(3).setInt("need", 8);
    for (int day = 2; day <= 4; ++day) {
        moveToDay(day);
        chain().updateCounts(kTaskCountSpinsAt15000, 1);
        chain().updateCounts(kTaskCountSpinsAt150000, 1);
    }
    EXPECT_FALSE(chain().getAnyUnitIsCanCollect());
    // Of the three days only day 3 counts for unit 3, and only the spin at 15000: 1 of 8 is 12.5
    // %.
    EXPECT_EQ(chain().getUnitDic(3).getString("progress"), "12.500000");
    EXPECT_EQ(counter("spin100"), 0);

    chain().reopenUnit(3);
    moveToDay(8);
    chain().updateCounts(kTaskCountSpinsAt15000, 9);
    EXPECT_TRUE(chain().getAnyUnitIsCanCollect());
    moveToDay(9);
    chain().updateCounts(kTaskCountSpinsAt15000, 1);
    // The reopened unit kept its first spin and took 9 more on day 8, giving 10; the spin on day 9
    // comes after the end and is dropped.
    EXPECT_EQ(counter("spin15"), 10);
}

TEST_F(TaskChain, TheEndDialogPaysExpiredUnitsButNotThoseOfAnUnstartedChain)
{
    startRules(R"({"level": "10"})");
    chain().updateUnitProgress();
    ASSERT_TRUE(chain().getUnitIsCanCollect(1));
    EXPECT_FALSE(chain().getIsDisplayDialogTaskReward());

    chain().setFirstPopTime(now());
    chain().updateUnitProgress();
    moveToDay(9, -1);
    EXPECT_FALSE(chain().getIsDisplayDialogTaskReward());
    moveToDay(9, 0);
    EXPECT_EQ(states(), "2222222");
    EXPECT_TRUE(chain().getIsDisplayDialogTaskReward());
    // Unit 1 has expired by now, but it was finished in time, so its gems are still owed.
    EXPECT_EQ(chain().getAllCanCollectReward(kResTypeGems), chain().getUnitAward(1).getCount());
    EXPECT_EQ(chain().getAllCanCollectReward(kResTypeFarmCoins), 0);

    chain().setUnitOpenState(1, kTaskCollected);
    EXPECT_FALSE(chain().getIsDisplayDialogTaskReward());
}

TEST_F(TaskChain, TheSecondChainComesAfterTwoWeeksWithAnEndDialogOfItsOwn)
{
    startChain();
    chain().updateUnitProgress();
    chain().setPopedDialogTaskReward();
    // The first chain ends as day 9 begins, and 14 days later is the start of day 23; the button
    // returns one second after that.
    moveToDay(23, 0);
    EXPECT_FALSE(chain().getIsDisplayTaskBtn());
    moveToDay(23, 1);
    EXPECT_TRUE(chain().getIsDisplayTaskBtn());
    EXPECT_FALSE(chain().getIsDisplayDialogTaskReward()) << "the first chain's units would pay twice";

    chain().setFirstPopTime(now());
    moveToDay(2);
    chain().updateCounts(kTaskCountSandwiches, 5);
    chain().updateCounts(kTaskCountTotalBet, chain().getUnitNeeds(2));
    chain().setVersion2();
    EXPECT_EQ(counter("sandwiches"), 0);
    EXPECT_TRUE(chain().getAnyUnitIsCanCollect());

    // A line of the plane's board counts even after that plane has gone.
    auto* plane = CAdvancedLimitedOrderSystem::config();
    plane->createOrders();
    for (int index : {0, 1, 2})
        plane->completeOrder(plane->getOrders().at(index));
    // Progress is taken while the finished line is still on the board, because refreshOrders
    // replaces it.
    chain().updateUnitProgress();
    plane->refreshOrders();
    chain().updateUnitProgress();
    EXPECT_TRUE(chain().getUnitIsCanCollect(5));

    moveToDay(40);
    // The dialog marked as shown earlier belonged to the first chain and does not hold this one
    // back.
    EXPECT_TRUE(chain().getIsDisplayDialogTaskReward());
    EXPECT_FALSE(chain().getIsDisplayTaskBtn());
}

TEST_F(TaskChain, TheSecondChainWaitsForTheTasksActivity)
{
    startChain();
    moveToDay(10);
    CTasksActivitySystem::config()->openActivity();
    // Day 23 has passed both times. Day 50 is also beyond the activity's 30 days, so the wait
    // lasts until its end has been told.
    for (int day : {30, 50}) {
        moveToDay(day);
        EXPECT_FALSE(chain().getIsDisplayTaskBtn()) << day;
    }
    CTasksActivitySystem::config()->setValueWithPropertyName(1, "isAlertEnd");
    EXPECT_TRUE(chain().getIsDisplayTaskBtn());
}

TEST_F(TaskChain, AnEndedChainIsReportedOnce)
{
    startChain();
    for (int unit = 1; unit <= 7; ++unit)
        chain().setUnitProgress(unit, unit == 2 ? 0 : unit == 6 ? 99.5f : 100);
    moveToDay(9);
    chain().getIsDisplayTaskBtn();
    chain().getIsDisplayTaskBtn();
    // Unit 2 is reported as untouched and unit 6, at 99.5 %, as unfinished; units at 100 % are not
    // reported.
    EXPECT_THAT(calls("umEndEvent"), ElementsAre("taskProgress0 2", "taskUncomplete 6"));
}

TEST_F(TaskChain, SevenUnitsEarnADogThatBringsProductsEverySixHours)
{
    startChain();
    for (int unit = 1; unit <= 7; ++unit) {
        EXPECT_FALSE(chain().getIsUnlockDog());
        chain().setUnitOpenState(unit, kTaskCollected);
    }
    // All units are collected, so what remains to be collected is the dog itself.
    EXPECT_TRUE(chain().getAnyUnitIsCanCollect());
    chain().setCollectDog(1);
    EXPECT_FALSE(chain().getAnyUnitIsCanCollect());
    EXPECT_FALSE(chain().getIsDisplayTaskBtn());
    EXPECT_TRUE(chain().getIsCanCollectDogProduct());

    // Six hours are 21600 seconds, and the gift is ready at exactly that age, not one second
    // earlier.
    chain().setDogProductTime(now() - 21599);
    EXPECT_FALSE(chain().getIsCanCollectDogProduct());
    chain().setDogProductTime(now() - 21600);
    EXPECT_TRUE(chain().getIsCanCollectDogProduct());
}

} // namespace
