/*
 * Plays the trailer repair activity through its two screens: the task cards, and the description
 * that offers it, praises its completion or tells its end. enterWithTaskDone brings the game to
 * the lobby with the activity accepted and one task ready to collect, after which each test
 * changes the save or the clock and taps. Progress, coins and gems are compared with values read
 * before the tap. Two shared helpers cover screens left open past the end and the message that
 * tells the end.
 */
#include "core/CGameData.h"
#include "engine/base/Clock.h"
#include "events/tasks/CTasksActivityDescLayer.h"
#include "events/tasks/CTasksActivityLayer.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace testing;

namespace {

class TasksActivityScreens : public PlayTest {
protected:
    static CTasksActivitySystem& activity() { return *CTasksActivitySystem::config(); }
    static CGameData& player() { return *CGameData::data(); }

    /// At the lobby, level 10 with the dog (so the seven-day tasks are out of the way), the activity accepted and its
    /// first task done.
    void enterWithTaskDone(std::string_view activityChanges = "{}")
    {
        startGameWithoutTutorial(R"({"level": "10", "taskDailyData": {"firstPopTime": "5", "haveDog": "1"}})");
        ASSERT_TRUE(play("wait 1 \n answer 1 \n await shown CDailyLoginLayer \n tap onClollectReward \n "
                         "await gone CDailyLoginLayer \n wait 1"));
        // Opening comes first because it fills in the activity's data; the changes are then laid
        // over it. The doubled braces in the format string produce single ones in the JSON.
        activity().openActivity();
        changeSave(fmt::format(R"({{"tasksActivityData": {}}})", activityChanges));
        // The task object gives access to the saved task: progress added through this local
        // variable is what makes the card collectable. The goal is read after the changes, so it
        // fits a task array supplied by the test.
        ActivityTask first = task(0);
        first.addCompletedValue(first.getGoal());
    }

    static ActivityTask task(size_t index) { return activity().getTaskSavedDicts().at(index); }

    CTasksActivityLayer* openScreen()
    {
        CTasksActivityLayer* screen = CTasksActivityLayer::popLayer();
        // ASSERT macros cannot be used in a function that returns a value, so a failure is only
        // recorded here and the test goes on.
        EXPECT_TRUE(play("wait 1.2"));
        return screen;
    }

    static void tapCollectTwice(CTasksActivityLayer* screen, size_t card)
    {
        const engine::MenuItem* button = screen->getTaskNodes().at(card)->getCollectButton();
        // Collecting replaces the task on the card, so the button's place is read once and both
        // taps go there.
        const engine::Vec2 point = button->getWorldPosition();
        tapAt(point);
        tapAt(point);
    }

    void expectNothingPaidPastTheEnd(std::string_view noticed)
    {
        enterWithTaskDone(fmt::format(R"({{"isNoticeActivityEnd": "{}"}})", noticed));
        const int64_t coins = player().getFarmCoins();
        const ActivityTask done = task(0);
        // The end is read from the save, and the clock is later set to exactly that second, which
        // already counts as over.
        const int64_t end = activity().getSavedDict().getInt64("endTime");
        CTasksActivityLayer* screen = openScreen();
        const engine::Vec2 collect = screen->getTaskNodes()[0]->getCollectButton()->getWorldPosition();
        engine::clock::fixAt(end);
        tapAt(collect);
        ASSERT_TRUE(play("wait 1"));
        // The first tap meets the ended activity and the second, a second later, whatever the
        // screen has become; neither may pay.
        tapAt(collect);
        ASSERT_TRUE(play("wait 1 \n expect gone CTasksActivityLayer"));
        EXPECT_EQ(player().getFarmCoins(), coins);
        EXPECT_EQ(activity().getCompletedProgress(), 0);
        // The task is still done and uncollected, so nothing was used up without being paid.
        EXPECT_TRUE(activity().checkTaskIsComplete(done));
    }

