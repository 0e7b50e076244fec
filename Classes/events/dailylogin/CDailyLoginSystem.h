#pragma once

#include "core/Record.h"

/// Counts the days played in a row, for a daily gift of chips that grows until the seventh.
class CDailyLoginSystem {
public:
    static constexpr int kRewardDays = 7;

    static CDailyLoginSystem* config();

    void setDic_DL_Data(Record save) { m_save = std::move(save); }

    /// Every load of a save is a login. It does not save.
    void loginOperation();

    int getDLDataProperty(std::string_view key) const { return m_save.getInt(key); }
    void modifyDLDataProperty(std::string_view key, int value, bool save);

    bool isRewardCollected() const { return getDLDataProperty("isClollectedReward") != 0; }

    /// The day whose reward is today's: 1 to `kRewardDays`.
    int getRewardDay() const;
    int getCurLoginReward() const;

    /// What collecting pays: today's reward with the VIP level's increase.
    int64_t getCurLoginRewardWithVip() const;

    /// The reward of each day.
    std::vector<int> getDL_RewardInfo() const;

    /// Seconds until 08:00 tomorrow.
    int getNextDayCanGetRewardTime() const;

private:
    Record m_save;
};
