/*
 * Runs the task activity against a save whose level and daily data the tests set, moving the clock
 * by hand and calling the system directly. The tasks returned by getTaskSavedDicts are handles on
 * shared records, so restarting or refreshing one changes what the activity itself sees. Table
 * rows decide goals, and completing tasks fills a progress bar that decides the step. Tests that
 * swap the table do so after accept, which has to come first because it starts the rules and opens
 * the activity.
 */
#include "events/tasks/CTasksActivitySystem.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

class TasksActivity : public EventTest {
protected:
    static CTasksActivitySystem& activity() { return *CTasksActivitySystem::config(); }

    /// With the dog, the seven-day tasks are out of the way.
    void accept(int level)
    {
        startRules(
            fmt::format(R"({{"level": "{}", "taskDailyData": {{"firstPopTime": "5", "haveDog": "1"}}}})", level));
        activity().openActivity();
    }
};

TEST_F(TasksActivity, IsOfferedFromLevelFourOnceTheTaskChainHasGone)
{
    accept(3);
    EXPECT_FALSE(activity().activityIsOpened());
    changeSave(R"({"level": "4", "taskDailyData": {"firstPopTime": "-1", "haveDog": "0"}})");
    EXPECT_FALSE(activity().activityIsCanOpen());
    changeSave(R"({"taskDailyData": {"haveDog": "1"}})");
    EXPECT_TRUE(activity().activityIsCanOpen());
}

TEST_F(TasksActivity, TasksChangeAtFiveAndTheEndIsPostedOnce)
{
    accept(20);
    const int& ends = countPosts("tasksActivityEnd");
    const std::vector<ActivityTask> first = activity().getTaskSavedDicts();
    // Two seconds before the change a tick must leave the tasks alone; wait(2) then reaches
    // 05:00:00, and the stored refresh time moves on to five o'clock the next day.
    setClock("2027-03-11 04:59:58");
    tick();
    EXPECT_EQ(activity().getTaskSavedDicts(), first);
    wait(2);
    EXPECT_NE(activity().getTaskSavedDicts(), first);
    EXPECT_EQ(activity().getSavedDict().getInt64("tasksRefreshTime"), at("2027-03-12 05:00:00"));

    activity().setValueWithPropertyName(10000, "completedProgress");
    moveTo(at("2027-04-09 11:59:59"));
    EXPECT_TRUE(activity().isCompleteActivity());
    wait(2);
    // Restarting and ticking again would post the end a second time if the save did not remember
    // it; the ends reference keeps counting throughout.
    saveAndRestart();
    tick();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(activity().isCompleteActivity());
    EXPECT_FALSE(activity().activityIsCanOpen());
    EXPECT_TRUE(activity().IsCanAlertActivityEnd());
}

TEST_F(TasksActivity, TheTableAlwaysHasATaskThatGoesWithTheOthers)
{
    accept(4);
    for (int round = 0; round < 300; ++round) {
        const std::vector<ActivityTask> tasks = activity().getTaskSavedDicts();
        // 300 rounds take the 15 pairings of three slots and difficulties 0 to 4 twenty times
        // over.
        activity().refreshActivityTask(tasks, tasks.at(round % 3), round % 5);
        std::set<int> categories;
        for (const ActivityTask& task : tasks) {
            const ActivityTaskRow& row = activity().getActivityTask(task.getType(), task.getDifficulty());
            categories.insert(row.category);
            ASSERT_LE(row.openLevel, 4);
            ASSERT_GT(task.getGoal(), 0);
            ASSERT_THAT(task.getGoal(),
                        AllOf(Ge(row.minValueNum * row.valueUnit), Le(row.maxValueNum * row.valueUnit)));
        }
        ASSERT_THAT(categories, SizeIs(3));
    }
}

TEST_F(TasksActivity, HarderTasksPayMoreCoins)
{
    accept(50);
    const ActivityTask task(Record::create());
    for (auto [difficulty, coins] : {std::pair{1, 140}, {2, 300}, {3, 660}, {4, 660}}) {
        activity().refreshActivityTask({}, task, difficulty);
        EXPECT_EQ(task.getRewardedCoins(), coins) << difficulty;
    }
}

TEST_F(TasksActivity, SpinsCountFromTheRowsBetAndFillTheBar)
{
    accept(20);
    // One spin at a bet of 5000 meets the row asking 5000 but not the one asking 10000. Rows and
    // tasks stand in different orders, so a match has to go by type and difficulty, not position.
    activity().setDataArray({{.type = 7, .difficulty = 3, .addedConditionValue = 5000, .objectiveStr = {}},
                             {.type = 8, .difficulty = 1, .addedConditionValue = 10000, .objectiveStr = {}},
                             {.type = 2, .difficulty = 1, .addedConditionValue = -1, .objectiveStr = {}}});
    std::vector<ActivityTask> tasks = activity().getTaskSavedDicts();
    tasks.at(0).restart(8, 1, 1, 0);
    tasks.at(1).restart(7, 3, 1, 0);
    tasks.at(2).restart(2, 1, 1, 0);
    activity().checkTaskCompletedValueForSpinWithTotalBet(1, 5000);
    EXPECT_EQ(activity().checkIsHaveCompletedTask(), tasks[1]);
    EXPECT_FALSE(activity().completeTask(tasks[0]));
    EXPECT_FALSE(activity().completeTask(tasks[2]));

    // This task adds 200, capped at 10000, so 9950 gives 10000 and not 10150. Steps change on
    // reaching 2000, 5000 and 10000: 1999 is still step 1.
    for (auto [before, after, step] : {std::tuple{1799, 1999, 1}, {1800, 2000, 2}, {4800, 5000, 3}, {9950, 10000, 4}}) {
        activity().setValueWithPropertyName(before, "completedProgress");
        EXPECT_TRUE(activity().completeTask(tasks[1]));
        EXPECT_EQ(activity().getCompletedProgress(), after);
        EXPECT_EQ(activity().getStep(), step);
    }
    EXPECT_THAT(events(), Contains(StartsWith("CompleteActivityTask 3")).Times(4));
}

TEST_F(TasksActivity, WithoutATableTheTasksAreCompleteAtOnce)
{
    accept(20);
    activity().setDataArray({});
    activity().refreshTasks();
    EXPECT_THAT(activity().getTaskSavedDicts(), AllOf(SizeIs(3), Each(Property(&ActivityTask::getGoal, 0))));
}

} // namespace
