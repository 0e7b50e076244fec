#pragma once

#include "core/Record.h"

/// What a task of the 30-day activity counts.
enum ActivityTaskKind {
    kActivityTaskTotalBet = 0,
    kActivityTaskChipsWon = 1,
    kActivityTaskSpins = 2,
    kActivityTaskOrders = 3,
    kActivityTaskOrderSets = 4,
    kActivityTaskFirstSpinsAtBet = 5, ///< From here on: spins at a total bet of at least the row's condition.
    kActivityTaskLastSpinsAtBet = 13,
};

/// The design of one kind of task at one difficulty.
struct ActivityTaskRow {
    static constexpr int kNoCondition = -1;

    int type = 0;
    int difficulty = 0;
    int openLevel = 0;
    int category = 0; ///< The tasks on offer never share one.
    int64_t valueUnit = 0;
    int minValueNum = 0;
    int maxValueNum = 0;
    int64_t addedConditionValue = 0;
    std::string objectiveStr; ///< A text key with a placeholder for the goal and, if there is one, the condition.
};

/// A view of one task in the save. Copies are the same task; a view of none is false.
class ActivityTask {
public:
    ActivityTask() = default;
    explicit ActivityTask(Record record) : m_record(std::move(record)) {}

    explicit operator bool() const { return static_cast<bool>(m_record); }
    bool operator==(const ActivityTask& other) const { return dictionary() == other.dictionary(); }
    engine::Dictionary* dictionary() const { return m_record.dictionary(); }

    int getType() const { return m_record.getInt("type"); }
    int getDifficulty() const { return m_record.getInt("difficulty"); }
    int64_t getGoal() const { return m_record.getInt64("completeNeededValue"); }
    int64_t getRewardedCoins() const { return m_record.getInt64("rewardedCoins"); }

    /// It counts on past the goal.
    int64_t getCompletedValue() const { return m_record.getInt64("completedValue"); }
    void addCompletedValue(int64_t amount) { m_record.addInt("completedValue", amount); }

    /// Makes this a new task, with nothing done yet.
    void restart(int type, int difficulty, int64_t goal, int64_t rewardedCoins)
    {
        m_record.setInt("type", type);
        m_record.setInt("difficulty", difficulty);
        m_record.setInt("completeNeededValue", goal);
        m_record.setInt("rewardedCoins", rewardedCoins);
        m_record.setInt("completedValue", 0);
        m_record.setInt("completeTime", 0);
    }

private:
    Record m_record;
};
