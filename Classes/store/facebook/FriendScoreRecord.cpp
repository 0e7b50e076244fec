/*
 * Fills the scores by position, level first, so the order of this list must not change.
 */
#include "store/facebook/FriendScoreRecord.h"

void FriendScoreRecord::readScores(const Record& record)
{
    scores = {record.getInt("Level"), record.getInt("normalOrderScore"), record.getInt("timeLimitedOrderScore"),
              record.getInt("newTimeLimitedOrderScore"), record.getInt("advancedTimeLimitedOrderScore")};
}
