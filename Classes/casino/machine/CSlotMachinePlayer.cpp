// The player's side of a machine: the bet, hearts, free spins and counters of its entry in the save.

#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/machine/SpinResult.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/base/Arithmetic.h"

namespace {
/// The first machine starts with some hearts, so that the tutorial's two fill them.
constexpr int kFirstMachineFID = 1;
constexpr int kWelcomeHearts = 3;

/// "freeBetAvg" holds the bet type of each heart, the first in the lowest bits.
constexpr int kBitsPerHeart = 4;
// Four bits hold the types 0 to 15, and five hearts take 20 bits, which fit in one int.
constexpr int kHeartMask = (1 << kBitsPerHeart) - 1;

constexpr int kUnsavedFirstSpins = 20;
constexpr int kSpinsPerSave = 10;
constexpr int kSpinsAfterOverflow = 10;

constexpr int kProductsPerGain = 10;

/// In total bets, from the fewest points that pay.
constexpr int kFewestDiamondPoints = 4;
// The first entry is for four points and the twelfth for fifteen; counts outside that range pay 0.
constexpr int kDiamondPays[] = {2, 3, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};

int playerBetType() { return CGameData::data()->betType; }
} // namespace

void CSlotMachine::setSaveData(Record save)
{
    m_save = std::move(save);
    m_spins = m_save.getInt("spinnum");
    resetStartSpinNum();
    // Testing the hearts as well as the spins keeps a save loaded twice before its first spin from
    // getting the welcome hearts again.
    if (m_fid == kFirstMachineFID && m_spins == 0 && getFreeHeartNum() == 0)
        addFreeHeart(kWelcomeHearts);
}

void CSlotMachine::setBetType(int betType, bool free)
{
    m_save.setInt("betType", betType);
    loadBins(betType);
    setCurrentPayoutGearWithBetType(betType, free);
}

int CSlotMachine::getBetType()
{
    // A save without a bet gets type 0 here, along with its bins and the paid strips, so this
    // getter can change the machine.
    if (!m_save.has("betType"))
        setBetType(0, false);
    return m_save.getInt("betType");
}

void CSlotMachine::loadBins(int betType)
{
    const std::vector<int> counts = CSlotGameConfig::config()->getBinDataWithBetType(betType);
    const std::vector<int> weights = CSlotGameConfig::config()->getBinWeightDataWithBetType(betType);
    m_bins.clear();
    int total = 0;
    // Lists of unequal length are used up to the shorter one. Weights turn into running sums: 5,
    // 3, 2 are stored as 5, 8, 10, and the last is the total that getBonusProductNum draws from.
    for (size_t i = 0; i < std::min(counts.size(), weights.size()); ++i) {
        total = engine::saturatingAdd(total, weights[i]);
        m_bins.push_back({counts[i], total});
    }
}

int CSlotMachine::getBonusProductNum() const
{
    if (m_bins.empty())
        return 0;
    const int draw = GameUtils::getRandValue(1, m_bins.back().cumulativeWeight);
    // With sums of 5, 8 and 10, draws of 6 to 8 take the second bin, which is its weight of 3 in
    // 10.
    for (const ProductBin& bin : m_bins)
        if (bin.cumulativeWeight >= draw)
            return bin.count;
    return 0;
}

int CSlotMachine::getMinBonusProductNum()
{
    if (m_bins.empty())
        resetBinData();
    // The first bin stands for the minimum and the last for the maximum, so the table must list
    // its counts in ascending order.
    return m_bins.empty() ? 0 : m_bins.front().count;
}

int CSlotMachine::getMaxBonusProductNum()
{
    if (m_bins.empty())
        resetBinData();
    return m_bins.empty() ? 0 : m_bins.back().count;
}

void CSlotMachine::setHearts(int hearts, int packedBetTypes)
{
    m_save.setInt(getFreeHeartKeyWithCurrentBet(), hearts);
    m_save.setInt("freeBetAvg", packedBetTypes);
}

