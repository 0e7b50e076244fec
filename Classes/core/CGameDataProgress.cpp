// The currencies, the level and the free chips.

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "engine/base/Arithmetic.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "store/offer/CIapActivitySystem.h"

using namespace engine;

namespace {
constexpr int kChipsPerLevelReached = 5000;
constexpr int kGemsPerLevelUp = 1;
constexpr int kFreeChipsPerStep = 12000;

/// Levels beyond the experience table go round this many of its last rows.
constexpr int kRepeatedExpRows = 10;

// Stands for a level without a usable row. As a requirement it keeps checkUpLevel from passing in
// practice, where a 0 would let the player rise at once.
constexpr int64_t kNeverReached = std::numeric_limits<int64_t>::max();

// The sum stops at the limits of 64 bits instead of wrapping, and a balance never goes below 0:
// 300 with a change of -500 becomes 0. A price therefore has to be checked first, with hasCoins
// and its like.
int64_t changedBalance(int64_t balance, int64_t delta) { return std::max<int64_t>(saturatingAdd(balance, delta), 0); }

// Only compares and takes nothing from the balance. The shop opens only when the balance is too
// small and the caller asked for it; the answer is still false then, whatever the player buys
// there.
bool canAfford(int64_t balance, int64_t price, bool openShop, tIapShopType page, CIapLayerDelegate* delegate)
{
    if (balance >= price)
        return true;
    if (openShop)
        CGameConfig::showIapLayerWithType(page, delegate);
    return false;
}
} // namespace

int64_t CGameData::getCoins() const { return saveRoot.getInt64("coins", kStartingChips); }

int64_t CGameData::getGems() const { return saveRoot.getInt64("gems"); }

int64_t CGameData::getFarmCoins() const { return saveRoot.getInt64("farmcoins", kStartingFarmCoins); }

int64_t CGameData::getLotteries() const { return saveRoot.getInt64("lotteries"); }

void CGameData::addCoins(int64_t delta) { saveRoot.setInt("coins", changedBalance(getCoins(), delta)); }

void CGameData::addFarmCoins(int64_t delta) { saveRoot.setInt("farmcoins", changedBalance(getFarmCoins(), delta)); }

void CGameData::addLotteries(int64_t delta)
{
    saveRoot.setInt("lotteries", static_cast<int32_t>(changedBalance(getLotteries(), delta)));
}

void CGameData::addGems(int64_t delta, std::string_view reasonKey)
{
    saveRoot.setInt("gems", changedBalance(getGems(), delta));
    // The report carries the size of the requested change, so -15 is sent as 15, even if the
    // balance stopped at 0. Taking the absolute value as a double avoids the overflow that the
    // lowest 64-bit number would cause.
    if (!reasonKey.empty())
        CDataCollectSystem::costGems(reasonKey, saturate<int>(std::abs(static_cast<double>(delta))));
}

bool CGameData::hasCoins(int64_t amount, bool openShop, CIapLayerDelegate* delegate) const
{
    return canAfford(getCoins(), amount, openShop, kIapShopDiscountedChips, delegate);
}

bool CGameData::hasGems(int64_t amount, bool openShop, CIapLayerDelegate* delegate) const
{
    return canAfford(getGems(), amount, openShop, kIapShopGems, delegate);
}

bool CGameData::hasFarmCoins(int64_t amount, bool openShop, CIapLayerDelegate* delegate) const
{
    return canAfford(getFarmCoins(), amount, openShop, kIapShopChips, delegate);
}

void CGameData::initExpConfig()
{
    const std::vector<Record> rows = CGameConfig::parserArrayWithCSVFile("exp");
    // Every level starts as unreachable, so one whose row is missing or rejected stays that way.
    expTable.assign(rows.size(), kNeverReached);
    for (const Record& row : rows) {
        const int level = row.getInt("level");
        const int64_t exp = row.getInt64("exp");
        // The number of rows sets the highest level accepted. Rows for levels 1, 2 and 4 make
        // three places: 4 is rejected and 3 stays unreachable. If a level appears twice, the later
        // row wins.
        if (level >= 1 && level <= std::ssize(expTable) && exp > 0)
            expTable[level - 1] = exp;
        else
            log::warning("Table exp: the row of level {} is out of range", level);
    }
}

