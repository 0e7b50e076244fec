#pragma once

#include "core/Record.h"
#include "events/EventTime.h"
#include "events/taskchain/CData.h"

enum TaskOpenState {
    kTaskWaiting = 0,
    kTaskOpen = 1,
    kTaskExpired = 2,
    kTaskCollected = 3,
    kTaskReopened = 4,
    kTaskDogCard = 5, ///< Only the screen's; never stored.
};

/// What the game reports to the seven-day tasks.
enum typeID {
    kTaskCountSandwiches = 0, ///< Product 2002, taken from a machine.
    kTaskCountChipsWon = 1,
    kTaskCountOrders = 2,
    kTaskCountSpinsAt15000 = 3,
    kTaskCountTotalBet = 4,
    kTaskCountCream = 5, ///< Product 2005, taken from a machine.
    kTaskCountSpinsAt150000 = 6,
};

/// The seven-day task chain: units 1 to 7, each open for one day, and a pet dog for collecting them all. A player who
/// misses the dog is offered a second chain two weeks later. Nothing here saves.
class CTaskDailySystem {
public:
    /// A custom event, sent once a run when the chain is found to have ended.
    static constexpr std::string_view kAutoCloseEvent = "AutoCloseTaskLayer";

    static constexpr int kUnitCount = 7;
    static constexpr int kNotStarted = -1;
    static constexpr int kNoBuildType = -1;

    static CTaskDailySystem* getInstance();

    void updateSavedDict(Record save);

    /// When the chain started, or `kNotStarted`. Setting it lays out the units afresh.
    int64_t getFirstPopTime() const { return event_time::read(m_save, "firstPopTime", kNotStarted); }
    void setFirstPopTime(int64_t time);
    int64_t getAllFinishTime() const;
    void initUnitData();

    bool getIsVersion2() const { return m_save.getInt("isVersion2") == 1; }
    void setVersion2();

    /// Counts a game event, a `typeID`, towards its unit if that is open.
    void updateCounts(int type, int64_t amount);
    void updateUnitOpenState();
    void updateUnitProgress();

    Record getUnitDic(int unit) const { return m_save.getRecord(unit); }
    int getUnitInDays(int unit) const { return getUnitDic(unit).getInt("inDays"); }
    int64_t getUnitNeeds(int unit) const { return getUnitDic(unit).getInt64("need"); }
    CData getUnitAward(int unit) const;
    CData getUnitCost(int unit) const;
    int64_t getUnitFinishTime(int unit) const { return event_time::read(getUnitDic(unit), "finishTime"); }
    void setUnitFinishTime(int unit, int64_t time) { getUnitDic(unit).setInt("finishTime", time); }
    TaskOpenState getUnitOpenState(int unit) const;
    void setUnitOpenState(int unit, TaskOpenState state);

    /// In percent.
    float getUnitProgress(int unit) const { return getUnitDic(unit).getFloat("progress"); }
    void setUnitProgress(int unit, float progress);
    bool getUnitIsCanCollect(int unit) const;
    bool getAnyUnitIsCanCollect();

    /// The gems or farm coins of every finished unit that was not collected, expired ones included.
    int getAllCanCollectReward(int type) const;

    /// Opens an expired unit until the chain's end; the caller takes the price.
    void reopenUnit(int unit);
    int getReopenCount();
    void addReopenCount() { m_save.addInt("reopenCount", 1); }

    bool getIsUnlockDog() const { return m_save.getInt("finishCount") >= kUnitCount; }
    bool getIsHaveDog() const { return m_save.getInt("haveDog") > 0; }
    void setCollectDog(int owned) { m_save.setInt("haveDog", owned); }
    void setDogProductTime(int64_t time) { m_save.setInt("getProductTime", time); }
    bool getIsCanCollectDogProduct() const;

    /// Asking also reports an ended chain to analytics, and starts the second one when that is due.
    bool getIsDisplayTaskBtn();

    // The dialog that pays what is left when the chain has ended.
    bool getIsDisplayDialogTaskReward() const;
    bool getIsHavePopedDialogTaskReward() const { return m_save.getInt("havePoped") > 0; }
    void setPopedDialogTaskReward() { m_save.setInt("havePoped", 1); }

    /// The farm object to which the map scrolls when it is next built.
    int getBuildType() const { return m_buildType; }
    void setBuildType(int type) { m_buildType = type; }

private:
    bool hasStarted() const { return getFirstPopTime() != kNotStarted; }
    bool hasReachedEnd() const;
    bool isUnitOpen(int unit) const;
    float measureUnit(int unit) const;
    void sendStatistics();

    Record m_save;
    int m_buildType = kNoBuildType;
    bool m_hasSentAutoClose = false;
};
