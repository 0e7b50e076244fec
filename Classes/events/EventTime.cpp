/*
 * Reads the clock, bounds saved moments and compares days in local time.
 */
#include "events/EventTime.h"

#include "core/CGameConfig.h"
#include "engine/base/Clock.h"

using engine::clock::toLocalTime;

namespace event_time {

namespace {
// About 1.1 trillion seconds, or some 34,800 years either way, so adding two such moments stays
// far inside int64_t.
constexpr int64_t kFarthestMoment = int64_t{1} << 40;
}

int64_t now() { return CGameConfig::getCurrentTime(); }

int64_t read(const Record& save, std::string_view key, int64_t fallback)
{
    return std::clamp(save.getInt64(key, fallback), -kFarthestMoment, kFarthestMoment);
}

bool isSameDayOfMonth(int64_t first, int64_t second)
{
    // Compares the day number alone: 5 March and 5 April count as the same.
    return toLocalTime(first).tm_mday == toLocalTime(second).tm_mday;
}

} // namespace event_time
