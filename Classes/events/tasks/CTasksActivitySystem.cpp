/*
 * Runs the tasks activity from one shared record: opening it stamps a begin and an end time, game
 * events add to the saved tasks, and collecting a finished task moves the progress bar. The
 * remaining times, the current step and whether the activity is open are worked out from that
 * record on demand, so a newly delivered save takes effect at once. A timer replaces the tasks
 * when their deadline passes and announces the end. `ActivityTask` objects are handles on entries
 * of the record, so changing one changes the save data.
 */
#include "events/tasks/CTasksActivitySystem.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/analytics/CDataCollectSystem.h"
#include "engine/base/Immortal.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"
#include "events/EventTime.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/tasks/CTasksActivityDescLayer.h"
#include "events/tasks/CTasksActivityLayer.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
constexpr float kTickSeconds = 0.1f;
constexpr int kActivitySeconds = 30 * kSecondsPerDay;
constexpr int kFirstLevelWithActivity = 4;
constexpr int kRefreshHour = 5;
constexpr int kTasksOnOffer = 3;
// Bounds the random search in `refreshActivityTask`, which would not end if no kind were
// available.
constexpr int kMaxDraws = 99999;

// These three tables are read through `entryOf`, counting from 1: difficulty 2 adds 150 progress,
// and step 3 starts at 5000 and pays 50 gems. `kProgressByStep` must stay ascending because
// `getStep` does a binary search on it, and its length must match `kLastStep`.
constexpr std::array kProgressByDifficulty{100, 150, 200};
constexpr std::array kProgressByStep{0, 2000, 5000, 10000};
constexpr std::array kGemsByStep{0, 20, 50, 100};
constexpr int kMaxDifficulty = kProgressByDifficulty.size();

// Exponents of the player's level: 0.5, 0.7 and 0.9 for difficulties 1, 2 and 3.
constexpr float kEasyCoinExponent = 0.5f;
constexpr float kCoinExponentPerDifficulty = 0.2f;
constexpr int kCoinUnit = 20;

/// Counting from 1; 0 outside the table.
int entryOf(std::span<const int> table, int number)
{
    return number >= 1 && number <= std::ssize(table) ? table[number - 1] : 0;
}

ActivityTaskRow readRow(const Record& row)
{
    return {.type = row.getInt("type"),
            .difficulty = row.getInt("difficulty"),
            .openLevel = row.getInt("openLevel"),
            .category = row.getInt("category"),
            .valueUnit = row.getInt("valueUnit"),
            .minValueNum = row.getInt("minValueNum"),
            .maxValueNum = row.getInt("maxValueNum"),
            .addedConditionValue = row.getInt64("addedConditionValue"),
            .objectiveStr = row.getString("objectiveStr")};
}

// Rounds down before multiplying, so the pay is a multiple of 20. At level 10 and difficulty 1 the
// root is 3.16, which becomes 3 and pays 60 coins.
int64_t coinsForTask(int difficulty)
{
    const double exponent = static_cast<float>(difficulty - 1) * kCoinExponentPerDifficulty + kEasyCoinExponent;
    return saturate<int64_t>(std::floor(std::pow(CGameData::data()->getLevel(), exponent)) * kCoinUnit);
}
} // namespace

CTasksActivitySystem* CTasksActivitySystem::config() { return &immortal<CTasksActivitySystem>(); }

CTasksActivitySystem::CTasksActivitySystem()
{
    for (const Record& row : CGameConfig::parserArrayWithCSVFile("activitytask"))
        m_rows.push_back(readRow(row));
    scheduler().schedule(this, &CTasksActivitySystem::updateOnTimer, kTickSeconds);
}

CTasksActivitySystem::~CTasksActivitySystem() { scheduler().unscheduleAll(this); }

// Takes over a save and fills in the starting values the first time. Without a save `isInit` reads
// 1, so the early return also keeps an empty record from being written to.
void CTasksActivitySystem::updateSavedDict(Record save)
{
    setSavedDict(std::move(save));
    if (getValueWithPropertyName("isInit") != 0)
        return;
    m_save.setInt("isInit", 1);
    for (const char* key :
         {"beginTime", "completedProgress", "rewardArriveTime", "rewardCoins", "isRunRewardArriveEffect"})
        m_save.setInt(key, 0);
}

// `isAccepted` reads 1 when there is no save, so the offer waits for one. Opening the activity
// sets it, and nothing in this class clears it when the 30 days are over.
bool CTasksActivitySystem::activityIsCanOpen() const
{
    return !CTaskDailySystem::getInstance()->getIsDisplayTaskBtn() &&
           CGameData::data()->getLevel() >= kFirstLevelWithActivity && !getValueWithPropertyName("isAccepted");
}

