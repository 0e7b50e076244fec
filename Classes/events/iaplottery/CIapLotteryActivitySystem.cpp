/*
 * Combines two config tables, read once at construction, with the player's save, which is attached
 * later through updateSavedDict. A present's row and its saved level together give what it pays,
 * and winnings wait in the save under one key per resource type. Adding to a value or raising a
 * level needs an attached save, does nothing without one, and ends by saving the game.
 */
#include "events/iaplottery/CIapLotteryActivitySystem.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/Immortal.h"
#include "events/Draws.h"
#include "events/EventTime.h"

#include <fmt/format.h>

using namespace engine;

// Fields run amount, bonus percent, dollars, tickets: the last pack is 30000000 chips, 200
// percent, 100 dollars, 5 tickets. Not const, as amounts and bonuses are replaced at run time.
std::array<IapLotteryPack, 3> Coins_Iap_Info{{{1500000, 50, 10, 1}, {12500000, 150, 50, 2}, {30000000, 200, 100, 5}}};

namespace {
constexpr std::string_view kStartDate = "2015-12-21 12:00:00";
constexpr std::string_view kEndDate = "2016-01-05 12:00:00";
constexpr int kMaxRewardLevel = 10;

IapLotteryPresent readPresent(const Record& row)
{
    return {.rewardIdx = row.getInt("rewardIdx"),
            .randomWeight = row.getInt("randomWeight"),
            .rewardResType = row.getInt("rewardResType"),
            .rewardResInitNum = row.getInt("rewardResInitNum"),
            .rewardResAddedNum = row.getInt("rewardResAddedNum"),
            .isPercentOfPack = row.getInt("rewardResCountType") == 1};
}

/// "type#amount|type#amount"
std::vector<Reward> parseRewards(std::string_view list)
{
    // Items with fewer than two fields are dropped and extra fields ignored: "1#500|7" gives one
    // reward, type 1 with amount 500.
    std::vector<Reward> rewards;
    for (const std::string& item : split(list, "|"))
        if (const std::vector<std::string> fields = split(item, "#"); fields.size() >= 2)
            rewards.push_back({parseInt(fields[0]), parseInt64(fields[1])});
    return rewards;
}

// The number is the row's position in m_presents, so reordering the table would hand saved levels
// to other presents.
std::string levelKey(int present) { return fmt::format("rewardLevel_{}", present); }

/// Null for what cannot wait in the save.
const char* pendingKey(int type)
{
    // These keys are part of the save format; renaming one would strand the amounts already
    // waiting under it.
    switch (type) {
    case kResTypeChips: return "rewardChips";
    case kResTypeGems: return "rewardGems";
    case kResTypeFarmCoins: return "rewardCoins";
    case kResTypeGameTicket: return "rewardIapLotteryTicket";
    default: return nullptr;
    }
}

template <class T>
bool hasIndex(const std::vector<T>& list, int index)
{
    // std::ssize is signed, so a negative index is compared as such and rejected.
    return index >= 0 && index < std::ssize(list);
}
} // namespace

CIapLotteryActivitySystem* CIapLotteryActivitySystem::config() { return &immortal<CIapLotteryActivitySystem>(); }

CIapLotteryActivitySystem::CIapLotteryActivitySystem()
{
    for (const Record& row : CGameConfig::parserArrayWithCSVFile("iaplottery_activity"))
        m_presents.push_back(readPresent(row));
    // Both lists grow together, so one index finds the odds and the rewards of the same ladder
    // row.
    for (const Record& row : CGameConfig::parserArrayWithCSVFile("iaplottery_activity_game")) {
        m_ladderOdds.push_back(row.getInt("rewardOdds"));
        m_ladderRewards.push_back(parseRewards(row.getString("rewardResInfo")));
    }
}

void CIapLotteryActivitySystem::updateSavedDict(Record save)
{
    setSavedDict(std::move(save));
    // A missing "isInit" reads as 0, so progress is reset once per save and kept on later loads.
    if (getValueWithPropertyName("isInit") == 0) {
        setValueWithPropertyName(1, "isInit");
        setValueWithPropertyName(0, "completedProgress");
    }
}

