/*
 * Works out from the clock and the saved collection times which of the day's gifts can be taken.
 * The local hour picks the current slot, whose table row gives the save key and the reward.
 * collectBonus only records the collection and reports through its callback; paying the reward and
 * saving the game are left to the caller.
 */
#include "events/attendance/CAttendanceSystem.h"

#include "core/GameUtils.h"
#include "core/analytics/CDataCollectSystem.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "events/EventTime.h"

namespace {
constexpr std::string_view kStartDate = "2015-12-22 00:00:00";
constexpr std::string_view kEndDate = "2015-12-29 23:59:59";

struct Slot {
    // Exclusive: hour 11 still belongs to the first slot, hour 12 to the second.
    int endHour;
    // Changing a key makes a gift already collected today look uncollected.
    std::string_view saveKey;
    Reward bonus;
};

// AttendanceTimeState indexes this table, and the end hours must rise, since getCurrentTimeState
// tests them in turn.
constexpr Slot kSlots[CAttendanceSystem::kSlotCount] = {
    {12, "CollectTime_0_11", {kResTypeFarmCoins, 500}},
    {18, "CollectTime_12_17", {kResTypeGems, 5}},
    {24, "CollectTime_18_23", {kResTypeChips, 100000}},
};
} // namespace

CAttendanceSystem* CAttendanceSystem::config() { return &engine::immortal<CAttendanceSystem>(); }

CAttendanceSystem::Duration CAttendanceSystem::getDuration() const
{
    return {GameUtils::strDateToLongTime(kStartDate), GameUtils::strDateToLongTime(kEndDate)};
}

int64_t CAttendanceSystem::getTimeLeft() const
{
    const auto [start, end] = getDuration();
    const int64_t now = event_time::now();
    return start <= now && now <= end ? end - now : 0;
}

int CAttendanceSystem::getNextBonusTimeLeft() const
{
    if (!isActivityValid())
        return 0;
    const std::tm time = engine::clock::toLocalTime(event_time::now());
    // At 10:30:15 the slot ends at 12, which gives 2 hours less 30 minutes and 15 seconds, or 5385
    // seconds.
    const int hours = kSlots[getCurrentTimeState()].endHour - time.tm_hour;
    return hours * kSecondsPerHour - time.tm_min * kSecondsPerMinute - time.tm_sec;
}

AttendanceTimeState CAttendanceSystem::getCurrentTimeState() const
{
    const int hour = engine::clock::toLocalTime(event_time::now()).tm_hour;
    if (hour < kSlots[kAttendanceMorning].endHour)
        return kAttendanceMorning;
    return hour < kSlots[kAttendanceAfternoon].endHour ? kAttendanceAfternoon : kAttendanceEvening;
}

Reward CAttendanceSystem::getBonus(AttendanceTimeState slot) const { return kSlots[slot].bonus; }

AttendanceBonusState CAttendanceSystem::getBonusState(AttendanceTimeState slot) const
{
    // The day of the month is enough: the event lies within one month.
    const int64_t collected = getCollectedTime(slot);
    // Zero means never collected; without this test it would be taken for the day on which the
    // epoch began. Collected is decided before the slots are compared, so a gift taken in the
    // morning does not turn to Missed by noon.
    if (collected != 0 && event_time::isSameDayOfMonth(collected, event_time::now()))
        return AttendanceBonusState::Collected;

    const AttendanceTimeState current = getCurrentTimeState();
    if (slot == current)
        return AttendanceBonusState::Ready;
    return slot > current ? AttendanceBonusState::Upcoming : AttendanceBonusState::Missed;
}

bool CAttendanceSystem::isBonusReadyToCollect() const
{
    return isActivityValid() && getBonusState(getCurrentTimeState()) == AttendanceBonusState::Ready;
}

void CAttendanceSystem::collectBonus(const CollectCallback& callback)
{
    // The callback is not called in this case, so a caller must not wait for it.
    if (!isActivityValid())
        return;
    const AttendanceTimeState slot = getCurrentTimeState();
    const AttendanceBonusState state = getBonusState(slot);
    std::string_view error;
    if (state == AttendanceBonusState::Ready) {
        // Recorded before the callback runs, so that a further call from inside it already finds
        // the gift collected.
        saveCollectedTime(slot);
        CDataCollectSystem::umEvent("AttendanceCollect", std::to_string(slot));
    } else {
        // The slot was current a moment ago, so the second text appears only if the hour moved on
        // to another slot between the two clock reads.
        error = state == AttendanceBonusState::Collected ? "You have collected the bonus." : "unknown error.";
    }
    if (callback)
        callback(error, slot);
}

int64_t CAttendanceSystem::getCollectedTime(AttendanceTimeState slot) const
{
    return event_time::read(m_save, kSlots[slot].saveKey);
}

void CAttendanceSystem::saveCollectedTime(AttendanceTimeState slot)
{
    m_save.setInt(kSlots[slot].saveKey, event_time::now());
}
