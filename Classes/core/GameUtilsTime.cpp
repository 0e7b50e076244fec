// Countdown texts and local dates.

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/base/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>

using namespace engine;

namespace GameUtils {

namespace {
constexpr int kDaysPerWeek = 7;
constexpr int kFirstCalendarYear = 1900; ///< `std::tm` counts from here.

int toSeconds(int hour, int minute, int second) { return hour * kSecondsPerHour + minute * kSecondsPerMinute + second; }

int secondOfDay(const std::tm& time) { return toSeconds(time.tm_hour, time.tm_min, time.tm_sec); }

std::string withUnit(int count, std::string_view unitKey)
{
    return fmt::format("{} {}", count, CGameConfig::getLocalizedString(unitKey));
}

// A rest of zero is left out, so two full hours read as the hours alone, with no "0 MIN" behind
// them.
std::string withUnits(int count, std::string_view unitKey, int rest, std::string_view restUnitKey)
{
    return withUnit(count, unitKey) + (rest > 0 ? " " + withUnit(rest, restUnitKey) : "");
}
} // namespace

std::string formatTime(int seconds, int format)
{
    // A countdown that has run out shows zeros instead of negative parts.
    seconds = std::max(seconds, 0);
    const int minutes = seconds / kSecondsPerMinute;
    // Minutes aren't wrapped at 60 here: 3725 seconds give "62:05".
    if (format == kTimeMinutes)
        return fmt::format("{:02}:{:02}", minutes, seconds % kSecondsPerMinute);

    // Both limits are strict. With `kTimeDaysAfterOne`, exactly one day still prints as
    // "24:00:00", and one second more turns it into the day text.
    if ((format == kTimeDaysAfterOne && seconds > kSecondsPerDay) ||
        (format == kTimeDaysAfterThree && seconds > 3 * kSecondsPerDay)) {
        // Whole days only, rounded down: 47 hours still read as one day.
        const int days = seconds / kSecondsPerDay;
        return fillText(CGameConfig::getLocalizedString(days > 1 ? "%i days" : "%i day"), days);
    }
    // The rest is below an hour, so the inner call gives two-digit minutes and seconds: 3725
    // becomes "01:" and "02:05".
    return fmt::format("{:02}:{}", seconds / kSecondsPerHour, formatTime(seconds % kSecondsPerHour, kTimeMinutes));
}

// Shows the two largest units at most. 3725 seconds give 1 hour and 2 minutes, and the last 5
// seconds are dropped.
std::string formatTimeInWords(int seconds)
{
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (seconds >= kSecondsPerHour)
        return withUnits(seconds / kSecondsPerHour, "H", minutes, "MIN");
    if (seconds >= kSecondsPerMinute)
        return withUnits(minutes, "MIN", seconds % kSecondsPerMinute, "SEC");
    // Negative input fails both tests above and ends here as 0.
    return withUnit(std::max(seconds, 0), "SEC");
}

// Rounds down to whole days, and the words aren't localized. Less than a day gives "0 Day".
std::string getDayTimeStr(int seconds)
{
    const int days = seconds / kSecondsPerDay;
    return fmt::format("{} {}", days, days > 1 ? "Days" : "Day");
}

int64_t strDateToLongTime(std::string_view text)
{
    // The date alone is enough. Time fields that are absent keep the zeros of `date`, which means
    // midnight.
    constexpr int kDateFields = 3;
    // Clocks read dates every few seconds: an ordinary one is terminated on the stack, not copied to the heap.
    std::array<char, 64> shortText{};
    // Declared outside the branch because `terminated` may point into it until the scan is done.
    std::string longText;
    const char* terminated = shortText.data();
    // Strictly less, so that one zero byte is left as the terminator `sscanf` needs: 63 characters
    // fit, 64 go to the string.
    if (text.size() < shortText.size())
        std::ranges::copy(text, shortText.begin());
    else
        terminated = (longText = text).c_str();
    std::tm date{};
    if (std::sscanf(terminated, "%4d-%2d-%2d %2d:%2d:%2d", &date.tm_year, &date.tm_mon, &date.tm_mday, &date.tm_hour,
                    &date.tm_min, &date.tm_sec) < kDateFields)
        return 0;
    // `std::tm` counts years from 1900 and months from 0, so 2024-03-05 is stored as 124, 2, 5.
    date.tm_year -= kFirstCalendarYear;
    date.tm_mon -= 1;
    date.tm_isdst = clock::toLocalTime(CGameConfig::getCurrentTime()).tm_isdst;
    return std::mktime(&date);
}

// Seconds from `now` to the next such moment. On Wednesday at 10:00, asking for Monday (1) at
// 09:00 gives -2 days and -3600 seconds. That has passed, so a week is added: 4 days and 23 hours.
int getRemainTimeToNextWeekDay(int64_t now, int weekday, int hour, int minute, int second)
{
    const std::tm today = clock::toLocalTime(now);
    // Sunday may be given as 0 or as 7, since the upper limit of the clamp is 7 and not 6.
    const int days = std::clamp(weekday, 0, kDaysPerWeek) - today.tm_wday;
    const int withinDay = toSeconds(hour, minute, second) - secondOfDay(today);
    // The very second asked for counts as passed, so the answer is then a full week and not 0.
    const bool hasPassed = days < 0 || (days == 0 && withinDay <= 0);
    return days * kSecondsPerDay + withinDay + (hasPassed ? kSecondsPerWeek : 0);
}

int64_t getLaterDayTime(int hour, int minute, int second)
{
    const int64_t now = CGameConfig::getCurrentTime();
    const int ahead = toSeconds(hour, minute, second) - secondOfDay(clock::toLocalTime(now));
    // The result lies after `now`: at 20:00, asking for 08:00 gives -12 hours plus a day, so 12
    // hours ahead. A time equal to now moves to the next day.
    return now + ahead + (ahead > 0 ? 0 : kSecondsPerDay);
}

std::string getDateStrFromLongTime(int64_t time, std::string_view formatKey)
{
    const std::tm date = clock::toLocalTime(time);
    // The values are filled in as year, month, day, so the localized text must take them in that
    // order.
    return fillText(CGameConfig::getLocalizedString(formatKey), date.tm_year + kFirstCalendarYear, date.tm_mon + 1,
                    date.tm_mday);
}

} // namespace GameUtils
