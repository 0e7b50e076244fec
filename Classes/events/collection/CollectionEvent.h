#pragma once

#include "events/EventCalendar.h"
#include "events/Reward.h"

/// The rules of a collection event on the farm: products are handed in at a stand, and rewards come at thresholds.
/// There is no clock: the running row is chosen at load and by the questions that say so. Nothing here saves.
class CollectionEvent {
public:
    explicit CollectionEvent(Record table) : m_calendar(std::move(table)) {}
    virtual ~CollectionEvent() = default;

    void setActivitySaveDict(Record save);

    /// Chooses the running row. The count is lost when that is no longer the saved one.
    void checkFarmActivity();
    void resetActivitySaveData();

    bool isActivityOpenWithFID(int fid) const;
    bool isActivityOpenWithFID(int fid, int64_t now) const { return m_calendar.isOpen(fid, now); }

    /// Any row, running or not.
    Record getActivityDataWithFID(int fid) const { return m_calendar.getRow(fid); }

    // These choose again first.
    bool hasFarmActivity();
    std::string getActivityValue(std::string_view column);
    int getFarmObjectType();

    /// The row last chosen; 0 for none. A screen that remembers it can tell when its event has given way to another.
    int getActivityFID() const { return m_calendar.getCurrentFID(); }
    virtual int getActivityType() { return m_calendar.getCurrentType(); }
    std::string getActivityTitle() const { return m_calendar.getLocalizedColumn("Title"); }
    std::string getActivityDes() const { return m_calendar.getLocalizedColumn("Description"); }
    int64_t getActivityEndTime() const;

    /// What the names of the event's art end in.
    std::string getActivityFileNameSuffix() const;

    /// The same, but only during an event of this type.
    std::string getActivityFileNameSuffix(int eventType);

    /// The thresholds, and the reward at each.
    std::vector<int> getActivityCollectNumData() const;
    int getActivityCollectMaxNum() const;
    std::vector<Reward> getActivityRewardNumData() const;

    /// What can be handed in.
    std::vector<int> getActivityProductFIDArray() const;
    int getActivityProductFID() const;

    /// What the product picker offers.
    std::vector<int> getActivityProductArray() const { return getActivityProductFIDArray(); }

    /// The count so far: the farm-coin value of what was handed in.
    int getActivityCompleteProductNum() const { return m_save.getInt("CollectNum"); }
    void addActivityCompleteProductNum(int amount) { m_save.addInt("CollectNum", amount); }

private:
    EventCalendar m_calendar;
    Record m_save;
};
