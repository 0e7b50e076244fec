#pragma once

#include "core/Record.h"
#include "events/Reward.h"

#include <array>
#include <optional>

/// A chip pack that comes with lottery tickets.
struct IapLotteryPack {
    int64_t amount;
    int64_t bonusPercent;
    int price; ///< In dollars.
    int rewardTickets;
};

/// The screen replaces the amounts and bonuses by the store's.
extern std::array<IapLotteryPack, 3> Coins_Iap_Info;

/// One of the presents that a ticket draws. It grows each time it is drawn.
struct IapLotteryPresent {
    int rewardIdx = 0;
    int randomWeight = 0;
    int rewardResType = 0;
    int rewardResInitNum = 0;
    int rewardResAddedNum = 0;
    bool isPercentOfPack = false;
};

/// The seasonal purchase lottery: packs bring tickets, tickets draw presents, and some presents are tickets for a
/// ladder game. What was drawn waits in the save until the player collects it.
class CIapLotteryActivitySystem {
public:
    static CIapLotteryActivitySystem* config();

    CIapLotteryActivitySystem();

    void updateSavedDict(Record save);
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    bool activityIsOpened() const;

    /// Negative after the end.
    int64_t getActivityEndRemainTime() const;

    int64_t getValueWithPropertyName(std::string_view key) const;
    void setValueWithPropertyName(int64_t value, std::string_view key) { m_save.setInt(key, value); }

    /// Stops at 0, and saves.
    void addValueWithPropertyName(int64_t delta, std::string_view key);

    const std::vector<IapLotteryPresent>& getDataArray() const { return m_presents; }
    void setDataArray(std::vector<IapLotteryPresent> presents) { m_presents = std::move(presents); }
    std::optional<IapLotteryPresent> getRewardDict(int present) const;
    std::optional<IapLotteryPresent> getRandomReward() const;

    int getRewardLevel(int present) const;
    void setRewardLevel(int present, int level);
    void addRewardLevel(int present) { setRewardLevel(present, getRewardLevel(present) + 1); }

    /// At the present's level: units, or a percentage of the pack.
    int64_t getRewardResNum(int present) const;

    /// In units, for a pack of this many chips.
    int64_t getRewardResActualNum(int present, int64_t packAmount) const;

    /// What waits to be collected, by `tGameResType`. Adding saves.
    int64_t getRewardRes(int type) const;
    void addRewardRes(int type, int64_t amount);

    /// For each row of the ladder from the bottom up, the percentage of picks that win.
    const std::vector<int>& getGameDataArray() const { return m_ladderOdds; }
    void setGameDataArray(std::vector<int> odds) { m_ladderOdds = std::move(odds); }
    const std::vector<std::vector<Reward>>& getGameRewardDataArray() const { return m_ladderRewards; }
    void setGameRewardDataArray(std::vector<std::vector<Reward>> rewards) { m_ladderRewards = std::move(rewards); }
    std::vector<Reward> getGameRewardArray(int row) const;

    /// Whether a pick in this row wins.
    bool drawGameReward(int row) const;

private:
    Record m_save;
    std::vector<IapLotteryPresent> m_presents;
    std::vector<int> m_ladderOdds;
    std::vector<std::vector<Reward>> m_ladderRewards;
};
