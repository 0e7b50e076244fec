// The current slot machine and its bets.

#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/payout/SNSSlotPayoutInfo.h"
#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"

namespace {
/// A player enters a machine with a bet that lasts for at least this many spins.
constexpr int kAffordableSpins = 10;

// A seasoned player with this many chips enters with a fixed bet instead.
constexpr int kRichPlayerLevel = 24;
constexpr int64_t kRichPlayerChips = 6'000'000;
constexpr int kRichPlayerBetType = 6;

const CSlotGameConfig& bets() { return *CSlotGameConfig::config(); }

/// 0 when none passes the test.
int lastBetTypeWhere(std::predicate<int> auto test)
{
    // The scan runs from the highest type down, so the first type that passes is the highest one.
    // Type 0 is never tested: it is the answer when all others fail. An empty table starts at -1,
    // skips the loop and is lifted to 0.
    int type = bets().getBetTypeCount() - 1;
    while (type > 0 && !test(type))
        --type;
    return std::max(type, 0);
}
} // namespace

void CGameData::setSlotMachineWithFID(int machineFID)
{
    // Until the new machine is made, getSlotMachineFID() answers 0.
    slotMachine = nullptr;
    // The shared config must point at the new machine before any of the bet lookups below, since
    // bets() reads that same config.
    CSlotGameConfig::config()->setMachineFID(machineFID);
    slotMachine = engine::makeRef<CSlotMachine>(machineFID);
    slotMachine->setMachineType(
        std::max(CDataConfig::config()->getMachineTypeWithFID(machineFID), int{kMachineNormal}));
    attachMachine();

    // This follows the switch of machine because the limit and the line count used for the entry
    // bet both depend on it.
    levelMaxBetType = getLevelMaxBetType();
    caculateBetTypeByNewRule();
    // The chosen type may not exist for this machine, in which case the player enters with type 0.
    // Going through setBetType also hands the bet to the machine.
    setBetType(bets().hasBetType(betType) ? betType : 0, false);
    attachAchievements();
}

// Needs a machine: the pointer is used unchecked, so this comes after slotMachine is set.
void CGameData::attachMachine() { slotMachine->setSaveData(getMachineDataWithFID(getSlotMachineFID())); }

int CGameData::getSlotMachineFID() const { return slotMachine ? slotMachine->getFID() : 0; }

void CGameData::setBetType(int type, bool isFree)
{
    betType = type;
    if (slotMachine)
        slotMachine->setBetType(type, isFree);
}

void CGameData::changeBetType(bool up)
{
    // The spins so far are reported under betType, so this has to happen before the bet changes.
    collectMachineSpinNum();
    // Both directions wrap round. With a range of 2 to 5, going up from 5 gives 2 and going down
    // from 2 gives 5.
    if (up)
        setBetType(betType < levelMaxBetType ? betType + 1 : minBetType, false);
    else
        setBetType(betType > minBetType ? betType - 1 : levelMaxBetType, false);
}

int CGameData::changeToMaxBet() { return betType = getLevelMaxBetType(); }

void CGameData::caculateBetTypeByNewRule()
{
    const int64_t chips = getCoins();
    const int lines = slotMachine ? slotMachine->getLineNum() : 0;
    // The division drops the remainder: 999 chips allow a total bet of at most 99.
    const auto isAffordable = [&](int type) {
        return bets().getTotalBetWithType(type, lines) <= chips / kAffordableSpins;
    };
    const bool isRich = getLevel() >= kRichPlayerLevel && chips >= kRichPlayerChips;
    // The level's limit caps the fixed bet too, so a rich player whose limit is type 4 enters with
    // 4 rather than 6.
    betType = std::min(getLevelMaxBetType(), isRich ? kRichPlayerBetType : lastBetTypeWhere(isAffordable));
}

void CGameData::updateBetRange()
{
    levelMaxBetType = getLevelMaxBetType();
    minBetType = getMinBetTypeWithLevel(getLevel());
}

int CGameData::getMaxBetTypeWithLevel(int level)
{
    return lastBetTypeWhere([level](int type) { return bets().getUnlockLevelWithBetType(type) <= level; });
}

int CGameData::getMinBetTypeWithLevel(int level)
{
    // The table's "MinBet" serves twice: as the level from which a row applies, and as the "Bet" of the row it names.
    int lowest = lastBetTypeWhere([level](int type) { return bets().getMinBetWithType(type) <= level; });
    for (int type = 0; type < bets().getBetTypeCount(); ++type) {
        if (bets().getBetWithType(type) == bets().getMinBetWithType(lowest))
            lowest = type;
    }
    return lowest;
}

int CGameData::getExpWithBetType(int type) { return bets().getExpWithBetType(type); }

int64_t CGameData::getBetRewardNum(const CSlotMachine* machine, int lineBet, int cellType, int count, bool isFree) const
{
    // Widening the first factor keeps the whole product in 64 bits: a reward of 5,000 at a line
    // bet of 1,000,000 is already too large for an int.
    return int64_t{machine->getRewarWithCellType(cellType, count, isFree)} * lineBet * boostType;
}

int CGameData::getLineRewarCellNum(const CSlotMachine* machine, int cellType)
{
    return machine->getRwardCellNumWithType(cellType);
}

void CGameData::collectMachineSpinNum(bool skip)
{
    // A skipped call returns before it asks the machine for its count.
    if (!slotMachine || skip)
        return;
    if (const int spins = slotMachine->getCurrentSpinNum(true); spins > 0)
        CDataCollectSystem::spinNum(getSlotMachineFID(), betType, spins);
}

int CGameData::getConfigSpinPayout(int totalBet) const { return g_PayoutInfo.onMoneyChanged(getCoins(), totalBet); }

int CGameData::getConfigFreeSpinPayout() { return g_PayoutInfo.getFreeSpinPayout(); }