    void expectTheEndTold(std::string_view progress, std::string_view text)
    {
        // An end time of 1000 lies far in the past, so the activity is over as soon as the save is
        // read; the progress decides which text is told.
        enterWithTaskDone(fmt::format(R"({{"completedProgress": "{}", "endTime": "1000"}})", progress));
        ASSERT_TRUE(activity().IsCanAlertActivityEnd());
        CTasksActivitySystem::popActivityLayer();
        ASSERT_TRUE(play("wait 1 \n expect shown m_btnOK \n expect gone m_btnClose \n expect gone m_btnAccept"));
        EXPECT_THAT(shown<engine::Label>("m_labelDesc")->getText(), StartsWith(text));
        shot(fmt::format("tasks_activity_end_{}", progress));
        const engine::Vec2 ok = drive::locate("onOK").value();
        tapAt(ok);
        // The second tap hits a message that is already closing and must not have any effect.
        tapAt(ok);
        ASSERT_TRUE(play("await gone CTasksActivityDescLayer"));
        restart();
        // The notice is saved as told, so after a restart it does not return, nor can the activity
        // be accepted a second time.
        EXPECT_FALSE(activity().IsCanAlertActivityEnd());
        EXPECT_FALSE(activity().activityIsCanOpen());
    }
};

TEST_F(TasksActivityScreens, TheLobbyOffersTheActivityUntilItIsAccepted)
{
    startGameWithoutTutorial(R"({"level": "5", "taskDailyData": {"firstPopTime": "5", "haveDog": "1"}})");
    ASSERT_TRUE(play("wait 1 \n answer 1 \n await shown CDailyLoginLayer \n tap onClollectReward \n "
                     "await gone CDailyLoginLayer \n wait 1"));
    CGameData::saveGameData();
    // With the day's gift taken, the offer is the lobby's popup.
    restart();
    // Going to the farm and back enters the lobby again, and that is when the offer appears. It
    // has no button but Accept.
    ASSERT_TRUE(play("wait 1 \n tap onFarm \n await shown CFarmLayer \n wait 2 \n tap onLobby \n "
                     "await shown CTasksActivityDescLayer \n wait 1 \n expect gone m_btnClose \n expect gone m_btnOK"));
    shot("tasks_activity_offer");
    const engine::Vec2 accept = drive::locate("onAccept").value();
    tapAt(accept);
    tapAt(accept);
    ASSERT_TRUE(play("await shown CTasksActivityLayer \n wait 1 \n expect gone CTasksActivityDescLayer"));
    const int64_t end = activity().getSavedDict().getInt64("endTime");
    // An accepted activity runs for exactly 30 days. The restart below must find the same end, so
    // accepting twice or loading again does not extend it.
    EXPECT_EQ(end - activity().getSavedDict().getInt64("beginTime"), 30 * 86400);
    EXPECT_THAT(activity().getTaskSavedDicts(), SizeIs(3));

    restart();
    EXPECT_TRUE(activity().activityIsOpened());
    EXPECT_EQ(activity().getSavedDict().getInt64("endTime"), end);
    EXPECT_TRUE(
        play("wait 1 \n tap onClose \n await gone CTasksActivityLayer \n tap onFarm \n "
             "await shown CFarmLayer \n wait 2 \n tap onLobby \n wait 4 \n expect gone CTasksActivityDescLayer"));
}

TEST_F(TasksActivityScreens, ACollectedTaskPaysOnceWithTheGemsOfTheStepItPassesAndSurvivesARestart)
{
    // A first task adds 100, so 1950 becomes 2050 and passes the step that brings 20 gems.
    enterWithTaskDone(R"({"completedProgress": "1950"})");
    // The reward is read before collecting, because afterwards the place holds the next task with
    // a reward of its own.
    const ActivityTask done = task(0);
    const int64_t coins = player().getFarmCoins() + done.getRewardedCoins();
    const int64_t gems = player().getGems() + 20;
    CTasksActivityLayer* screen = openScreen();
    shot("tasks_activity");
    tapCollectTwice(screen, 0);
    ASSERT_TRUE(play("wait 2"));

    auto expectPaid = [&] {
        EXPECT_EQ(player().getFarmCoins(), coins);
        EXPECT_EQ(player().getGems(), gems);
        EXPECT_EQ(activity().getCompletedProgress(), 2050);
        // A task of difficulty 2 has taken the place of the collected one. It is not done yet, so
        // the second tap finds nothing to collect.
        EXPECT_EQ(task(0).getDifficulty(), 2);
        EXPECT_FALSE(activity().checkTaskIsComplete(task(0)));
    };
    expectPaid();
    EXPECT_THAT(events(), Contains("ReachTasksActivityStep 2"));
    EXPECT_EQ(screen->getTaskNodes()[0]->getTask(), task(0));
    EXPECT_TRUE(play("expect text CTasksActivityLayer 2050/10000 \n "
                     "expect text CTasksActivityLayer \"Made some repairs and it’s starting to look a bit better.\""));

    restart();
    // The same values after the restart show that coins, gems, progress and the new task were all
    // saved together.
    expectPaid();
}

TEST_F(TasksActivityScreens, TheTaskThatFinishesTheTrailerClosesTheScreenAndPraisesIt)
{
    // 9900 plus the 100 of the first task gives exactly 10000, the full repair.
    enterWithTaskDone(R"({"completedProgress": "9900"})");
    const int64_t gems = player().getGems() + 100;
    CTasksActivityLayer* screen = openScreen();
    tapCollectTwice(screen, 0);
    ASSERT_TRUE(play("wait 1.5 \n expect gone CTasksActivityLayer \n expect shown CTasksActivityDescLayer \n "
                     "expect shown m_btnOK \n expect shown m_btnClose \n expect gone m_btnAccept"));
    shot("tasks_activity_complete");
    EXPECT_EQ(player().getGems(), gems);
    EXPECT_TRUE(activity().isCompleteActivity());
    EXPECT_THAT(shown<engine::Label>("m_labelDesc")->getText(), StartsWith("This trailer is great"));

    // Once complete, the entry opens the praise again, not the tasks.
    ASSERT_TRUE(play("tap onOK \n await gone CTasksActivityDescLayer"));
    // Uses the same entry as the end message does; which screen opens depends on the state of the
    // activity.
    CTasksActivitySystem::popActivityLayer();
    EXPECT_TRUE(play("wait 1 \n expect shown CTasksActivityDescLayer \n expect gone CTasksActivityLayer"));
}

// With the end still to be told, the notice closes the screen; with it told already (by a save from another device),
// the screen closes by itself.
TEST_F(TasksActivityScreens, AScreenLeftOpenPastTheEndPaysNothing) { expectNothingPaidPastTheEnd("0"); }
TEST_F(TasksActivityScreens, AScreenLeftOpenPastAnEndAlreadyToldPaysNothing) { expectNothingPaidPastTheEnd("1"); }

TEST_F(TasksActivityScreens, TheFiveOClockChangeShowsTheNewTasksAndTheOldOnesPayNothing)
{
    enterWithTaskDone();
    // Two seconds before the daily change: opening the screen takes 1.2 seconds and the wait 2
    // more, so it turns five while the cards are shown.
    setClock("2027-03-11 04:59:58");
    const ActivityTask old = task(0);
    const int64_t coins = player().getFarmCoins();
    CTasksActivityLayer* screen = openScreen();
    ASSERT_TRUE(play("wait 2"));
    ASSERT_NE(task(0), old);
    EXPECT_EQ(screen->getTaskNodes()[0]->getTask(), task(0));
    // A task of the earlier set is refused even though it was done, because it no longer belongs
    // to the current tasks.
    EXPECT_FALSE(screen->canCollectTask(old));
    // About a second of the new day has passed, and the countdown already runs to five o'clock the
    // next morning.
    EXPECT_TRUE(play("expect text m_labelResetRemainTime 23:59:59"));

    // A save with a set of its own, two tasks of which the second is done, replaces the cards at once.
    changeSave(R"({"tasksActivityData": {"taskArray": [
        {"type": "2", "difficulty": "1", "completeNeededValue": "30", "completedValue": "3", "rewardedCoins": "60"},
        {"type": "3", "difficulty": "3", "completeNeededValue": "6", "completedValue": "6", "rewardedCoins": "500"}]}})");
    ASSERT_TRUE(play("wait 0.3"));
    ASSERT_THAT(screen->getTaskNodes(), SizeIs(2));
    EXPECT_TRUE(play("expect text CTasksActivityLayer 10% \n expect text CTasksActivityLayer \"Deliver 6 orders\""));
    tapCollectTwice(screen, 1);
    ASSERT_TRUE(play("wait 1"));
    // The coins were read before the change, so a difference of exactly 500 also shows that the
    // old finished task paid nothing.
    EXPECT_EQ(player().getFarmCoins(), coins + 500);
    // A task of difficulty 3 adds 200 to a progress that was still 0.
    EXPECT_EQ(activity().getCompletedProgress(), 200);

    // A save without the activity at all closes the screen.
    changeSave(R"({"tasksActivityData": null})");
    EXPECT_TRUE(play("wait 1 \n expect gone CTasksActivityLayer"));
}

