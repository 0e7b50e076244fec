#pragma once

#include "core/Record.h"

#include <array>

/// The lists of friends. Those from `kSortedByNormalOrder` on are leaderboards.
enum ESortedType : int {
    kSortedNone = 0,
    kSortedAllFriends = 1,
    kSortedByLevel = 2,
    kSortedByNormalOrder = 3,
    kSortedByTimeLimitedOrder = 4,
    kSortedByNewTimeLimitedOrder = 5,
    kSortedByAdvancedTimeLimitedOrder = 6,
};

/// A friend, or the player, with the values that the lists are sorted by.
struct FriendScoreRecord {
    static constexpr std::array kSortedTypes = {kSortedByLevel, kSortedByNormalOrder, kSortedByTimeLimitedOrder,
                                                kSortedByNewTimeLimitedOrder, kSortedByAdvancedTimeLimitedOrder};

    static bool isSorted(ESortedType type) { return type >= kSortedTypes.front() && type <= kSortedTypes.back(); }

    /// Reads "Level" and the four order scores.
    void readScores(const Record& record);

    /// The level or order score of a sorted list; 0 for any other type.
    int getScore(ESortedType type) const { return isSorted(type) ? scores[type - kSortedByLevel] : 0; }
    int getLevel() const { return getScore(kSortedByLevel); }

    std::string id;
    std::string name;
    std::array<int, kSortedTypes.size()> scores{}; ///< In the order of `kSortedTypes`.
};
