/*
 * Checks how dated events are chosen from a table, how long they last and what happens to their
 * saved progress. The first tests use a small table of their own, where each row stands for one
 * rule. The later ones go through the real event systems and finally through each day of the
 * shipped tables. Selection happens when a save is set or hasFarmActivity is asked, and the other
 * getters then speak of the event chosen last, so the order of calls matters.
 */
#include "engine/base/NotificationCenter.h"
#include "events/collection/CFarmActivityExtraSystem.h"
#include "events/collection/CFarmActivityFunc.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/friends/CFriendsActivitySystem.h"
#include "events/ghost/CGhostActivity.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

// Row 3 is within its dates but closed, and 9 stands before 5 although both are open. The
// thresholds are out of order and the second reward cannot be read, to show how both are handled.
constexpr std::string_view kTable = R"({
    "3": {"OpenState": "0", "StartTime": "2027-01-01 00:00:00", "EndTime": "2028-01-01 00:00:00", "Type": "1"},
    "9": {"OpenState": "1", "StartTime": "2027-03-01 00:00:00", "EndTime": "2027-03-20 00:00:00", "Type": "2",
          "CollectNum": "10#50#30", "RewardNum": "{-1,5000}#nonsense#{2001,3}", "FileNameSuffix": "_snow",
          "RewardRate": "0.5", "RewardMinCnt": "3", "RewardMaxCnt": "5"},
    "5": {"OpenState": "1", "StartTime": "2027-03-01 00:00:00", "EndTime": "2027-03-15 00:00:00", "Type": "1"}})";

using DatedEvents = EventTest;

TEST_F(DatedEvents, TheSavedEventWinsWhileItIsOpenAndElseTheFirstOpenRow)
{
    startRules();
    CollectionEvent event(recordOf(kTable));
    // With no saved event, or with the closed row 3, row 9 is chosen as the first open one and the
    // saved 40 is dropped, since it was not collected for that event. The open row 5 keeps its 40.
    for (auto [saved, fid, count] : {std::tuple{R"({"CollectNum": "40"})", 9, 0},
                                     {R"({"FID": "3", "CollectNum": "40"})", 9, 0},
                                     {R"({"FID": "5", "CollectNum": "40"})", 5, 40}}) {
        const Record part = recordOf(saved);
        event.setActivitySaveDict(part);
        // The choice is written back into the record that was handed in, so the save names the
        // event its count belongs to.
        EXPECT_EQ(part.getInt("FID"), fid) << saved;
        EXPECT_EQ(event.getActivityCompleteProductNum(), count) << saved;
    }
}

TEST_F(DatedEvents, AnEventEndsAfterItsLastSecondAtTheNextSelection)
{
    startRules();
    CollectionEvent event(recordOf(kTable));
    event.setActivitySaveDict(Record::create());
    event.addActivityCompleteProductNum(25);
    // The largest of 10, 50 and 30, not the last one.
    EXPECT_EQ(event.getActivityCollectMaxNum(), 50);
    // An entry that cannot be read becomes an empty reward and is not left out, so the third
    // reward still belongs to the third threshold.
    EXPECT_THAT(event.getActivityRewardNumData(), ElementsAre(Reward{-1, 5000}, Reward{}, Reward{2001, 3}));
    // The suffix is given only to a caller who names the row's own type, which is 2 here.
    EXPECT_EQ(event.getActivityFileNameSuffix(1), "");

    // The end time itself still belongs to the event, and one second later it is over.
    moveTo(event.getActivityEndTime());
    EXPECT_TRUE(event.hasFarmActivity());
    EXPECT_EQ(event.getActivityCompleteProductNum(), 25);
    moveTo(event.getActivityEndTime() + 1);
    // Must come before hasFarmActivity, which makes the new selection. Until then the ended event
    // still answers. Row 5 ended earlier, so nothing is left to choose and the count falls to 0.
    EXPECT_EQ(event.getActivityFileNameSuffix(2), "_snow");
    EXPECT_FALSE(event.hasFarmActivity());
    EXPECT_EQ(event.getActivityCompleteProductNum(), 0);
    EXPECT_EQ(event.getActivityFileNameSuffix(2), "");
}

