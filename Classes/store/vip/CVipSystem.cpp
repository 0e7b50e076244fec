/*
 * Loads the VIP table from the config, places the player on it by total purchases, and answers
 * what the resulting level grants. The constructor loads the levels; the base level stays 0 until
 * a purchase total is looked up, as setUserVipData does. Privileges and rewards go by getCurVipID,
 * which may add a temporary boost, while the list for the screen goes by the base level. Collected
 * rewards live in the save, so whether one is open is worked out anew on each call.
 */
#include "store/vip/CVipSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "events/iaplottery/CIapLotteryActivitySystem.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr int kCentsPerDollar = 100;
constexpr int kListedLevels = 5;

/// Where the last level ends, in dollars.
constexpr int kSpendCeiling = 1000000000;

/// What the host is told for a level that does not exist, in cents.
constexpr int kSpendBeyondLastLevel = 10001100;
} // namespace

CVipSystem* CVipSystem::config() { return &immortal<CVipSystem>(); }

CVipSystem::CVipSystem() { initVipData(); }

void CVipSystem::initVipData()
{
    // Emptied first, so that loading again does not append the rows twice.
    m_levels.clear();
    for (const Record& row : CDataConfig::config()->getVipInfoArray()) {
        m_levels.push_back({.vipID = row.getInt("VipID"),
                            .consumptionAmount = row.getInt("ConsumptionAmount"),
                            .dailyReward = row.getInt("DailyReward"),
                            .dailyBonusIncrease = row.getInt("DailyBounsIncrease"),
                            .levelUpReward = row.getInt("LevelUpReward"),
                            .hasAutoSpin200 = row.getInt("Autospin200") == 1});
    }
    m_levelCount = static_cast<int>(m_levels.size());
}

// A vipID without a row yields a blank level, so callers read 0 or false.
VipLevel CVipSystem::findLevel(int vipID) const
{
    const auto level = std::ranges::find(m_levels, vipID, &VipLevel::vipID);
    return level != m_levels.end() ? *level : VipLevel();
}

void CVipSystem::setUserVipData(Record save)
{
    if (!save)
        return;
    m_save = std::move(save);
    caculateVipLevelBySpendValue(getUserSpendValue());
}

int CVipSystem::getVipDataProperty(std::string_view key) const { return m_save.getInt(key); }

void CVipSystem::modifyVipDataProperty(std::string_view key, int64_t value)
{
    m_save.setInt(key, value);
    CGameData::saveGameData();
}

int CVipSystem::getUserSpendValue() const
{
    // The total is in cents: 1999 becomes 19.99 and is rounded up to 20, which reaches a level
    // that starts at 20 dollars.
    return static_cast<int>(std::ceil(static_cast<float>(CGameConfig::getTotalPayment()) / kCentsPerDollar));
}

// A level runs from its own amount up to, but not including, that of the next: with amounts 0, 20
// and 50, both 20 and 49 give level 1. A total within no range gives 0. The result is a position
// in the table whereas findLevel matches vipID, so the rows must ascend and be numbered from 0.
void CVipSystem::caculateVipLevelBySpendValue(int dollars)
{
    const int count = std::min(m_levelCount, static_cast<int>(m_levels.size()));
    m_baseLevel = 0;
    for (int level = 0; level < count; ++level) {
        const int end = level + 1 < count ? m_levels[level + 1].consumptionAmount : kSpendCeiling;
        if (m_levels[level].consumptionAmount <= dollars && dollars < end) {
            m_baseLevel = level;
            return;
        }
    }
}

int CVipSystem::getCurVipID() const
{
    const int64_t boostEnd = CIapLotteryActivitySystem::config()->getValueWithPropertyName("vipIncreasedTime");
    const bool isBoosted = boostEnd >= CGameConfig::getCurrentTime();
    return isBoosted && m_baseLevel + 1 < m_levelCount ? m_baseLevel + 1 : m_baseLevel;
}

int CVipSystem::getSpendValueByVipLevel(int level) const
{
    if (level >= m_levelCount)
        return kSpendBeyondLastLevel;
    return saturate<int>(static_cast<double>(findLevel(level).consumptionAmount) * kCentsPerDollar);
}

int CVipSystem::getReachNextVipNeedValue() const
{
    // On the last level there is no next one, so its own amount comes back.
    return findLevel(std::min(getCurVipID() + 1, m_levelCount - 1)).consumptionAmount;
}

bool CVipSystem::canGetDailyReward() const
{
    const int collected = getVipDataProperty(kDailyRewardTime);
    const int now = CGameConfig::getCurrentTime();
    return now >= collected && !clock::isSameLocalDay(collected, now);
}

int CVipSystem::getDailyRewardValue() const { return findLevel(getCurVipID()).dailyReward; }

int CVipSystem::getDailyBounsIncrease() const { return findLevel(getCurVipID()).dailyBonusIncrease; }

bool CVipSystem::checkCurVipLevelIsAutoSpin200() const { return findLevel(getCurVipID()).hasAutoSpin200; }

int CVipSystem::getCollectedLevel() const { return std::max(getVipDataProperty(kLevelUpRewardLevel), 0); }

// Negative once a boost under which a reward was collected has run out: base 2, collected 3 gives
// -1. canGetLevelUpReward therefore tests for more than 0.
int CVipSystem::getLevelUpRewardNum() const { return getCurVipID() - getCollectedLevel(); }

int CVipSystem::getNextLevelUpReward_VipID() const
{
    // Rewards open from the lowest up: with 1 collected and level 3 reached, 2 comes first.
    return canGetLevelUpReward() ? getCollectedLevel() + 1 : getCurVipID();
}

int CVipSystem::getLevelUpRewardValue(int level) const { return findLevel(level).levelUpReward; }

void CVipSystem::setLevelUp_RewardLevel(int level)
{
    modifyVipDataProperty(kLevelUpRewardLevel, std::min(level, m_levelCount - 1));
    caculateVipLevelBySpendValue(getUserSpendValue());
}

// Slides the list so that it stays full near the top: of 8 levels, base 2 starts at 2, but base 6
// starts at 3 and stands at index 3.
int CVipSystem::getFirstListedLevel() const { return std::max(std::min(m_baseLevel, m_levelCount - kListedLevels), 0); }

std::vector<VipLevel> CVipSystem::getValidVipInfo() const
{
    const int first = getFirstListedLevel();
    std::vector<VipLevel> listed;
    for (int level = first; level < first + kListedLevels && level < std::ssize(m_levels); ++level)
        listed.push_back(m_levels[level]);
    return listed;
}

int CVipSystem::getMaskCurPosIndex() const { return m_baseLevel - getFirstListedLevel(); }
