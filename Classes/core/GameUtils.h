#pragma once

#include "core/GameTypes.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Small helpers that the whole game shares. Those that handle nodes are in "ui/GameUtilsUi.h".
namespace GameUtils {

// Chance, from the stream that decides things

int getRandValue();

/// Both ends included; `low` when it is not below `high`.
int getRandValue(int low, int high);

template <class T>
void clearArrayValue(T* values, int count, T value)
{
    std::fill_n(values, count, value);
}

inline void setArrayRandValue(int* /*values*/, int /*count*/, int /*low*/, int /*high*/) {}

// Texts and numbers

int strToInt(std::string_view text);
int64_t strToLongLong(std::string_view text);
inline long strToLong(std::string_view text) { return strToLongLong(text); }
float strToFloat(std::string_view text);

inline std::string intToString(int number) { return std::to_string(number); }
inline std::string intToCString(int number) { return intToString(number); }
inline std::string intToStdString(int number) { return intToString(number); }
inline std::string longToString(long number) { return std::to_string(number); }
inline std::string longlongToString(int64_t number) { return std::to_string(number); }
std::string floatToString(float number);

/// Empty pieces are dropped.
std::vector<std::string> stringSplit(std::string_view text, std::string_view delimiters);

/// "1,234,567"
std::string getFormatWithValue(int64_t value);

/// A name on one line, cut with ".." when it is `maxLen` letters wide or more. A Chinese character is two wide.
std::string generateShowStr(std::string_view text, int maxLen);

/// A localized text with its placeholders filled in turn: `fillText(getLocalizedString("%i days"), 3)`. Texts can be
/// downloaded, so they are never used as formats: "%d", "%i" and the like take a whole number, "%f" and "%.2f" a
/// fraction, "%s" a text, a position ("%1$d") is read in turn, and a placeholder of the wrong kind, or one too many,
/// stays as it is.
struct TextArgument {
    enum Kind { kText, kWhole, kFraction };

    TextArgument(std::integral auto number) : text(std::to_string(number)), kind(kWhole) {}
    TextArgument(std::floating_point auto number) : fraction(number), kind(kFraction) {}
    TextArgument(const std::convertible_to<std::string_view> auto& words) : text(std::string_view(words)) {}

    std::string text;
    double fraction = 0;
    Kind kind = kText;
};
std::string fillText(std::string_view text, std::initializer_list<TextArgument> arguments);
template <class... Args>
std::string fillText(std::string_view text, const Args&... arguments)
{
    return fillText(text, {TextArgument(arguments)...});
}

// Times and dates, in the device's zone

enum TimeFormat {
    kTimeMinutes,        ///< "100:05"
    kTimeHours,          ///< "01:40:05"
    kTimeDaysAfterOne,   ///< "2 days" beyond one day, else with hours
    kTimeDaysAfterThree, ///< The same beyond three days
};
std::string formatTime(int seconds, int format);

/// "1 H 40 MIN"
std::string formatTimeInWords(int seconds);

/// "2 Days"
std::string getDayTimeStr(int seconds);

/// Reads "2026-12-18 00:00:00" with today's daylight saving; 0 for a text that is no date.
int64_t strDateToLongTime(std::string_view text);

/// Seconds from `now`; weekday 0 is Sunday, and 7 the Sunday of next week.
int getRemainTimeToNextWeekDay(int64_t now, int weekday, int hour, int minute, int second);

/// When that time of day next comes.
int64_t getLaterDayTime(int hour, int minute, int second);

/// Fills the localized text of `formatKey` with year, month and day.
std::string getDateStrFromLongTime(int64_t time, std::string_view formatKey);

// Grants of a `tGameResType` or a product. They ignore the warehouse's capacity and do not save.

void addRes(int code, int64_t amount, bool animate, bool refreshHud);

/// Flies the icon from a point of the window to its counter; with `add`, also grants the amount, at once.
void addResWithFlyEffect(int code, int64_t amount, engine::Vec2 from, bool add);

} // namespace GameUtils