TEST_F(TasksActivityScreens, CardsFillOnlyTheirOwnPlaceholdersAndShowATaskWithoutARowAsDone)
{
    enterWithTaskDone();
    // Texts that a downloaded table might bring.
    std::vector<ActivityTaskRow> rows = activity().getDataArray();
    for (ActivityTaskRow& row : rows) {
        if (row.type == 2 && row.difficulty == 3)
            row = {.type = 2, .difficulty = 3, .addedConditionValue = 6000, .objectiveStr = "%n%x %s at %s: 100%% %d"};
        if (row.type == 3 && row.difficulty == 3)
            row.objectiveStr = "Deliver %s orders %s";
    }
    activity().setDataArray(rows);

    struct Case {
        std::string_view taskJson;
        std::string_view text;
        int percent;
    };
    for (const Case& c : {
             Case{R"({"type": "2", "difficulty": "3", "completeNeededValue": "1500", "completedValue": "7"})",
                  "%n%x 1,500 at 6,000: 100% %d", 0},
             Case{R"({"type": "3", "difficulty": "3", "completeNeededValue": "20", "completedValue": "7"})",
                  "Deliver 20 orders %s", 35},
             Case{R"({"type": "0", "difficulty": "1", "completeNeededValue": "240000", "completedValue": "999999"})",
                  "Bet a total of 240,000 chips", 100},
             Case{R"({"type": "42", "difficulty": "7", "completeNeededValue": "0", "completedValue": "0"})", "", 100},
         }) {
        changeSave(fmt::format(R"({{"tasksActivityData": {{"taskArray": [{}]}}}})", c.taskJson));
        EXPECT_EQ(CTasksActivityNode::descriptionOf(task(0)), c.text) << c.taskJson;
        EXPECT_EQ(CTasksActivityNode::percentDoneOf(task(0)), c.percent) << c.taskJson;
    }

    // The last one on a card: done, with nothing to say.
    openScreen();
    EXPECT_TRUE(play("expect text CTasksActivityNode/m_labelProgress 100% \n expect shown m_spriteCompleted"));
}

