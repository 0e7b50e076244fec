/*
 * Checks the helpers for prices, texts and times against tables of inputs and expected results.
 * Prices and texts are plain functions of their arguments and need no game. The time tests use the
 * game fixture and call startRules() first, so that the game's clock has a known start.
 */
#include "core/GameUtils.h"

#include "core/CGameConfig.h"
#include "tests/support/game/GameTest.h"

using namespace GameUtils;

namespace {

TEST(GemPrices, WaitingIsChargedPerStartedStep)
{
    // The figures fit 1.5 gems for each started 540 seconds, rounded up: 541 s is two steps and 3
    // gems, 3600 s is seven steps, 10.5 and so 11.
    for (auto [seconds, gems] : {std::pair{0, 0}, {1, 2}, {540, 2}, {541, 3}, {3600, 11}})
        EXPECT_EQ(CGameConfig::getMachineRestGemsWithTime(seconds), gems) << seconds << " s";
}

TEST(GemPrices, MissingCoinsGetCheaperInBulk)
{
    // At the first gem's rate of 26 coins, 1000 coins would cost 39 gems instead of 13. Nothing
    // missing, or less than nothing, is free.
    for (auto [coins, gems] : {std::pair{-5, 0}, {0, 0}, {1, 1}, {26, 1}, {27, 2}, {1000, 13}})
        EXPECT_EQ(CGameConfig::getCostGemsWithFarmCoins(coins), gems) << coins << " coins";
}

TEST(Texts, ThousandsAreSeparated)
{
    // The sign must not count as a digit, or -123 would become "-,123".
    for (auto [value, text] :
         {std::pair{0, "0"}, {999, "999"}, {123456, "123,456"}, {1234567, "1,234,567"}, {-123, "-123"}})
        EXPECT_EQ(getFormatWithValue(value), text);
}

TEST(Texts, LongNamesAreCutBetweenCharacters)
{
    // The figures fit a wide character counting as two: 王小明 is then 6, over the limit of 5, so 4
    // are kept and two dots follow, as with Marion. Line breaks are dropped. \xE7 opens a
    // three-byte character that the text does not finish, and it comes back unchanged.
    for (auto [name, shown] : {std::pair{"Anna", "Anna"},
                               {"Marion", "Mari.."},
                               {"A\r\nnna", "Anna"},
                               {"Zoë", "Zoë"},
                               {"王小明", "王小.."},
                               {"a\xE7", "a\xE7"}})
        EXPECT_EQ(generateShowStr(name, 5), shown);
}

TEST(Texts, OnlyFittingPlaceholdersAreFilled)
{
    // A placeholder that fits no argument stays as written and uses none up: after %s, %n and %f
    // the %d still gets 2027. The fourth %d finds no argument left, and a text may end in the
    // middle of a placeholder.
    for (auto [text, filled] : {std::pair{"%d-%02i-%lld", "2027-03-9"},
                                {"100%% on %d", "100% on 2027"},
                                {"%s %n %f %d", "%s %n %f 2027"},
                                {"%d %d %d %d", "2027 3 9 %d"},
                                {"%999999999d", "%999999999d"},
                                {"50%", "50%"},
                                {"%0", "%0"},
                                {"%ll", "%ll"}})
        EXPECT_EQ(fillText(text, 2027, 3, 9), filled);
    // Text that was filled in is not searched again, so the inserted "%d" stays and the 4 goes to
    // the second placeholder.
    EXPECT_EQ(fillText("%s has %d", "%d", 4), "%d has 4");
    // After %1$d the next placeholder takes the second argument. In "$%.2f, %d" the 7 is no
    // fraction, so %.2f stays and %d gets the 7.
    for (auto [text, filled] : {std::pair{"Level %1$d at $%.2f", "Level 7 at $1.50"},
                                {"$%.2f, %d", "$%.2f, 7"},
                                {"%1$d%% and %f", "7% and 1.500000"},
                                {"%.999f", "%.999f"},
                                {"%.", "%."},
                                {"%1$", "%1$"}})
        EXPECT_EQ(fillText(text, 7, 1.5), filled);
    EXPECT_EQ(fillText("VIP%d and VIP%d", 2, 2), "VIP2 and VIP2");
}

using Times = GameTest;

TEST_F(Times, CountdownsAreWrittenInTheirFormat)
{
    startRules();
    // The switch to days needs more than the limit: 86400 is exactly one day and still shows
    // hours. Days are rounded down, so 25 hours are "1 day". Minutes are not folded into hours,
    // and a negative time counts as zero.
    const std::tuple<int, TimeFormat, const char*> cases[] = {
        {6000, kTimeMinutes, "100:00"},         {3661, kTimeHours, "01:01:01"},
        {-5, kTimeHours, "00:00:00"},           {86400, kTimeDaysAfterOne, "24:00:00"},
        {90000, kTimeDaysAfterOne, "1 day"},    {90000, kTimeDaysAfterThree, "25:00:00"},
        {259201, kTimeDaysAfterThree, "3 days"}};
    for (auto [seconds, format, text] : cases)
        EXPECT_EQ(formatTime(seconds, format), text);
    // Seconds are dropped once there are hours, and parts that are zero are left out.
    for (auto [seconds, text] :
         {std::pair{3600, "1 h"}, {3661, "1 h 1 min"}, {61, "1 min 1 sec"}, {60, "1 min"}, {-1, "0 sec"}})
        EXPECT_EQ(formatTimeInWords(seconds), text);
}

TEST_F(Times, TheNextWeekdayOrHourIsNeverNow)
{
    startRules();
    const int wednesdayNoon = CGameConfig::getCurrentTime();
    EXPECT_EQ(strDateToLongTime(kStartTime), wednesdayNoon);
    EXPECT_EQ(strDateToLongTime("soon"), 0);
    // Texts short and long are read alike, and only up to their own end.
    for (const size_t padding : {0, 43, 44, 200})
        EXPECT_EQ(strDateToLongTime(std::string(kStartTime) + std::string(padding, ' ') + "x"), wednesdayNoon);
    // The rest of the date still lies behind this view in memory, so reading on to the terminating
    // null would find a whole date.
    EXPECT_EQ(strDateToLongTime(std::string_view(kStartTime).substr(0, 7)), 0);
    EXPECT_EQ(getDateStrFromLongTime(wednesdayNoon, "%d/%d/%d %s"), "2027/3/10 %s");

    // Weekday 3 is Wednesday: 13:00 is an hour away, but 12:00 is now and so means a full week,
    // 168 hours. Sunday, 0, begins in three and a half days, and the invalid 9 is treated like it.
    const std::tuple<int, int, int> cases[] = {{3, 13, 1},   {3, 12, 168}, {4, 0, 12},
                                               {2, 12, 144}, {0, 0, 84},   {9, 0, 84}};
    for (auto [weekday, hour, hoursLeft] : cases)
        EXPECT_EQ(getRemainTimeToNextWeekDay(wednesdayNoon, weekday, hour, 0, 0), hoursLeft * kSecondsPerHour);
    EXPECT_EQ(getLaterDayTime(12, 0, 1) - wednesdayNoon, 1);
    EXPECT_EQ(getLaterDayTime(12, 0, 0) - wednesdayNoon, kSecondsPerDay);
}

TEST_F(Times, TheHostIsAskedOnceASecond)
{
    startRules();
    for (int frame = 0; frame < 120; ++frame) {
        CGameConfig::getCurrentTime();
        step();
    }
    // The time is asked for in each of the 120 frames, but the answer is reused between the host's
    // two calls.
    EXPECT_EQ(calls("getCurrentTime").size(), 2u);
}

} // namespace
