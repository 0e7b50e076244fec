#pragma once

#include "store/facebook/FriendScoreRecord.h"

/// The player and the friends, best first by one of their scores, and the player's rank among them.
class Leaderboard {
public:
    explicit Leaderboard(ESortedType type) : m_type(type) {}

    void fill(std::vector<FriendScoreRecord> records, std::string_view playerID);

    /// The rank stays.
    void clear() { m_records.clear(); }

    const std::vector<FriendScoreRecord>& getRecords() const { return m_records; }

    /// From 1.
    int getRank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }

    /// Adds to the player's score, and answers whether that overtook somebody. A tie does not.
    bool addScore(int amount);

private:
    ESortedType m_type;
    std::vector<FriendScoreRecord> m_records;
    int m_rank = 1;
};
