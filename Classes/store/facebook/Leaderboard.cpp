/*
 * Sorts the records by the score of the list's type and keeps the player's place as a rank from 1,
 * which fill finds by id and addScore moves up by swapping neighbours.
 */
#include "store/facebook/Leaderboard.h"

#include "core/ExchangeSort.h"
#include "engine/base/Text.h"

#include <algorithm>

void Leaderboard::fill(std::vector<FriendScoreRecord> records, std::string_view playerID)
{
    m_records = std::move(records);
    exchangeSortDescending(m_records, [this](const FriendScoreRecord& record) { return record.getScore(m_type); });
    const auto player = std::ranges::find(m_records, playerID, &FriendScoreRecord::id);
    if (player != m_records.end())
        m_rank = static_cast<int>(player - m_records.begin()) + 1;
}

bool Leaderboard::addScore(int amount)
{
    // The rank can be set without records and outlives clear, so it may point outside the list.
    if (m_rank < 1 || m_rank > std::ssize(m_records))
        return false;

    const int oldRank = m_rank;
    int place = m_rank - 1;
    // Adding as double keeps a large sum from overflowing before it is limited to int.
    const int score = engine::saturate<int>(static_cast<double>(m_records[place].getScore(m_type)) + amount);
    m_records[place].scores[m_type - kSortedByLevel] = score;
    for (; place > 0 && m_records[place - 1].getScore(m_type) < score; --place)
        std::swap(m_records[place - 1], m_records[place]);
    m_rank = place + 1;
    return m_rank < oldRank;
}