int CGameData::getLevel() const { return saveRoot.getInt("level", 1); }

int64_t CGameData::getLevelUpExp(int level) const
{
    if (expTable.empty())
        return kNeverReached;
    const int rows = static_cast<int>(expTable.size());
    // With 60 rows, level 61 reads row 51, level 69 row 59 and level 70 row 50.
    const int row = level <= rows ? level : rows - kRepeatedExpRows + level % kRepeatedExpRows;
    // A table shorter than the repeated rows can give a row below 1, which the lower bound turns
    // into the first.
    return expTable[std::max(row, 1) - 1];
}

void CGameData::addExp(int64_t amount)
{
    // Has to be worked out before the experience is added, since the first award ends the state it
    // tests for.
    const bool isNewPlayer = getLevel() == 1 && curExp == 0;
    if (isNewPlayer)
        CUpdateBonusSystem::config()->checkUpdateBonusVersionData();
    if (isLevelLocked())
        return;
    curExp = saturatingAdd(curExp, amount);
    saveExp();
}

bool CGameData::checkUpLevel() const { return !isLevelLocked() && curExp >= getExpWithLevel(getLevel()); }

// Rises by one level and drops any surplus: with 120 points where 100 were needed, the next level
// starts at 0. The bet range is refreshed after addLevel because it reads the new level, and the
// save comes last so that it holds all the changes. The bonuses are not granted here.
void CGameData::levelUp()
{
    addLevel(1);
    curExp = 0;
    saveExp();
    updateBetRange();
    CIapActivitySystem::config()->setNeedReload();
    saveGameData();
}

int64_t CGameData::getLevelUpBonusCoins(int level) { return int64_t{kChipsPerLevelReached} * level; }

int CGameData::getLevelUpBonusGems(int /*level*/) { return kGemsPerLevelUp; }

void CGameData::addLevel(int levels) { saveRoot.setInt("level", saturatingAdd(getLevel(), levels)); }

void CGameData::resetLevel(int level)
{
    saveRoot.setInt("level", level);
    curExp = 0;
    saveExp();
}

// curExp is a working copy; a change reaches the save data only through this call.
void CGameData::saveExp() { saveRoot.setInt("exp", curExp); }

int CGameData::getTotalSpin() const { return saveRoot.getInt("totalSpin"); }

void CGameData::addTotalSpin(int spins) { saveRoot.setInt("totalSpin", saturatingAdd(getTotalSpin(), spins)); }

bool CGameData::getVilleIsOpened() const { return saveRoot.getInt("villeIsOpened") != 0; }

void CGameData::setVilleIsOpened(bool open)
{
    saveRoot.setBool("villeIsOpened", open);
    saveGameData();
}

// Pays for whole steps only, as the division comes before the multiplication: a wait one second
// short of two steps earns 12000.
int64_t CGameData::getFreeBonusWithLevel(int /*level*/, int64_t seconds)
{
    // A clock that was set back earns nothing; it must not cost chips.
    return std::clamp<int64_t>(seconds, 0, Free_Bonus_Max_Time_Count) / Free_Bonus_Time_Count * kFreeChipsPerStep;
}

void CGameData::resetFreeBonusTime()
{
    const int now = CGameConfig::getCurrentTime();
    const int64_t waited = int64_t{now} - freeBonusTime;
    // The part of a step already waited is carried over. After two and a half steps the new start
    // lies half a step back. Beyond the maximum nothing is carried, and the wait starts afresh.
    const int64_t startedStep = waited > Free_Bonus_Max_Time_Count ? 0 : waited % Free_Bonus_Time_Count;
    freeBonusTime = static_cast<int>(now - startedStep);
    saveBounusTime();
}

void CGameData::saveBounusTime() { saveRoot.setInt("freebonustime", freeBonusTime); }