TEST_F(TasksActivityScreens, EachCardShowsTheProgressItsDifficultyAddsAsABareNumber)
{
    enterWithTaskDone(R"({"taskArray": [
        {"type": "2", "difficulty": "1", "completeNeededValue": "30", "completedValue": "3", "rewardedCoins": "60"},
        {"type": "2", "difficulty": "2", "completeNeededValue": "40", "completedValue": "3", "rewardedCoins": "60"},
        {"type": "3", "difficulty": "3", "completeNeededValue": "6", "completedValue": "6", "rewardedCoins": "500"}]})");
    CTasksActivityLayer* screen = openScreen();
    ASSERT_THAT(screen->getTaskNodes(), SizeIs(3));
    // Contains compares whole texts, so neither the 100% of a finished card nor a number with a
    // plus sign would pass. The added progress is 100, 150 and 200 for difficulties 1, 2 and 3.
    for (auto [card, added] : {std::pair{0, "100"}, {1, "150"}, {2, "200"}})
        EXPECT_THAT(drive::textsOf(*screen->getTaskNodes()[card]), Contains(added)) << "card " << card;
}

TEST_F(TasksActivityScreens, TheEndOfARepairedTrailerIsToldOnceWithThanks)
{
    // 10000 is the full repair, so the end is told with thanks; the half-finished 5000 in the next
    // test leads to the other text.
    expectTheEndTold("10000", "The trailer has been returned to Peter and he gives us his thanks");
}

TEST_F(TasksActivityScreens, TheEndOfABrokenTrailerIsToldOnceWithRegrets)
{
    expectTheEndTold("5000", "The trailer has been returned to Peter, although unfortunately");
}

} // namespace
