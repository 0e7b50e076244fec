/*
 * Runs all event systems against damaged saves, wild clock jumps and a save replaced in mid-play.
 * Each test first starts the events and plays them once, so that the save is filled with real
 * values, and then calls the same play round again under the changed conditions. Most results of
 * that round are ignored: what counts is that the calls return, that saving comes to rest and that
 * an old save keeps its content.
 */
#include "engine/base/Text.h"
#include "events/attendance/CAttendanceSystem.h"
#include "events/collection/CFarmActivityFunc.h"
#include "events/dailylogin/CDailyLoginSystem.h"
#include "events/friends/CFriendsActivitySystem.h"
#include "events/ghost/CGhostActivity.h"
#include "events/iaplottery/CIapLotteryActivitySystem.h"
#include "events/lottery/CLotterySystem.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "events/wheel/CWheelSystem.h"
#include "tests/events/EventTest.h"

using namespace engine;

namespace {

// The top-level parts of the save that get damaged. Each is the root from which listPaths
// descends, so a part left out of this list is not tested.
constexpr const char* kEventParts[] = {
    "newLimitedOrderData", "advancedLimitedOrderData", "iapLotteryActivityData", "lotteryData",
    "taskDailyData",       "tasksActivityData",        "farmActivityData",       "farmActivityExtraData",
    "attendanceData",      "friendsActivityData",      "flyActivityData",        "wheelData",
    "dailyLoginData",      "updateBonusData"};

void playCargo()
{
    CLimitedOrderSystem* ship = CLimitedOrderSystem::config();
    ship->getDueAnnouncement();
    ship->getCompleteOrderNeedGems(ship->getOrderDict());
    ship->completeOrder(ship->getOrderDict());
    ship->refreshOrder();
    ship->addOrderScore(2);
    CWheelSystem::config()->resetWheelRewadData(CWheelSystem::config()->getLastIndex(), false);

    CAdvancedLimitedOrderSystem* plane = CAdvancedLimitedOrderSystem::config();
    plane->isOpenLimitedOrder();
    plane->getRewardLotteries();
    plane->addOrderScore(plane->canAddOrderScoreNum(plane->getOrderRewardCoins(8)));
    // A damaged save may leave no orders, and front() on an empty vector is undefined.
    if (!plane->getOrders().empty())
        plane->completeOrder(plane->getOrders().front());
}

void playTasks()
{
    CTaskDailySystem* chain = CTaskDailySystem::getInstance();
    chain->updateCounts(kTaskCountSandwiches, 1);
    chain->getAnyUnitIsCanCollect();
    chain->getIsDisplayDialogTaskReward();
    chain->getIsCanCollectDogProduct();
    chain->getIsDisplayTaskBtn();
    chain->reopenUnit(2);

    CTasksActivitySystem* activity = CTasksActivitySystem::config();
    // Goes through every kind up to and including the last, with values of a million meant to
    // exceed what a task asks for.
    for (int kind = 0; kind <= kActivityTaskLastSpinsAtBet; ++kind)
        activity->checkTaskCompletedValue(kind, 1000000, 1000000);
    activity->completeTask(activity->checkIsHaveCompletedTask());
    activity->getRewardGems(activity->getStep());
}

void playTheRest()
{
    CLotterySystem::config()->addResForScore(2001, CLotterySystem::config()->getNeededResNumForScore(2001));
    CIapLotteryActivitySystem::config()->addRewardLevel(0);
    CIapLotteryActivitySystem::config()->addRewardRes(kResTypeChips, 5);
    CFarmActivityFunc::config()->addActivityCompleteProductNum(46, 5);
    CFriendsActivitySystem::config()->isRewardReady();
    CAttendanceSystem::config()->getBonusState(kAttendanceMorning);
    CAttendanceSystem::config()->saveCollectedTime(kAttendanceMorning);
    CDailyLoginSystem::config()->getCurLoginRewardWithVip();
    CUpdateBonusSystem::config()->canGetUpdateBonus();
    CUpdateBonusSystem::config()->saveUpdateBonusVersion();
    // Two billion still fits a signed 32-bit number, whose limit is 2,147,483,647, but the sum of
    // two such values does not.
    CGhostActivity::config()->spinOperation(2000000000, 2000000000, false);
    CGhostActivity::config()->getReward();
    CGhostActivity::config()->releaseGhostActivity();
}

using Path = std::vector<std::string>;

/// An array's first entry stands for them all.
Record recordAt(const Value& value) { return Record(value.asArray() ? value.asArray()->get(0) : value); }

// Walks depth first and records a path for each part and each key below it, so whole records are
// damaged as well as single values. The path is a copy per call, and each key is taken off again
// before its sibling is tried.
void listPaths(const Record& parent, Path path, std::vector<Path>& paths)
{
    const Record record = recordAt(parent.get(path.back()));
    paths.push_back(path);
    for (const std::string& key : record.keys()) {
        path.push_back(key);
        // Entries 1 and 2 are followed and 3 and up are skipped, which keeps the number of paths
        // small.
        if (parseInt(key) <= 2) // Numbered entries are alike.
            listPaths(record, path, paths);
        path.pop_back();
    }
}

/// These tests say most when built with the sanitizers.
class DamagedEvents : public EventTest {
protected:
    void play()
    {
        step(7);
        playCargo();
        playTasks();
        playTheRest();
    }

