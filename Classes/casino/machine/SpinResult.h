#pragma once

#include "casino/machine/SlotCells.h"

#include <cstdint>

class CSlotMachine;

// How a window of symbols is read. Both slot screens and the simulations go by these rules.

/// A winning line: a run of one symbol, or of wilds in its place, from the first reel on.
struct CLine {
    int index = 0; ///< Among the machine's lines.
    int runLength = 0;
    int cellType = kCellNone;

    bool operator==(const CLine&) const = default;
};

/// In the order of the machine's lines. Leading wilds count as themselves where that pays at least as much.
std::vector<CLine> findWinningLines(const CSlotMachine& machine, const SlotWindow& window, bool free);

/// In chips, with the player's boost.
int64_t getLinesWin(const CSlotMachine& machine, const std::vector<CLine>& lines, int lineBet, bool free);

/// Whether a line runs across all reels. Diamonds have a celebration of their own and do not count.
bool hasFiveOfAKind(const CSlotMachine& machine, const std::vector<CLine>& lines);

/// What the special symbols of the second to fourth reel give.
struct SpecialWin {
    static constexpr int kBonusColumns[] = {1, 2};
    static constexpr int kPrizeColumn = 3;

    /// `kCellTool`, `kCellFree`, `kCellGame` or `kCellNone`.
    int cellType = kCellNone;

    /// Whether two bonus symbols lead up to it. A free symbol without them is a heart.
    bool withBonus = false;

    bool isHeart() const { return cellType == kCellFree && !withBonus; }
    bool isFreeSpins() const { return cellType == kCellFree && withBonus; }
    bool operator==(const SpecialWin&) const = default;
};

SpecialWin findSpecialWin(const SlotWindow& window);

/// The celebration that a win earns by its size: `kBigWinMega` from 20 total bets, `kBigWinHuge` from 10 and
/// `kBigWinBig` from 5, whole total bets counted. Nothing is staked on a machine without bets, so no win is big there.
enum tBigWinType : int { kBigWinNone = 0, kBigWinBig = 1, kBigWinMega = 2, kBigWinHuge = 3 };
tBigWinType getBigWinType(int64_t win, int64_t totalBet);

int countDiamondPoints(const SlotWindow& window);
