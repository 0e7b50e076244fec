/*
 * Holds the ten prizes of the wheel, draws the slot where a spin lands and remembers the last win.
 * The two prize arrays are what the getters read, and the save record carries them as "#"-joined
 * lists, which recordWin writes back from the arrays. Loading goes the other way and then settles
 * a prize still owed from a spin cut short. During play, oweSpin notes the prize, takeOwedPrize
 * hands it back once, and resetWheelRewadData records the win and saves. New prizes depend on the
 * player's level, the warehouse level and the open orders.
 */
#include "events/wheel/CWheelSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "core/ExchangeSort.h"
#include "core/GameUtils.h"
#include "engine/base/Immortal.h"
#include "events/Draws.h"
#include "farm/orders/COrderSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"

#include <fmt/format.h>

using namespace engine;

namespace {
constexpr int kMaxStreak = 2;

constexpr int kCoinPrizes[] = {2500, 3000, 3500, 4000, 5000};
constexpr int kOtherCoinPrize = 1000;
constexpr double kCoinLevelExponent = 1.6f;
constexpr double kCoinLevelShare = 0.001;
constexpr float kCoinRounding = 1000;

constexpr double kGemWeightExponent = 0.537f;
constexpr double kChipWeightExponent = 1.093f;
constexpr float kChipWeightStep = 0.25f;
constexpr double kWeightScale = 10000;

constexpr int kMinGems = 25;
constexpr int kMaxGems = 50;
constexpr int kChipStack = 10000;
constexpr int kMinChipStacks = 2;
constexpr int kMaxChipStacks = 27;
constexpr int kFillerAmount = 100;

// The prize of a spin under way.
constexpr std::string_view kOwedSlot = "owedSlot";
constexpr std::string_view kOwedItem = "owedItem";
constexpr std::string_view kOwedItemNum = "owedItemNum";

struct WantedProduct {
    int fid;
    int64_t units;
};

// These three entries keep the wanted list from being empty, which the modulo in rebuildRewards
// relies on.
constexpr WantedProduct kAlwaysWanted[] = {{1, 20}, {2, 15}, {3, 10}};

/// What the open orders of the board lack, most first; never empty.
std::vector<WantedProduct> getWantedProducts()
{
    std::vector<WantedProduct> wanted;
    // The reference points into the vector and may dangle once another product is added, so use it
    // at once and do not keep it.
    const auto unitsOf = [&wanted](int fid) -> int64_t& {
        const auto known = std::ranges::find(wanted, fid, &WantedProduct::fid);
        return known != wanted.end() ? known->units : wanted.emplace_back(WantedProduct{fid, 0}).units;
    };

    int index = 0;
    for (const COrder& order : COrderSystem::config()->getCurrentOrderArray()) {
        const auto [fid, units] = order.places.front();
        // The index counts from 1 and is raised before the product is tested, so it stays in step
        // with the orders even when one has no product.
        if (!COrderSystem::config()->isOrderCompleteWithIndex(++index) && fid > 0)
            unitsOf(fid) += int64_t{units} - CWarehouseSystem::config()->getResNumWithFID(fid);
    }
    // Assigned, not added: product 1 ends at 20 units whatever the orders lack of it.
    for (const auto [fid, units] : kAlwaysWanted)
        unitsOf(fid) = units;

    exchangeSortDescending(wanted, &WantedProduct::units);
    return wanted;
}

using Slots = std::array<int, kWheelSlotCount>;

int valueAt(const Slots& values, int slot) { return slot >= 0 && slot < kWheelSlotCount ? values[slot] : 0; }

std::string joinSlots(const Slots& values) { return fmt::to_string(fmt::join(values, "#")); }

/// Slots that the list does not reach keep their values.
void fillSlots(Slots& values, std::string_view list)
{
    const std::vector<std::string> pieces = split(list, "#");
    for (size_t slot = 0; slot < std::min(values.size(), pieces.size()); ++slot)
        values[slot] = parseInt(pieces[slot]);
}
} // namespace

CWheelSystem* CWheelSystem::config() { return &immortal<CWheelSystem>(); }

void CWheelSystem::setWheelSaveDict(Record save)
{
    // The record goes in first because everything below reads from it. The lists must be loaded
    // before recordWin, which would otherwise write the previous arrays over the loaded ones.
    m_save = std::move(save);
    setRewardItemNumString(m_save.getString("rewardItemNum"));
    setRewardItemString(m_save.getString("rewardItem"));
    // A spin that was under way when this save was made: its ticket is spent, so its prize is paid now. It goes out
    // with the next save.
    if (const std::optional<OwedPrize> owed = takeOwedPrize()) {
        GameUtils::addRes(owed->prize.type, owed->prize.amount, false, true);
        recordWin(owed->slot, false);
    }
}

void CWheelSystem::oweSpin(int slot)
{
    // Item and amount are stored beside the slot, so the prize owed stays the same even if the
    // wheel is rebuilt before it is paid.
    m_save.setInt(kOwedSlot, slot);
    m_save.setInt(kOwedItem, getRewardItemWithIndex(slot));
    m_save.setInt(kOwedItemNum, getRewardItemNumWithIndex(slot));
}

std::optional<CWheelSystem::OwedPrize> CWheelSystem::takeOwedPrize()
{
    if (!m_save || !m_save.has(kOwedSlot))
        return std::nullopt;
    const OwedPrize owed{std::clamp(m_save.getInt(kOwedSlot), 0, kWheelSlotCount - 1),
                         {m_save.getInt(kOwedItem), std::max<int64_t>(m_save.getInt64(kOwedItemNum), 0)}};
    // Removing the keys is what keeps a prize from being paid twice: the next call finds no owed
    // slot.
    for (std::string_view key : {kOwedSlot, kOwedItem, kOwedItemNum})
        m_save.remove(key);
    return owed;
}

