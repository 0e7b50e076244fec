#pragma once

#include "core/Record.h"
#include "events/Reward.h"

#include <functional>

/// The three parts of a day, each with its gift.
enum AttendanceTimeState { kAttendanceMorning = 0, kAttendanceAfternoon = 1, kAttendanceEvening = 2 };

enum class AttendanceBonusState { Upcoming, Ready, Missed, Collected };

/// The eight-day attendance event: a gift for looking in each morning, afternoon and evening. Nothing here saves.
class CAttendanceSystem {
public:
    static constexpr int kSlotCount = 3;

    struct Duration {
        int64_t start;
        int64_t end;
    };

    /// `error` is empty when the slot's gift was collected, and is then the receiver's to pay.
    using CollectCallback = std::function<void(std::string_view error, AttendanceTimeState slot)>;

    static CAttendanceSystem* config();

    void updateSavedDict(Record save) { setSavedDict(std::move(save)); }
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    Duration getDuration() const;

    /// 0 outside the event, here and in `getNextBonusTimeLeft`.
    int64_t getTimeLeft() const;
    int getNextBonusTimeLeft() const;
    bool isActivityValid() const { return getTimeLeft() > 0; }

    AttendanceTimeState getCurrentTimeState() const;
    Reward getBonus(AttendanceTimeState slot) const;
    AttendanceBonusState getBonusState(AttendanceTimeState slot) const;
    bool isBonusReadyToCollect() const;

    /// Outside the event it does not call back.
    void collectBonus(const CollectCallback& callback);

    /// 0 for never.
    int64_t getCollectedTime(AttendanceTimeState slot) const;
    void saveCollectedTime(AttendanceTimeState slot);

private:
    Record m_save;
};
