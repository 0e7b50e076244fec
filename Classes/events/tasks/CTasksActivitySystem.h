#pragma once

#include "events/tasks/ActivityTask.h"

namespace engine {
class Node;
}

/// The 30-day tasks activity: three random tasks a day, whose collection fills a bar with gems at three steps. A full
/// bar doubles the order car's pay for the rest of the 30 days. Nothing here saves.
class CTasksActivitySystem {
public:
    static constexpr std::string_view kEndNotification = "tasksActivityEnd";

    static constexpr int kLastStep = 4;

    static CTasksActivitySystem* config();

    CTasksActivitySystem();
    ~CTasksActivitySystem();

    void updateSavedDict(Record save);
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    /// Without a save every flag reads 1, so that nothing is offered or announced.
    int getValueWithPropertyName(std::string_view key) const { return m_save ? m_save.getInt(key) : 1; }
    void setValueWithPropertyName(int value, std::string_view key) { m_save.setInt(key, value); }

    bool activityIsCanOpen() const;
    void openActivity();
    bool activityIsOpened() const;
    bool isCompleteActivity() const { return activityIsOpened() && getStep() == kLastStep; }
    bool IsCanAlertActivityEnd() const;
    int64_t getActivityEndRemainTime() const;
    int64_t getTasksRefreshRemainTime() const;

    int getCompletedProgress() const;

    /// From 1 to `kLastStep`.
    int getStep() const;
    int getStepLevelupNeededProgress(int step) const;
    int getRewardGems(int step) const;
    int getAddedProgressForDifficulty(int difficulty) const;

    const std::vector<ActivityTaskRow>& getDataArray() const { return m_rows; }
    void setDataArray(std::vector<ActivityTaskRow> rows) { m_rows = std::move(rows); }

    /// An empty row when the table has none.
    const ActivityTaskRow& getActivityTask(int kind, int difficulty) const;

    /// The tasks on offer. They compare unequal to those of an earlier day or another save.
    std::vector<ActivityTask> getTaskSavedDicts() const;
    void refreshTasks();

    /// Turns `task` into a random one that goes with those in `set`.
    void refreshActivityTask(const std::vector<ActivityTask>& set, ActivityTask task, int difficulty) const;
    bool checkActivityTaskIsAvailable(const std::vector<ActivityTask>& set, const ActivityTaskRow& row) const;

    /// Counts a game event of an `ActivityTaskKind`.
    void checkTaskCompletedValue(int kind, int64_t amount, int64_t condition);
    void checkTaskCompletedValueForSpinWithTotalBet(int64_t amount, int64_t totalBet);

    bool checkTaskIsComplete(const ActivityTask& task) const;
    ActivityTask checkIsHaveCompletedTask() const;

    /// Adds a complete task's progress to the bar; the caller pays its coins and any gems, and replaces it.
    bool completeTask(const ActivityTask& task);

    // For the entry buttons.
    static void popActivityLayer();
    void setActivityNodeIsVisible(engine::Node* node) const;
    void checkForActivityAlert(engine::Node* node, engine::Vec2 position, int tag) const;

private:
    void updateOnTimer();
    int64_t getRemainTime(std::string_view deadlineKey) const;

    Record m_save;
    std::vector<ActivityTaskRow> m_rows;
};
