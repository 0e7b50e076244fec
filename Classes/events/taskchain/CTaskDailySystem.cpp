/*
 * Keeps the seven-day chain in one Record: its start time, counters and flags, and a nested record
 * per unit with state, progress and finish time. Game events raise the counters of open units
 * through updateCounts, and updateUnitProgress turns counters and the state of other game systems
 * into percentages. updateUnitOpenState moves units along by the clock. Collecting and reward
 * totals are judged from the stored progress, so it must be measured first to be current. Asking
 * for the task button can switch the save to the second chain.
 */
#include "events/taskchain/CTaskDailySystem.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameRecordManger.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"

using namespace engine;

namespace {
/// The eighth day is for reopening and collecting.
constexpr int kChainSeconds = 8 * kSecondsPerDay;
constexpr int kSecondsBeforeSecondChain = 14 * kSecondsPerDay;
constexpr int kDogProductSeconds = 6 * kSecondsPerHour;
constexpr int kFirstLevelWithTasks = 3;
// Exactly 100 marks a finished unit, and getUnitIsCanCollect compares with ==. That holds because
// percentOf caps at this constant and 100 is stored as "100.000000", which reads back unchanged.
constexpr float kComplete = 100;

/// What one unit of a chain measures.
struct Goal {
    // Counter goals add up in the save and count only while their unit is open. The other kinds
    // are read from the game when measured, so what was reached before the unit opened counts too.
    enum Kind { Counter, PlayerLevel, WarehouseLevel, OpenBuilding, PlaneLine };

    Kind kind;
    int subject = 0; ///< A counter's `typeID`, or the FID of a building's slot machine.
    std::string_view counter = {};
};

using Chain = std::array<Goal, CTaskDailySystem::kUnitCount>;

// Position gives the unit: the first entry is unit 1. Each counter name is a key in the save, so
// renaming one loses the counts that players already have.
constexpr Chain kFirstChain{{
    {Goal::PlayerLevel},
    {Goal::Counter, kTaskCountSandwiches, "sandwiches"},
    {Goal::Counter, kTaskCountSpinsAt15000, "spin15"},
    {Goal::WarehouseLevel},
    {Goal::Counter, kTaskCountChipsWon, "winChips"},
    {Goal::OpenBuilding, 10},
    {Goal::Counter, kTaskCountOrders, "finishOrders"},
}};

constexpr Chain kSecondChain{{
    {Goal::OpenBuilding, 4},
    {Goal::Counter, kTaskCountTotalBet, "cost1000"},
    {Goal::Counter, kTaskCountCream, "getCream"},
    {Goal::Counter, kTaskCountSpinsAt150000, "spin100"},
    {Goal::PlaneLine},
    {Goal::Counter, kTaskCountChipsWon, "winChips"},
    {Goal::Counter, kTaskCountOrders, "finishOrders"},
}};

const Goal& goalOf(int unit, bool isSecondChain) { return (isSecondChain ? kSecondChain : kFirstChain)[unit - 1]; }

void resetCounters(Record& save, const Chain& chain)
{
    for (const Goal& goal : chain)
        if (goal.kind == Goal::Counter)
            save.setInt(goal.counter, 0);
}

// A need of 0 counts as done and avoids a division by zero. With a need of 8, a value of 2 gives
// 25 and a value of 12 is capped at 100.
float percentOf(int64_t value, int64_t need)
{
    return need == 0 ? kComplete : std::min(static_cast<float>(value) / static_cast<float>(need) * 100, kComplete);
}

bool areStatisticsSent() { return GameRecordManger::sharedRecordManger()->getIntegerForKey("sendStatistics") != 0; }

void setStatisticsSent(bool sent)
{
    GameRecordManger::sharedRecordManger()->setIntegerForKey("sendStatistics", sent ? 1 : 0);
}
} // namespace

CTaskDailySystem* CTaskDailySystem::getInstance() { return &immortal<CTaskDailySystem>(); }

void CTaskDailySystem::updateSavedDict(Record save)
{
    m_save = std::move(save);
    if (m_save.has("firstPopTime"))
        return;
    resetCounters(m_save, kFirstChain);
    for (const char* key : {"finishCount", "haveDog", "havePoped", "getProductTime", "isVersion2"})
        m_save.setInt(key, 0);
    // Comes last, since laying out the units reads isVersion2 to choose the table.
    setFirstPopTime(kNotStarted);
}

void CTaskDailySystem::setFirstPopTime(int64_t time)
{
    m_save.setInt("firstPopTime", time);
    initUnitData();
}

