// The part of CFBSystem that rewards having friends and sharing stories.

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/GameConfig.h"
#include "engine/base/Clock.h"
#include "store/facebook/CFBSystem.h"

#include <algorithm>

namespace {
// The zeros stand for no bonus at all, which friendBonus hands out for an index outside the table.
struct FriendBonus {
    int friends = 0;
    int amount = 0;
    int kind = 0;
};

// The number of friends rises from entry to entry, so the bonuses that are reached always form the
// start of the table. The save holds an index into it, so another order would change which bonuses
// count as collected.
constexpr FriendBonus kFriendBonuses[CFBSystem::kFriendBonusCount] = {
    {2, 200000, kHostResourceChips}, {5, 500000, kHostResourceChips}, {10, 30, kHostResourceGems},
    {30, 100, kHostResourceGems},    {50, 200, kHostResourceGems},
};

/// Nobody has this many friends.
constexpr int kFriendCountCeiling = 9999;
constexpr int kNoBonusCollected = -1;

constexpr int kShareBonusChips = 10000;
constexpr int kShareBonusesPerDay = 5;

// Takes any index, kNoBonusCollected included, and answers zeros outside the table.
FriendBonus friendBonus(int index)
{
    return index >= 0 && index < CFBSystem::kFriendBonusCount ? kFriendBonuses[index] : FriendBonus();
}
} // namespace

int CFBSystem::completeFriendBouns() const
{
    const int friends = getFriendsCount(kSortedAllFriends);
    // A count this high is taken as no count at all, and reaches no bonus instead of all of them.
    if (friends >= kFriendCountCeiling)
        return 0;
    const auto isReached = [friends](const FriendBonus& bonus) { return friends >= bonus.friends; };
    // With 12 friends the entries for 2, 5 and 10 are reached, which makes 3.
    return static_cast<int>(std::ranges::count_if(kFriendBonuses, isReached));
}

int CFBSystem::getFriendNum_FriendBouns(int index) { return friendBonus(index).friends; }

int CFBSystem::getMoneyNum_FriendBouns(int index) { return friendBonus(index).amount; }

int CFBSystem::getMoneyType_FriendBouns(int index) { return friendBonus(index).kind; }

int CFBSystem::getCompleteBounsIndex() const
{
    // A save without the entry gives -1, and a number outside the table is pulled to its nearest
    // end.
    const int index = m_friendBonusSave.getInt("completedBounsLevel", kNoBonusCollected);
    return std::clamp(index, kNoBonusCollected, kFriendBonusCount - 1);
}

void CFBSystem::modifyCompleteBounsIndex(int index)
{
    m_friendBonusSave.setInt("completedBounsLevel", index);
    CGameData::saveGameData();
}

bool CFBSystem::checkIsCompletedAllBouns() const { return getCompleteBounsIndex() == kFriendBonusCount - 1; }

int CFBSystem::getShareValueByProperty(std::string_view key) const { return m_shareSave.getInt(key); }

void CFBSystem::modifyShareProperty(std::string_view key, int64_t value) { m_shareSave.setInt(key, value); }

// Starts the day's count afresh when the local day has changed, and still answers true then. The
// answer is false only when the clock stands before the saved time.
bool CFBSystem::checkIsSameDay(int64_t savedTime, int64_t now)
{
    const bool wasSetBack = savedTime > now;
    if (wasSetBack || !engine::clock::isSameLocalDay(savedTime, now)) {
        modifyShareProperty("lastShareDay", now);
        // A clock that was set back uses up the day's bonuses at once. The count returns to 0 on
        // the next local day.
        modifyShareProperty("shareNum", wasSetBack ? kShareBonusesPerDay : 0);
    }
    return !wasSetBack;
}

bool CFBSystem::checkHasShareBouns()
{
    // The day has to be checked first, because that may reset the count which the right side
    // reads.
    const bool hasBonus = checkIsSameDay(getShareValueByProperty("lastShareDay"), CGameConfig::getCurrentTime()) &&
                          getShareValueByProperty("shareNum") < kShareBonusesPerDay;
    CGameData::saveGameData();
    return hasBonus;
}

int CFBSystem::publishFeedSuccess()
{
    int chips = 0;
    if (checkHasShareBouns()) {
        modifyShareProperty("shareNum", getShareValueByProperty("shareNum") + 1);
        chips = kShareBonusChips;
    }
    CGameData::data()->addCoins(chips);
    CGameConfig::updateCoins(true);
    CGameData::saveGameData();
    return chips;
}
