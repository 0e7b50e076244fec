#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

/// The wall clock. It is the machine's until a run fixes it; from then on it moves only with the frames.
namespace engine::clock {

/// Since 1970.
int64_t nowMilliseconds();
int64_t nowSeconds();

/// Sets the clock, which goes on running by itself.
void startAt(int64_t seconds);

/// Sets the clock and hands it to the frames: virtual time.
void fixAt(int64_t seconds);

/// Moves the clock, as a night's sleep or a player's fiddling would.
void jump(double seconds);

/// The director reports each update here.
void onFrame(double seconds);

std::tm toLocalTime(int64_t seconds);
bool isSameLocalDay(int64_t first, int64_t second);

/// Reads "YYYY-MM-DD hh:mm:ss" as local time.
std::optional<int64_t> parseLocalTime(std::string_view text);

} // namespace engine::clock