// Eight days after the start. For a chain not started this is -1 + 691200 = 691199, a time long
// past, so hasStarted must be tested before the end means anything.
int64_t CTaskDailySystem::getAllFinishTime() const { return getFirstPopTime() + kChainSeconds; }

bool CTaskDailySystem::hasReachedEnd() const { return event_time::now() >= getAllFinishTime(); }

// Each table row becomes the record of the next unit, so row order sets the unit number. A unit
// with inDays 3 finishes three days after the start. Earlier states and progress are overwritten;
// the chain's counters and finishCount are not.
void CTaskDailySystem::initUnitData()
{
    int unit = 0;
    for (Record& row : CGameConfig::parserArrayWithCSVFile(getIsVersion2() ? "task_data_v2" : "task_data")) {
        row.setInt("openState", kTaskWaiting);
        row.setInt("progress", 0);
        row.setInt("finishTime", getFirstPopTime() + row.getInt("inDays") * int64_t{kSecondsPerDay});
        m_save.setRecord(++unit, row);
    }
}

void CTaskDailySystem::setVersion2()
{
    if (getIsVersion2())
        return;
    m_save.setInt("isVersion2", 1);
    // Written directly, so the units keep their old rows until the popup opens and setFirstPopTime
    // lays them out from the second table.
    m_save.setInt("firstPopTime", kNotStarted);
    for (const char* key : {"reopenCount", "finishCount", "havePoped"})
        m_save.setInt(key, 0);
    resetCounters(m_save, kSecondChain);
    setStatisticsSent(false);
}

void CTaskDailySystem::updateCounts(int type, int64_t amount)
{
    if (!hasStarted() || hasReachedEnd()) {
        log::debug("No task chain is running");
        return;
    }
    updateUnitOpenState();
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        const Goal& goal = goalOf(unit, getIsVersion2());
        if (goal.kind == Goal::Counter && goal.subject == type && isUnitOpen(unit))
            m_save.addInt(goal.counter, amount);
    }
}

void CTaskDailySystem::updateUnitOpenState()
{
    if (!m_hasSentAutoClose && hasReachedEnd()) {
        m_hasSentAutoClose = true;
        customEvents().post(kAutoCloseEvent);
    }

    const int64_t now = event_time::now();
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        const TaskOpenState state = getUnitOpenState(unit);
        if (state != kTaskWaiting && state != kTaskOpen)
            continue;
        // Only waiting and open units follow the clock. A unit of day 3 opens once less than a day
        // is left, that is after two days, and expires at three. One not updated in between goes
        // from waiting straight to expired.
        const int64_t secondsLeft = getUnitFinishTime(unit) - now;
        if (secondsLeft <= 0)
            setUnitOpenState(unit, kTaskExpired);
        else if (secondsLeft < kSecondsPerDay)
            setUnitOpenState(unit, kTaskOpen);
    }
}

void CTaskDailySystem::updateUnitProgress()
{
    for (int unit = 1; unit <= kUnitCount; ++unit)
        setUnitProgress(unit, measureUnit(unit));
}

float CTaskDailySystem::measureUnit(int unit) const
{
    const Goal& goal = goalOf(unit, getIsVersion2());
    const auto allOrNothing = [](bool isDone) { return isDone ? kComplete : 0; };
    switch (goal.kind) {
    case Goal::Counter: return percentOf(m_save.getInt64(goal.counter), getUnitNeeds(unit));
    case Goal::PlayerLevel: return percentOf(CGameData::data()->getLevel(), getUnitNeeds(unit));
    case Goal::WarehouseLevel: return percentOf(CWarehouseSystem::config()->getWareHouseLevel(), getUnitNeeds(unit));
    case Goal::OpenBuilding:
        return allOrNothing(CFarmBuildSystem::config()->getBuildingStatusWithSlotMachineFID(goal.subject) ==
                            kBuildingStatusOpen);
    case Goal::PlaneLine:
        // The line leaves with its plane; the unit stays done.
        return allOrNothing(getUnitProgress(unit) >= kComplete ||
                            !CAdvancedLimitedOrderSystem::config()->getCompletedLines().empty());
    }
    return 0;
}

CData CTaskDailySystem::getUnitAward(int unit) const
{
    return CData::create(getUnitDic(unit).getInt("awardType", CData::kUnset), getUnitDic(unit).getInt("awardNum"));
}

CData CTaskDailySystem::getUnitCost(int unit) const
{
    return CData::create(getUnitDic(unit).getInt("restartType", CData::kUnset), getUnitDic(unit).getInt("restartCost"));
}

TaskOpenState CTaskDailySystem::getUnitOpenState(int unit) const
{
    const int state = getUnitDic(unit).getInt("openState");
    // A stored number outside 0 to 4 is read as waiting, and updateUnitOpenState then puts the
    // unit where the clock says.
    return state >= kTaskWaiting && state <= kTaskReopened ? static_cast<TaskOpenState>(state) : kTaskWaiting;
}