void CTasksActivitySystem::openActivity()
{
    if (!activityIsCanOpen())
        return;
    const int64_t now = event_time::now();
    m_save.setInt("isAccepted", 1);
    m_save.setInt("beginTime", now);
    m_save.setInt("endTime", now + kActivitySeconds);
    refreshTasks();
}

// Besides the end time this checks the begin time, so a clock that stands before the opening makes
// the activity count as closed.
bool CTasksActivitySystem::activityIsOpened() const
{
    return getValueWithPropertyName("isAccepted") && m_save.getInt64("beginTime") <= event_time::now() &&
           getActivityEndRemainTime() > 0;
}

// An `endTime` of at least 1 tells an activity that has run out from one that was not opened,
// since both have no time remaining.
bool CTasksActivitySystem::IsCanAlertActivityEnd() const
{
    return m_save.getInt64("endTime") >= 1 && getActivityEndRemainTime() == 0 &&
           !getValueWithPropertyName("isAlertEnd");
}

int64_t CTasksActivitySystem::getActivityEndRemainTime() const { return getRemainTime("endTime"); }

int64_t CTasksActivitySystem::getTasksRefreshRemainTime() const { return getRemainTime("tasksRefreshTime"); }

// A deadline that has passed gives 0, not a negative number, which is why callers can compare with
// 0 or with less than 1.
int64_t CTasksActivitySystem::getRemainTime(std::string_view deadlineKey) const
{
    return std::max<int64_t>(event_time::read(m_save, deadlineKey) - event_time::now(), 0);
}

int CTasksActivitySystem::getCompletedProgress() const { return std::max(m_save.getInt("completedProgress"), 0); }

// Counts the thresholds already reached. Progress 0 gives step 1, 1999 is still step 1, 2000 gives
// step 2 and 10000 gives step 4, the full bar.
int CTasksActivitySystem::getStep() const
{
    return static_cast<int>(std::ranges::upper_bound(kProgressByStep, getCompletedProgress()) -
                            kProgressByStep.begin());
}

int CTasksActivitySystem::getStepLevelupNeededProgress(int step) const { return entryOf(kProgressByStep, step); }

int CTasksActivitySystem::getRewardGems(int step) const { return entryOf(kGemsByStep, step); }

int CTasksActivitySystem::getAddedProgressForDifficulty(int difficulty) const
{
    return entryOf(kProgressByDifficulty, difficulty);
}

const ActivityTaskRow& CTasksActivitySystem::getActivityTask(int kind, int difficulty) const
{
    for (const ActivityTaskRow& row : m_rows)
        if (row.type == kind && row.difficulty == difficulty)
            return row;
    return immortal<const ActivityTaskRow>();
}

// Builds new handles on each call and skips entries that hold no record, so the result can be
// shorter than the saved array.
std::vector<ActivityTask> CTasksActivitySystem::getTaskSavedDicts() const
{
    std::vector<ActivityTask> tasks;
    if (const Array* saved = m_save.getArray("taskArray"))
        for (const Value& value : *saved)
            if (const Record task(value); task)
                tasks.emplace_back(task);
    return tasks;
}

// Replaces the whole offer, finished or not, with tasks of difficulty 1. Each draw is given the
// tasks drawn before it, so that the new one can avoid clashing with them.
void CTasksActivitySystem::refreshTasks()
{
    m_save.setInt("tasksRefreshTime", GameUtils::getLaterDayTime(kRefreshHour, 0, 0));
    Array* saved = Array::create();
    std::vector<ActivityTask> tasks;
    while (tasks.size() < kTasksOnOffer) {
        const ActivityTask task(Record::create());
        // The task is passed by value, yet `restart` fills this one too, because both handles
        // share the record that is then added to the save.
        refreshActivityTask(tasks, task, 1);
        tasks.push_back(task);
        saved->add(task.dictionary());
    }
    m_save.set("taskArray", saved);
}

// Availability is worked out once per kind up front, so the random loop only looks up flags. The
// handle passed in is rewritten in place with a new kind, goal and coin reward.
void CTasksActivitySystem::refreshActivityTask(const std::vector<ActivityTask>& set, ActivityTask task,
                                               int difficulty) const
{
    difficulty = std::clamp(difficulty, 1, kMaxDifficulty);
    std::array<bool, kActivityTaskLastSpinsAtBet + 1> isAvailable{};
    for (int kind = 0; kind < std::ssize(isAvailable); ++kind)
        isAvailable[kind] = checkActivityTaskIsAvailable(set, getActivityTask(kind, difficulty));

    // When the table offers nothing that goes with the set, the last draw has to do.
    int kind = 0;
    int draws = 0;
    do
        kind = GameUtils::getRandValue(0, kActivityTaskLastSpinsAtBet);
    while (!isAvailable[kind] && ++draws < kMaxDraws);

    const ActivityTaskRow& row = getActivityTask(kind, difficulty);
    // The goal is a random count times the row's unit: a count of 3 with a unit of 100 asks for
    // 300.
    const int64_t goal = GameUtils::getRandValue(row.minValueNum, row.maxValueNum) * row.valueUnit;
    task.restart(kind, difficulty, goal, coinsForTask(difficulty));
}