bool CIapLotteryActivitySystem::activityIsOpened() const
{
    // The start moment counts as open; at the end moment the remaining time is 0, which counts as
    // closed.
    return CGameData::data()->getLevel() > 0 && event_time::now() >= GameUtils::strDateToLongTime(kStartDate) &&
           getActivityEndRemainTime() > 0;
}

int64_t CIapLotteryActivitySystem::getActivityEndRemainTime() const
{
    return GameUtils::strDateToLongTime(kEndDate) - event_time::now();
}

int64_t CIapLotteryActivitySystem::getValueWithPropertyName(std::string_view key) const
{
    // 0 is a real index, so with a save attached a missing index reads as -1.
    const bool isIndex = key == "rewardIdx" || key == "lastIapIdx";
    return m_save.getInt64(key, m_save && isIndex ? -1 : 0);
}

void CIapLotteryActivitySystem::addValueWithPropertyName(int64_t delta, std::string_view key)
{
    if (!m_save)
        return;
    // Seeds a missing key with the reader's default, so adding 1 to an absent "rewardIdx" gives 0,
    // not 1.
    m_save.setDefault(key, getValueWithPropertyName(key));
    m_save.addInt(key, delta);
    if (m_save.getInt64(key) < 0)
        m_save.setInt(key, 0);
    CGameData::saveGameData();
}

std::optional<IapLotteryPresent> CIapLotteryActivitySystem::getRewardDict(int present) const
{
    return hasIndex(m_presents, present) ? std::optional(m_presents[present]) : std::nullopt;
}

std::optional<IapLotteryPresent> CIapLotteryActivitySystem::getRandomReward() const
{
    std::vector<int> weights;
    weights.reserve(m_presents.size());
    for (const IapLotteryPresent& present : m_presents)
        weights.push_back(present.randomWeight);
    // Weights were pushed in row order, so the drawn position is also the present's index.
    const std::optional<int> drawn = drawByWeight(weights);
    return drawn ? getRewardDict(*drawn) : std::nullopt;
}

int CIapLotteryActivitySystem::getRewardLevel(int present) const
{
    // Clamped on reading too: a saved 12 counts as 10.
    return std::clamp(m_save.getInt(levelKey(present)), 0, kMaxRewardLevel);
}

void CIapLotteryActivitySystem::setRewardLevel(int present, int level)
{
    if (!m_save)
        return;
    setValueWithPropertyName(std::min(level, kMaxRewardLevel), levelKey(present));
    CGameData::saveGameData();
}

int64_t CIapLotteryActivitySystem::getRewardResNum(int present) const
{
    const std::optional<IapLotteryPresent> row = getRewardDict(present);
    // Widened before multiplying to avoid int overflow. Starting at 500 with 100 per level, level
    // 3 gives 800.
    return row ? row->rewardResInitNum + int64_t{row->rewardResAddedNum} * getRewardLevel(present) : 0;
}

int64_t CIapLotteryActivitySystem::getRewardResActualNum(int present, int64_t packAmount) const
{
    const std::optional<IapLotteryPresent> row = getRewardDict(present);
    const int64_t amount = getRewardResNum(present);
    if (!row || !row->isPercentOfPack)
        return amount;
    // The amount is a percentage here: 10 for a pack of 1500000 chips pays 150000.
    return saturate<int64_t>(static_cast<float>(packAmount) * (static_cast<float>(amount) / 100));
}

int64_t CIapLotteryActivitySystem::getRewardRes(int type) const
{
    const char* key = pendingKey(type);
    return key ? getValueWithPropertyName(key) : 0;
}

void CIapLotteryActivitySystem::addRewardRes(int type, int64_t amount)
{
    // A type without a key is not recorded, and nothing is saved.
    if (const char* key = pendingKey(type))
        addValueWithPropertyName(amount, key);
}

std::vector<Reward> CIapLotteryActivitySystem::getGameRewardArray(int row) const
{
    return hasIndex(m_ladderRewards, row) ? m_ladderRewards[row] : std::vector<Reward>();
}

bool CIapLotteryActivitySystem::drawGameReward(int row) const
{
    // Odds of 30 win on a draw of 30 and lose on 31. An unknown row loses without drawing.
    return hasIndex(m_ladderOdds, row) && m_ladderOdds[row] >= GameUtils::getRandValue(1, 100);
}