    // Opens the events that may not start by themselves and then plays a round, so that the parts
    // of the save have entries to damage.
    void startEveryEvent()
    {
        startRules(R"({"level": "30", "taskDailyData": {"haveDog": "1", "firstPopTime": "1"}})");
        CLimitedOrderSystem::config()->refreshSystem();
        CAdvancedLimitedOrderSystem::config()->createOrders();
        CTasksActivitySystem::config()->openActivity();
        // Just over a day ago, so that a wait of one day since the first showing has passed.
        CTaskDailySystem::getInstance()->setFirstPopTime(now() - kSecondsPerDay - 1);
        CGhostActivity::config()->startTimer();
        play();
    }
};

TEST_F(DamagedEvents, NoValueOfTheSaveMakesThemCrashOrSaveForEver)
{
    startEveryEvent();
    // A deep copy, because playing goes on changing the live save while each round must start from
    // the same values.
    const Value sound = Value(save().dictionary()).deepCopy();
    std::vector<Path> paths;
    for (const char* part : kEventParts)
        listPaths(Record(sound), {part}, paths);
    // Guards against a walk that finds almost nothing. Over 80 paths with five kinds of damage
    // make more than 400 loads.
    ASSERT_GT(paths.size(), 80u);

    // An array, an empty record and the largest and smallest 64-bit numbers, the last two to
    // provoke overflow in sums and differences.
    const Record junk = recordOf(R"({"a": [1], "b": {}, "c": "9223372036854775807", "d": "-9223372036854775808"})");
    for (const Path& path : paths) {
        // "missing" is not a key of the junk record, so it leads to the branch that removes the
        // value.
        for (const char* kind : {"missing", "a", "b", "c", "d"}) {
            const Value damaged = sound.deepCopy();
            Record parent(damaged);
            // Stops one key before the end, at the record that holds the value. For a path of one
            // key the loop does not run and the whole part is damaged.
            for (size_t depth = 0; depth + 1 < path.size(); ++depth)
                parent = recordAt(parent.get(path[depth]));
            if (junk.has(kind))
                parent.set(path.back(), junk.get(kind));
            else
                parent.remove(path.back());

            ASSERT_TRUE(player().readGameData(json::print(damaged)));
            play();
            tick();
            // Repairs made while loading and playing may save, so counting starts only now. One
            // more save is allowed in the next 0.3 seconds, but not one per frame.
            forgetCalls();
            wait(0.3);
            ASSERT_LE(saveCount(), 1) << testing::PrintToString(path) << kind;
        }
    }
}

TEST_F(DamagedEvents, TheClockMayJumpYearsEitherWay)
{
    startEveryEvent();
    // Goes far back, ahead, past 2038 where signed 32-bit seconds end, and back again, so that
    // stored times lie both in the future and long ago.
    for (const char* time :
         {"2001-01-01 00:00:00", "2037-12-31 23:00:00", "2090-01-01 00:00:00", "2027-03-11 00:00:00"}) {
        setClock(time);
        play();
        wait(3);
        // The first three seconds let pending saves finish. After that an idle game must not save
        // at all.
        forgetCalls();
        wait(3);
        EXPECT_EQ(saveCount(), 0) << time;
    }
}

TEST_F(DamagedEvents, ADeliveredSaveLeavesTheOldOneUntouched)
{
    startEveryEvent();
    // Not a deep copy: it holds the very dictionary that the systems were writing to, and the text
    // keeps its content. A system that still wrote to it after the new save arrived would change
    // the print.
    const Value old = save().dictionary();
    const std::string text = json::print(old);
    changeSave("{}");
    play();
    // Forty days on, running events may end and others begin, which gives the systems further
    // reason to write.
    skip(40 * kSecondsPerDay);
    wait(3);
    play();
    EXPECT_EQ(json::print(old), text);
}

} // namespace