TEST_F(DatedEvents, AStandReachesItsOwnEventAndNoneOnceThatHasEnded)
{
    startRules();
    CFarmActivityFunc* stands = CFarmActivityFunc::config();
    const int mainStand = CFarmActivitySystem::config()->getFarmObjectType();
    const int extraStand = CFarmActivityExtraSystem::config()->getFarmObjectType();
    // Different numbers, so that a mix-up of the two events would show in the save.
    stands->addActivityCompleteProductNum(mainStand, 7);
    stands->addActivityCompleteProductNum(extraStand, 11);
    saveAndRestart();
    EXPECT_EQ(save().getRecord("farmActivityData").getInt("CollectNum"), 7);
    EXPECT_EQ(save().getRecord("farmActivityExtraData").getInt("CollectNum"), 11);
    EXPECT_EQ(stands->findRunningEvent(mainStand), CFarmActivitySystem::config());

    moveTo(stands->getActivityEndTime(mainStand) + 1);
    EXPECT_EQ(stands->findRunningEvent(mainStand), nullptr);
    EXPECT_EQ(stands->findRunningEvent(extraStand), CFarmActivityExtraSystem::config());
}

TEST_F(DatedEvents, FriendsBringAGiftWithinBounds)
{
    startRules();
    CFriendsActivitySystem friends(recordOf(kTable));
    // Row 3 is closed, so the time saved for it is dropped, as a count would be.
    friends.setActivitySaveDict(recordOf(R"({"FID": "3", "lastRewardedTime": "77"})"));
    EXPECT_EQ(friends.getLastRewardedTime(), 0);
    // Half of the friends, kept between 3 and 5: 4 gives 2 and is raised to 3, 9 gives 4.5 and is
    // cut to 4, 12 gives 6 and is lowered to 5.
    for (auto [count, amount] : {std::pair{4, 3}, {9, 4}, {12, 5}})
        EXPECT_EQ(friends.getRewardAmount(count), amount) << count;

    EXPECT_TRUE(friends.isRewardReady()) << "the badge invites a player who is not logged in";
    friends.setIsActivityShowed(true);
    EXPECT_FALSE(friends.isRewardReady());
    // Takes the flag back, so that only the login can explain the missing badge below.
    friends.setIsActivityShowed(false);
    engine::notifications().post("fbLoginSuccess");
    EXPECT_FALSE(friends.isRewardReady()) << "logged in, without friends";
}

void expectPlayable(CollectionEvent& event)
{
    // Asked first because it selects the event for the new time, and the checks below read that
    // event.
    ASSERT_TRUE(event.hasFarmActivity());
    EXPECT_LT(event.getActivityEndTime() - event_time::now(), 6 * kSecondsPerWeek);
    EXPECT_TRUE(CDataConfig::config()->getFarmObjectData(event.getFarmObjectType()));
    EXPECT_THAT(event.getActivityRewardNumData(),
                AllOf(SizeIs(event.getActivityCollectNumData().size()), Each(Field(&Reward::amount, Gt(0)))));
    EXPECT_TRUE(CDataConfig::config()->getProductDataWithFID(event.getActivityProductFID()));
}

TEST_F(DatedEvents, TheShippedTablesHaveEventsEveryDayUntilTheEndOf2037)
{
    startRules();
    CFarmActivitySystem& main = *CFarmActivitySystem::config();
    CFarmActivityExtraSystem& extra = *CFarmActivityExtraSystem::config();
    // Steps from noon to noon, so that a clock change of an hour cannot skip or repeat a date.
    for (int64_t day = at("2026-01-01 12:00:00"); day < at("2038-01-01 00:00:00"); day += kSecondsPerDay) {
        moveTo(day);
        const std::tm date = engine::clock::toLocalTime(day);
        SCOPED_TRACE(fmt::format("{}-{}-{}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday));
        expectPlayable(main);
        expectPlayable(extra);
        // A stand is the key by which its event is found, so the two may not share one.
        EXPECT_NE(main.getFarmObjectType(), extra.getFarmObjectType());
        // Months count from 0, so 11 is December: type 2 runs from the 18th to the 25th and on no
        // other day.
        EXPECT_EQ(main.getActivityType() == 2, date.tm_mon == 11 && date.tm_mday >= 18 && date.tm_mday <= 25);
        EXPECT_TRUE(CFriendsActivitySystem::config()->hasFarmActivity());
        EXPECT_TRUE(product(CFriendsActivitySystem::config()->getRewardType()));
        EXPECT_TRUE(CGhostActivity::config()->checkActivityOpenState("1"));
        EXPECT_TRUE(CGhostActivity::config()->checkActivityOpenState("2"));
        // Stops at the first bad day, as thousands of days could otherwise repeat the same
        // failure.
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_TRUE(main.getActivityDataWithFID(99).getBool("OpenState")) << "places the prize lottery's stand";
}

} // namespace
