#pragma once

#include "core/Record.h"

/// The record of the player's spins that decides when the ghost appears: after many spins without it, after a run of
/// bad luck, or when chips run low.
struct GhostCounters {
    static GhostCounters read(const Record& saved);
    Record write() const;

    void countSpin(int win, int totalBet);

    /// Tests a row's conditions, "S#C:F#M:K": S spins since the last appearance; C spins that together won no more than
    /// F bets; fewer than M chips, K times a day. The counters of the condition that is met start over.
    bool takeAppearance(std::string_view conditions, int totalBet, int64_t chips);

    int notShowSpinNum = 0;
    int notShowTotalBet = 0;
    int continuousSpinNum = 0;
    int continuousTotalBet = 0;
    int continuousWinNum = 0;
    int64_t lastShowDay = 0; ///< A moment of the day to which `showNum` belongs.
    int showNum = 0;         ///< Appearances for low chips.
};
