#pragma once

#include "casino/machine/CSlotMachine.h"

/// Plays the current machine at the player's bet as the slot screens do, without the show, and keeps count. Bonus
/// games, tools and products are left out.
class SlotSimulator {
public:
    /// A cascade that gets this far is taken to be endless, and is cut off.
    static constexpr int kEndlessCascade = 1000;

    struct Tally {
        int64_t paidSpins = 0;
        int64_t hits = 0; ///< Paid spins that won chips.
        int64_t staked = 0;
        int64_t won = 0;
        int64_t wonOnLines = 0;    ///< By the first drop of a paid spin.
        int64_t wonInCascades = 0; ///< By the further drops of a paid spin.
        int64_t wonInFreeSpins = 0;
        int longestCascade = 0;
    };

    explicit SlotSimulator(CSlotMachine& machine);

    /// With all the free spins that it leads to.
    void playPaidSpin();

    const Tally& tally() const { return m_tally; }

private:
    int64_t spin(bool free);
    int64_t payLines(SlotWindow& window, bool free);
    void refill(SlotWindow& window);
    void checkFreeSymbols(const SlotWindow& window, bool free);
    void moveMeter(bool lineWon);

    CSlotMachine& m_machine;
    int m_betType;
    int m_lineBet;
    std::vector<int> m_refillRows; ///< By column, the row above the window from which the next new symbol comes.
    Tally m_tally;
};
