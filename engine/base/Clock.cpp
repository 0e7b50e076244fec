/*
 * Keeps the game's wall clock as one offset in nanoseconds, read in one of two ways. While the
 * clock runs by itself the offset is added to the machine's time; once it follows frames the
 * offset is the time. startAt and fixAt choose the way, and jump works in both because it only
 * moves the offset.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <string>

namespace engine::clock {

namespace {
constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr int64_t kNanosecondsPerMillisecond = 1'000'000;

bool followsFrames = false;
int64_t offset = 0; ///< Nanoseconds ahead of the machine's clock, or since 1970 in virtual time.

int64_t machineTime() { return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count(); }

int64_t now() { return followsFrames ? offset : machineTime() + offset; }
} // namespace

int64_t nowMilliseconds() { return now() / kNanosecondsPerMillisecond; }

int64_t nowSeconds() { return now() / kNanosecondsPerSecond; }

void startAt(int64_t seconds)
{
    followsFrames = false;
    // Makes machineTime() + offset equal the requested second at this moment, after which the
    // machine's clock carries it on.
    offset = seconds * kNanosecondsPerSecond - machineTime();
}

void fixAt(int64_t seconds)
{
    followsFrames = true;
    offset = seconds * kNanosecondsPerSecond;
}

// Rounds to whole nanoseconds: a frame of 1/60 second adds 16,666,667.
void jump(double seconds) { offset += std::llround(seconds * kNanosecondsPerSecond); }

void onFrame(double seconds)
{
    // A running clock already advances by itself, so adding frames would count time twice.
    if (followsFrames)
        jump(seconds);
}

std::tm toLocalTime(int64_t seconds)
{
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

bool isSameLocalDay(int64_t first, int64_t second)
{
    const std::tm one = toLocalTime(first);
    const std::tm other = toLocalTime(second);
    return one.tm_year == other.tm_year && one.tm_yday == other.tm_yday;
}

std::optional<int64_t> parseLocalTime(std::string_view text)
{
    const std::string terminated(text);
    std::tm local{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    // Text left over after the seconds makes the whole string invalid.
    if (!rest || *rest)
        return std::nullopt;
    // Lets mktime work out whether summer time applies; the zero from initialisation would claim
    // it does not.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace engine::clock
