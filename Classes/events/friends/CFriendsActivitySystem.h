#pragma once

#include "events/EventCalendar.h"
#include "events/EventTime.h"

#include <optional>

/// A dated event that gives a product at fixed intervals, the more the more Facebook friends the player has. Nothing
/// here saves.
class CFriendsActivitySystem {
public:
    static CFriendsActivitySystem* config();

    CFriendsActivitySystem();
    explicit CFriendsActivitySystem(Record table);
    ~CFriendsActivitySystem();

    void setActivitySaveDict(Record save);
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    /// Chooses the running row. The last collection is forgotten when that is no longer the saved one.
    void checkFriendsActivity();
    void resetActivitySaveData();

    /// Chooses again first.
    bool hasFarmActivity();
    bool isActivityOpenWithFID(int fid) const;
    Record getActivityDataWithFID(int fid) const { return m_calendar.getRow(fid); }
    int getActivityType() const { return m_calendar.getCurrentType(); }
    /// The running row's FID; 0 when none runs.
    int getCurrentActivityFID() const { return m_calendar.getCurrentFID(); }
    std::string getActivityTitle() const { return m_calendar.getLocalizedColumn("Title"); }
    std::string getActivityDesc() const { return m_calendar.getLocalizedColumn("Description"); }

    /// The product's FID.
    int getRewardType() const { return m_calendar.getCurrentRow().getInt("RewardType"); }

    /// Units for each friend.
    float getRewardRate() const { return m_calendar.getCurrentRow().getFloat("RewardRate"); }
    int64_t getRewardMinCnt() const { return m_calendar.getCurrentRow().getInt64("RewardMinCnt"); }
    int64_t getRewardMaxCnt() const { return m_calendar.getCurrentRow().getInt64("RewardMaxCnt"); }
    int getRewardIntervalTime() const { return m_calendar.getCurrentRow().getInt("RewardInterval"); }

    /// What one collection gives a player with this many friends.
    int64_t getRewardAmount(int friends) const;

    /// Seconds until the next collection; below 1 when one is due.
    int64_t getRemainingTime() const { return getLastRewardedTime() + getRewardIntervalTime() - event_time::now(); }

    int64_t getLastRewardedTime() const { return event_time::read(m_save, "lastRewardedTime"); }
    void setLastRewardedTime(int64_t time) { m_save.setInt("lastRewardedTime", time); }

    /// Whether the stand shows its badge. A player who is not logged in sees it until the screen has been opened.
    bool isRewardReady();
    void setIsActivityShowed(bool showed) { m_isActivityShowed = showed; }

private:
    EventCalendar m_calendar;
    Record m_save;
    bool m_isActivityShowed = false;
    std::optional<bool> m_isLoggedIn;
};
