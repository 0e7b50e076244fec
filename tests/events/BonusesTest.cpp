/*
 * Moves the clock and the save through the cases on which three bonuses turn: the streak of daily
 * logins, the attendance bonus in each part of a day and the bonus for an updated client. Most
 * cases stand in tables whose rows run in order on one save, so a row of the login table depends
 * on the row before it.
 */
#include "core/CGameConfig.h"
#include "core/bridge/SNSGameHelper.h"
#include "events/attendance/CAttendanceSystem.h"
#include "events/dailylogin/CDailyLoginSystem.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

using Bonuses = EventTest;

TEST_F(Bonuses, LoginsOnDaysInARowMakeAStreak)
{
    startRules();
    CDailyLoginSystem* login = CDailyLoginSystem::config();
    // Calendar days count, not hours: two minutes across midnight continue the streak, and so does
    // the step from March to April. A missed day starts again at 1, and so do a clock set back by
    // a minute and the same day number one month on.
    for (auto [time, days, isDue] : {std::tuple{"2027-03-30 23:59:00", 1, true},
                                     {"2027-03-31 00:01:00", 2, true},
                                     {"2027-03-31 00:01:00", 2, false},
                                     {"2027-03-31 23:30:00", 2, false},
                                     {"2027-04-01 23:30:00", 3, true},
                                     {"2027-04-03 00:30:00", 1, true},
                                     {"2027-04-04 00:30:00", 2, true},
                                     {"2027-04-04 00:29:00", 1, true},
                                     {"2027-05-04 00:29:00", 1, true}}) {
        // Marks the reward as collected before the restart, so a row with a due reward shows that
        // the login itself cleared the mark.
        login->modifyDLDataProperty("isClollectedReward", 1, true);
        moveTo(at(time));
        restart();
        EXPECT_EQ(login->getDLDataProperty("totalLoginNum"), days) << time;
        EXPECT_EQ(login->isRewardCollected(), !isDue) << time;
    }
    moveTo(at("2027-05-31 07:00:00"));
    // From 07:00 on the 31st, 25 hours lead to 08:00 on the 1st, across the end of the month.
    EXPECT_EQ(login->getNextDayCanGetRewardTime(), 25 * kSecondsPerHour);
}

TEST_F(Bonuses, TheLoginRewardStopsGrowingOnTheSeventhDay)
{
    startRules();
    CDailyLoginSystem* login = CDailyLoginSystem::config();
    const std::vector<int> rewards = login->getDL_RewardInfo();
    ASSERT_THAT(rewards, SizeIs(7));
    // Day 1 takes row 0 and day 3 row 2; day 8 would be row 7 and is held at the last, row 6.
    for (auto [days, row] : {std::pair{1, 0}, {3, 2}, {8, 6}}) {
        login->modifyDLDataProperty("totalLoginNum", days, false);
        EXPECT_EQ(login->getCurLoginReward(), rewards[row]);
    }
}

TEST_F(Bonuses, AttendancePaysOnceInEachPartOfTheDay)
{
    using enum AttendanceBonusState;
    startRules();
    CAttendanceSystem* attendance = CAttendanceSystem::config();
    std::vector<std::string> answers;
    const auto collect = [&] {
        // An answer is the slot's number followed by the error, so a bare number means success.
        attendance->collectBonus(
            [&](std::string_view error, int slot) { answers.push_back(std::to_string(slot) += error); });
    };
    const auto states = [&] {
        return std::vector{attendance->getBonusState(kAttendanceMorning),
                           attendance->getBonusState(kAttendanceAfternoon),
                           attendance->getBonusState(kAttendanceEvening)};
    };
    // This early call brings no answer: the list checked below holds only the two from noon.
    collect();

    moveTo(at("2015-12-22 11:59:59"));
    EXPECT_THAT(states(), ElementsAre(Ready, Upcoming, Upcoming));
    EXPECT_EQ(attendance->getNextBonusTimeLeft(), 1);
    // One second ends the morning, which turns from Ready to Missed, and opens the afternoon.
    moveTo(at("2015-12-22 12:00:00"));
    collect();
    collect();
    EXPECT_THAT(states(), ElementsAre(Missed, Collected, Upcoming));
    EXPECT_THAT(answers, ElementsAre("1", "1You have collected the bonus."));
    EXPECT_THAT(events(), Contains(StartsWith("AttendanceCollect 1")).Times(1));

    moveTo(at("2015-12-29 23:59:58"));
    // One week on, the afternoon collected on the 22nd no longer counts as collected.
    EXPECT_THAT(states(), ElementsAre(Missed, Missed, Ready));
    EXPECT_TRUE(attendance->isBonusReadyToCollect());
    moveTo(at("2015-12-29 23:59:59"));
    EXPECT_FALSE(attendance->isBonusReadyToCollect());
}

TEST_F(Bonuses, AnUpdateBonusIsDueForANewerMajorOrMinorVersion)
{
    answer(SNSGameHelper_getClientVersion, [] { return std::string("2.9.5"); });
    startRules(R"({"level": "2"})");
    CUpdateBonusSystem* bonus = CUpdateBonusSystem::config();
    // The client is 2.9.5. Parts compare as numbers: 2.10.0 is newer although it sorts lower as
    // text, and 1.12.0 is older despite its larger second part. A difference in the third part
    // alone earns nothing, and an empty entry counts as old.
    for (auto [saved, isDue] :
         {std::pair{"2.9.0", false}, {"2.10.0", false}, {"3", false}, {"2.8.9", true}, {"1.12.0", true}, {"", true}}) {
        bonus->getSavedDict().setString("updateBonusVersion", saved);
        EXPECT_EQ(bonus->canGetUpdateBonus(), isDue) << saved;
    }
    // The last row left the entry empty, so a bonus is due here; showing the tip once uses it up.
    EXPECT_TRUE(bonus->showUpdateBonusTipIfNeeded());
    EXPECT_FALSE(bonus->showUpdateBonusTipIfNeeded());
}

TEST_F(Bonuses, ANewPlayerGetsNoUpdateBonus)
{
    startRules();
    // Experience is earned from the very start, before the save reaches level 2, so reaching that
    // level is not enough for a bonus.
    player().addExp(1);
    changeSave(R"({"level": "2"})");
    EXPECT_FALSE(CUpdateBonusSystem::config()->canGetUpdateBonus());
}

} // namespace