void CSlotMachine::addFreeHeart(int hearts)
{
    const int held = getFreeHeartNum();
    const int total = engine::saturatingAdd(held, hearts);
    int betTypes = m_save.getInt("freeBetAvg");
    // With 3 hearts held and 2 added, slots 3 and 4 are written, bits 12 to 19. The types are
    // merged in by OR, so a slot must be zero beforehand, as resetFreeHeart leaves it. Hearts
    // beyond the fifth are counted but have no slot.
    for (int heart = std::max(held, 0); heart < std::min(total, kFullHearts); ++heart)
        betTypes |= (playerBetType() & kHeartMask) << (heart * kBitsPerHeart);
    setHearts(total, betTypes);
}

int CSlotMachine::getFreeSpinBetAvgValue() const
{
    const int betTypes = m_save.getInt("freeBetAvg");
    int64_t sum = 0;
    // An unwritten slot reads as bet type 0, so hearts granted by setFullFreeHeart average to the
    // lowest type's bet. Three hearts at 100 and two at 600 give 1500 / 5 = 300.
    for (int heart = 0; heart < kFullHearts; ++heart)
        sum += CSlotGameConfig::config()->getOneLineBetWithType((betTypes >> (heart * kBitsPerHeart)) & kHeartMask);
    return static_cast<int>(sum / kFullHearts);
}

int CSlotMachine::getFreeSpinBet() const
{
    return m_save.getInt("freeBet", CSlotGameConfig::config()->getOneLineBetWithType(playerBetType()));
}

void CSlotMachine::addFreeSpinNum(int delta)
{
    // Widened so that the sum cannot overflow before it is tested. With 3 spins left, a delta of
    // -4 is dropped whole and the 3 remain.
    const int64_t spins = int64_t{getFreeSpinNum()} + delta;
    if (spins >= 0)
        m_save.setInt("freeSpinNum", spins);
}

void CSlotMachine::addSpinNum()
{
    // At the largest int, or from a saved count below -1, counting resumes at 10. A restart at 0
    // would look like an unplayed machine to setSaveData.
    const bool countable = m_spins >= -1 && m_spins < std::numeric_limits<int>::max();
    m_spins = countable ? m_spins + 1 : kSpinsAfterOverflow;
    m_save.setInt("spinnum", m_spins);
    CGameData::data()->addTotalSpin(1);
    // The first save comes at spin 30, then 40, 50 and so on; 20 itself is not over the limit.
    if (m_spins > kUnsavedFirstSpins && m_spins % kSpinsPerSave == 0 && !CGameConfig::canDebugPayoutInfo())
        CGameData::saveGameData();
    // Left in place, the saved cells would hide the new spin's symbols in getCellTypeWithCol.
    resetSaveCells();
}

int CSlotMachine::getCurrentSpinNum(bool reset)
{
    // Taken before the mark may move, or a reset would make the answer 0.
    const int spins = static_cast<int>(int64_t{m_save.getInt("spinnum")} - m_spinMark);
    if (reset)
        resetStartSpinNum();
    return spins;
}

bool CSlotMachine::canGainProduct() const { return getProductNum() >= kProductsPerGain; }

int64_t CSlotMachine::getSpecialCellRewardForCount(int count) const
{
    if (count < kFewestDiamondPoints || count - kFewestDiamondPoints >= std::ssize(kDiamondPays))
        return 0;
    const int64_t totalBet = CSlotGameConfig::config()->getTotalBetWithType(playerBetType(), LineNum);
    // Six points read the third entry, 5, so a total bet of 3000 wins 15000.
    return totalBet * kDiamondPays[count - kFewestDiamondPoints];
}

int64_t CSlotMachine::calculateSpecialCellRewards(const SlotWindow& window, std::span<int> histogram) const
{
    const int points = countDiamondPoints(window);
    // Fewer than four points give a negative index and count nowhere, nor does anything with the
    // default empty histogram. The pay does not depend on whether the window was counted.
    if (const int index = points - kFewestDiamondPoints; index >= 0 && index < std::ssize(histogram))
        ++histogram[index];
    return getSpecialCellRewardForCount(points);
}
