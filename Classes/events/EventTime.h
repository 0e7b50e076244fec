#pragma once

#include "core/Record.h"

/// Moments, in epoch seconds, as the events keep and compare them.
namespace event_time {

/// The game's clock, wide enough to add to.
int64_t now();

/// A moment from the save, held to a range in which sums cannot overflow and the calendar still works.
int64_t read(const Record& save, std::string_view key, int64_t fallback = 0);

/// In the device's zone.
bool isSameDayOfMonth(int64_t first, int64_t second);

} // namespace event_time
