#pragma once

#include "core/Record.h"

/// What one VIP level costs and grants.
struct VipLevel {
    int vipID = 0;
    int consumptionAmount = 0; ///< The purchase total, in dollars, from which it holds.
    int dailyReward = 0;
    int dailyBonusIncrease = 0; ///< In percent.
    int levelUpReward = 0;
    bool hasAutoSpin200 = false;
};

/// Turns the player's purchase total into a VIP level and answers what that grants. What has been collected is kept
/// in "vipData".
class CVipSystem {
public:
    // The keys of the save.
    static constexpr std::string_view kLevelUpRewardLevel = "getLevelUpRewardLevel";
    static constexpr std::string_view kDailyRewardTime = "getDailyRewardTime";

    static CVipSystem* config();
    CVipSystem();

    void initVipData();
    int getVipMaxCount() const { return m_levelCount; }
    void setVipMaxCount(int count) { m_levelCount = count; }

    /// Nothing is ignored.
    void setUserVipData(Record save);
    int getVipDataProperty(std::string_view key) const;

    /// Saves at once: pay a reward before recording it here.
    void modifyVipDataProperty(std::string_view key, int64_t value);

    /// The purchase total in dollars, rounded up.
    int getUserSpendValue() const;
    void caculateVipLevelBySpendValue(int dollars);

    /// The level that purchases have earned.
    int getCurBaseVipID() const { return m_baseLevel; }

    /// The level whose privileges apply: one higher while the purchase lottery's boost lasts.
    int getCurVipID() const;

    /// In cents.
    int getSpendValueByVipLevel(int level) const;

    /// In dollars.
    int getReachNextVipNeedValue() const;

    bool canGetDailyReward() const;
    int getDailyRewardValue() const;
    int getDailyBounsIncrease() const;
    bool checkCurVipLevelIsAutoSpin200() const;

    bool canGetLevelUpReward() const { return getLevelUpRewardNum() > 0; }
    int getLevelUpRewardNum() const;
    int getNextLevelUpReward_VipID() const;
    int getLevelUpRewardValue(int level) const;

    /// Counts the level-up rewards up to this level as collected.
    void setLevelUp_RewardLevel(int level);

    /// The five levels that the VIP screen lists, and the base level's place among them.
    std::vector<VipLevel> getValidVipInfo() const;
    int getMaskCurPosIndex() const;

private:
    VipLevel findLevel(int vipID) const;
    int getCollectedLevel() const;
    int getFirstListedLevel() const;

    Record m_save;
    std::vector<VipLevel> m_levels;
    int m_baseLevel = 0;
    int m_levelCount = 0;
};