bool CWheelSystem::hasRewards() const { return m_items != Slots{}; }

int CWheelSystem::getRewardItemWithIndex(int slot) const { return valueAt(m_items, slot); }

int CWheelSystem::getRewardItemNumWithIndex(int slot) const { return valueAt(m_amounts, slot); }

std::string CWheelSystem::getRewardItemString() const { return joinSlots(m_items); }

std::string CWheelSystem::getRewardItemNumString() const { return joinSlots(m_amounts); }

void CWheelSystem::setRewardItemString(std::string_view list) { fillSlots(m_items, list); }

void CWheelSystem::setRewardItemNumString(std::string_view list) { fillSlots(m_amounts, list); }

int CWheelSystem::drawSlot() const { return drawByWeight(Turntable_Rate).value_or(0); }

// After a rebuild the stored index is kNoSlot, -1, which the clamp turns into slot 0.
int CWheelSystem::getLastIndex() const { return std::clamp(m_save.getInt("lastWinIndex"), 0, kWheelSlotCount - 1); }

int CWheelSystem::getWinNumIndex(int slot) const
{
    // Compares the stored index unclamped, so that after a rebuild slot 0 does not pass for the
    // last winner.
    return slot == m_save.getInt("lastWinIndex", kNoSlot) ? m_save.getInt("lastWinNum") : 0;
}

void CWheelSystem::resetWheelRewadData(int winSlot, bool rebuild)
{
    // Without a slot or a rebuild there is nothing to record. On a rebuild the slot is ignored.
    if (winSlot < 0 && !rebuild)
        return;
    if (rebuild)
        rebuildRewards();
    recordWin(winSlot, rebuild);
    CGameData::saveGameData();
}

void CWheelSystem::recordWin(int winSlot, bool rebuild)
{
    // Must be worked out before lastWinIndex is overwritten below. Winning one slot three times
    // running gives 1, 2 and 2; another slot starts again at 1.
    const int streak = rebuild ? 0 : std::min(getWinNumIndex(winSlot), kMaxStreak - 1) + 1;
    m_save.setString("rewardItem", getRewardItemString());
    m_save.setString("rewardItemNum", getRewardItemNumString());
    m_save.setInt("lastWinIndex", rebuild ? kNoSlot : winSlot);
    m_save.setInt("lastWinNum", streak);
}

void CWheelSystem::rebuildRewards()
{
    using Prize = std::pair<int, int>;
    const auto coins = [this](int kind) { return Prize{kResTypeFarmCoins, getRewardFarmCoins(kind)}; };
    const auto tool = [level = CWarehouseSystem::config()->getWareHouseLevel()](int fid) {
        return Prize{fid, CDataConfig::config()->getWarehouseLevelUpNeedProductNum(level, fid)};
    };
    const Prize gems{kResTypeGems, getRandomValue(kResTypeGems, kMinGems, kMaxGems)};
    const Prize chips{kResTypeChips, getRandomValue(kResTypeChips, kMinChipStacks, kMaxChipStacks) * kChipStack};
    // The array order is the slot order: coins on the even slots, with the largest, kind 5, on
    // slot 4. Chips come to between 20000 and 270000.
    const Prize prizes[kWheelSlotCount] = {coins(1), tool(1001), coins(2),   tool(1003), coins(5),
                                           gems,     coins(4),   tool(1002), coins(3),   chips};

    const std::vector<WantedProduct> fillers = getWantedProducts();
    size_t fillersUsed = 0;
    for (int slot = 0; slot < kWheelSlotCount; ++slot) {
        std::tie(m_items[slot], m_amounts[slot]) = prizes[slot];
        if (m_amounts[slot] < 1) {
            // A slot whose amount is below 1 gets 100 of a wanted product instead, the most wanted
            // first. The modulo starts the list over if it runs out.
            m_items[slot] = fillers[fillersUsed++ % fillers.size()].fid;
            m_amounts[slot] = kFillerAmount;
        }
    }
}

// A kind outside 1 to 5 is worth 1000 before the level factor. At level 100 the factor is about
// 2.585, so kind 1 gives 2500 * 2.585, about 6462, rounded to 6000.
int CWheelSystem::getRewardFarmCoins(int kind) const
{
    const int base = kind >= 1 && kind <= std::ssize(kCoinPrizes) ? kCoinPrizes[kind - 1] : kOtherCoinPrize;
    const double levelFactor = 1 + std::pow(CGameData::data()->getLevel(), kCoinLevelExponent) * kCoinLevelShare;
    const float coins = static_cast<float>(saturate<int>(base * levelFactor));
    return saturate<int>(double{std::round(coins / kCoinRounding)} * kCoinRounding);
}

int CWheelSystem::getRandomValue(int resType, int min, int max) const
{
    std::vector<int> weights;
    // The first weight belongs to `min` and has the highest rank, so the drawn index is simply
    // added to `min`. For gems the ranks run from 26 to 1, which makes 25 gems nearly six times as
    // likely as 50; for chips, 2 stacks are about 35 times as likely as 27.
    for (int rank = max - min + 1; rank >= 1; --rank) {
        const double weight = resType == kResTypeGems
                                  ? std::pow(rank, kGemWeightExponent)
                                  : std::pow(static_cast<float>(rank) * kChipWeightStep, kChipWeightExponent);
        // Scaled up because the weights are whole numbers: the rarest chip prize weighs only about
        // 0.22 before scaling.
        weights.push_back(saturate<int>(weight * kWeightScale));
    }
    return min + drawByWeight(weights).value_or(0);
}