// Each call with the collected state raises finishCount, which unlocks the dog at 7, so a caller
// must first check that the unit was not collected yet.
void CTaskDailySystem::setUnitOpenState(int unit, TaskOpenState state)
{
    getUnitDic(unit).setInt("openState", state);
    if (state == kTaskCollected)
        m_save.addInt("finishCount", 1);
}

bool CTaskDailySystem::isUnitOpen(int unit) const
{
    const TaskOpenState state = getUnitOpenState(unit);
    return state == kTaskOpen || state == kTaskReopened;
}

void CTaskDailySystem::setUnitProgress(int unit, float progress)
{
    getUnitDic(unit).setString("progress", fmt::format("{:f}", progress));
}

bool CTaskDailySystem::getUnitIsCanCollect(int unit) const { return getUnitProgress(unit) == kComplete; }

// Measures the progress first but takes the open states as stored. An unlocked dog still to be
// fetched counts as well.
bool CTaskDailySystem::getAnyUnitIsCanCollect()
{
    updateUnitProgress();
    for (int unit = 1; unit <= kUnitCount; ++unit)
        if (getUnitIsCanCollect(unit) && isUnitOpen(unit))
            return true;
    return getIsUnlockDog() && !getIsHaveDog();
}

int CTaskDailySystem::getAllCanCollectReward(int type) const
{
    if (type != kResTypeGems && type != kResTypeFarmCoins)
        return 0;
    double total = 0;
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        const CData award = getUnitAward(unit);
        if (award.getType() == type && getUnitIsCanCollect(unit) && getUnitOpenState(unit) != kTaskCollected)
            total += award.getCount();
    }
    return saturate<int>(total);
}

// The unit now runs to the chain's end. updateUnitOpenState leaves the reopened state alone, so it
// does not expire by itself.
void CTaskDailySystem::reopenUnit(int unit)
{
    setUnitFinishTime(unit, getAllFinishTime());
    setUnitOpenState(unit, kTaskReopened);
    addReopenCount();
}

int CTaskDailySystem::getReopenCount()
{
    m_save.setDefault("reopenCount", 0);
    return m_save.getInt("reopenCount");
}

bool CTaskDailySystem::getIsCanCollectDogProduct() const
{
    const int64_t last = event_time::read(m_save, "getProductTime");
    return getIsHaveDog() && (last == 0 || event_time::now() - last >= kDogProductSeconds);
}

bool CTaskDailySystem::getIsDisplayTaskBtn()
{
    const int64_t secondsSinceEnd = event_time::now() - getAllFinishTime();
    // Reported before the early returns, so that dog owners are included, and before setVersion2
    // clears the reopening count that the report reads.
    if (hasStarted() && secondsSinceEnd > 0)
        sendStatistics();
    if (getIsHaveDog() || CGameData::data()->getLevel() < kFirstLevelWithTasks)
        return false;
    if (!hasStarted() || secondsSinceEnd < 0)
        return true;

    const CTasksActivitySystem* activity = CTasksActivitySystem::config();
    // The second chain needs more than 14 days since the end of the first, thus 22 since its
    // start, and no tasks activity that is open or still has its end to announce.
    if (secondsSinceEnd <= kSecondsBeforeSecondChain || getIsVersion2() || activity->activityIsOpened() ||
        activity->IsCanAlertActivityEnd())
        return false;
    setVersion2();
    return true;
}

bool CTaskDailySystem::getIsDisplayDialogTaskReward() const
{
    if (!hasStarted() || !hasReachedEnd() || getIsHaveDog() || getIsHavePopedDialogTaskReward())
        return false;
    return getAllCanCollectReward(kResTypeGems) > 0 || getAllCanCollectReward(kResTypeFarmCoins) > 0 ||
           getIsUnlockDog();
}

void CTaskDailySystem::sendStatistics()
{
    if (areStatisticsSent())
        return;
    // The flag lives outside the chain's save and is set first, so one chain is reported once;
    // setVersion2 clears it for the next.
    setStatisticsSent(true);
    if (getReopenCount() == kUnitCount)
        SNSFunction_umEndEvent("taskAllReopen");

    bool isAllComplete = true;
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        const float progress = getUnitProgress(unit);
        if (progress < kComplete) {
            SNSFunction_umEndEvent(progress > 0 ? "taskUncomplete" : "taskProgress0", std::to_string(unit));
            isAllComplete = false;
        }
    }
    if (isAllComplete)
        SNSFunction_umEndEvent("taskAllComplete");
}