// Two tasks clash when they share a category, or when both type and difficulty match. The player's
// level must also have reached the row's `openLevel`.
bool CTasksActivitySystem::checkActivityTaskIsAvailable(const std::vector<ActivityTask>& set,
                                                        const ActivityTaskRow& row) const
{
    const auto conflicts = [&](const ActivityTask& task) {
        const ActivityTaskRow& other = getActivityTask(task.getType(), task.getDifficulty());
        return other.category == row.category || (other.type == row.type && other.difficulty == row.difficulty);
    };
    return CGameData::data()->getLevel() >= row.openLevel && std::ranges::none_of(set, conflicts);
}

// Adds the amount to each saved task of this kind whose condition is met. With a required value of
// 500, an event that brings 400 is ignored and one that brings 500 counts.
void CTasksActivitySystem::checkTaskCompletedValue(int kind, int64_t amount, int64_t condition)
{
    for (ActivityTask& task : getTaskSavedDicts()) {
        if (task.getType() != kind)
            continue;
        const int64_t required = getActivityTask(kind, task.getDifficulty()).addedConditionValue;
        if (required == ActivityTaskRow::kNoCondition || condition >= required)
            task.addCompletedValue(amount);
    }
}

// One spin is reported to each of the bet kinds, and the total bet serves as the condition, so
// each task's own row decides whether the spin was big enough.
void CTasksActivitySystem::checkTaskCompletedValueForSpinWithTotalBet(int64_t amount, int64_t totalBet)
{
    for (int kind = kActivityTaskFirstSpinsAtBet; kind <= kActivityTaskLastSpinsAtBet; ++kind)
        checkTaskCompletedValue(kind, amount, totalBet);
}

bool CTasksActivitySystem::checkTaskIsComplete(const ActivityTask& task) const
{
    return task && task.getCompletedValue() >= task.getGoal();
}

// Gives the first complete task, or an empty handle that tests false, as `checkForActivityAlert`
// relies on.
ActivityTask CTasksActivitySystem::checkIsHaveCompletedTask() const
{
    for (const ActivityTask& task : getTaskSavedDicts())
        if (checkTaskIsComplete(task))
            return task;
    return {};
}

// Leaves the task itself as it is, so it still counts as complete until the caller replaces it.
bool CTasksActivitySystem::completeTask(const ActivityTask& task)
{
    if (!checkTaskIsComplete(task))
        return false;
    // The sum is capped at the last threshold: 9900 plus 150 is stored as 10000.
    const int64_t progress = int64_t{getCompletedProgress()} + getAddedProgressForDifficulty(task.getDifficulty());
    m_save.setInt("completedProgress", std::min<int64_t>(progress, kProgressByStep.back()));
    CDataCollectSystem::umEvent(CGameConfig::getTotalPayment() > 0 ? "VIPCompleteActivityTask" : "CompleteActivityTask",
                                std::to_string(task.getDifficulty()));
    return true;
}

void CTasksActivitySystem::popActivityLayer()
{
    if (config()->activityIsOpened() && !config()->isCompleteActivity())
        CTasksActivityLayer::popLayer();
    else
        CTasksActivityDescLayer::popLayer();
}

void CTasksActivitySystem::setActivityNodeIsVisible(Node* node) const
{
    if (node)
        node->setVisible(activityIsCanOpen() || activityIsOpened() || IsCanAlertActivityEnd());
}

// A hidden node is left alone, so set its visibility before calling this. The tip shows for an
// activity to open, a task to collect while the bar is not full, or an end not yet announced to
// the player.
void CTasksActivitySystem::checkForActivityAlert(Node* node, Vec2 position, int tag) const
{
    if (!node || !node->isVisible())
        return;
    if (activityIsCanOpen() || (!isCompleteActivity() && checkIsHaveCompletedTask()) || IsCanAlertActivityEnd())
        GameUtils::showTip(node, position, tag);
    else
        GameUtils::closeTip(node, tag);
}

void CTasksActivitySystem::updateOnTimer()
{
    if (IsCanAlertActivityEnd() && !getValueWithPropertyName("isNoticeActivityEnd")) {
        // The flag is set before posting, so the next tick, a tenth of a second later, does not
        // post the end again.
        setValueWithPropertyName(1, "isNoticeActivityEnd");
        notifications().post(kEndNotification);
    } else if (!activityIsOpened()) {
        return;
    }
    if (getTasksRefreshRemainTime() < 1)
        refreshTasks();
}
