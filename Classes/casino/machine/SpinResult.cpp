/*
 * Turns a window of symbols into what it earns. readLine follows one line of the machine from the
 * first reel and settles which symbol it counts for, findWinningLines keeps the lines long enough
 * to pay, and getLinesWin and hasFiveOfAKind work on that list. Special symbols and diamonds are
 * read from whole columns or the whole window, apart from the lines. No state is kept here between
 * calls.
 */
#include "casino/machine/SpinResult.h"

#include "casino/machine/CSlotMachine.h"
#include "core/CGameData.h"

namespace {
bool isDiamond(int type) { return type >= kCellSpecial1 && type <= kCellSpecial3; }

/// The best run on a line, which may be too short to pay.
CLine readLine(const CSlotMachine& machine, const SlotWindow& window, int index, bool free)
{
    // Starting as a wild lets the first other symbol name the run: wild, wild, 3, 3, 5 reads as
    // four of symbol 3 with two leading wilds.
    CLine run{index, 0, kCellWild};
    int leadingWilds = 0;
    for (int column = 0; column < machine.getColNum(); ++column) {
        const int type = window.at(machine.getLineRowIndexWihtType(index, column), column);
        if (run.cellType == kCellWild)
            run.cellType = type;
        else if (type != run.cellType && type != kCellWild)
            break;
        ++run.runLength;
        if (run.cellType == kCellWild)
            ++leadingWilds;
    }

    const CLine wilds{index, leadingWilds, kCellWild};
    const auto pay = [&](const CLine& line) {
        return machine.getRewarWithCellType(line.cellType, line.runLength, free);
    };
    // The wilds compete only when there are enough of them to pay on their own, and a tie goes to
    // them.
    return leadingWilds >= machine.getRwardCellNumWithType(kCellWild) && pay(wilds) >= pay(run) ? wilds : run;
}
} // namespace

std::vector<CLine> findWinningLines(const CSlotMachine& machine, const SlotWindow& window, bool free)
{
    std::vector<CLine> lines;
    for (int index = 0; index < machine.getLineNum(); ++index) {
        const CLine line = readLine(machine, window, index, free);
        const int shortestRun = machine.getRwardCellNumWithType(line.cellType);
        // A shortest run of 0 means that lines do not pay for the symbol, however long the run.
        if (shortestRun > 0 && line.runLength >= shortestRun)
            lines.push_back(line);
    }
    return lines;
}

int64_t getLinesWin(const CSlotMachine& machine, const std::vector<CLine>& lines, int lineBet, bool free)
{
    int64_t win = 0;
    for (const CLine& line : lines)
        win += CGameData::data()->getBetRewardNum(&machine, lineBet, line.cellType, line.runLength, free);
    return win;
}

bool hasFiveOfAKind(const CSlotMachine& machine, const std::vector<CLine>& lines)
{
    return std::ranges::any_of(
        lines, [&](const CLine& line) { return line.runLength >= machine.getColNum() && !isDiamond(line.cellType); });
}

SpecialWin findSpecialWin(const SlotWindow& window)
{
    const auto hasBonus = [&](int column) { return window.columnHas(column, kCellBonus); };
    // The order of the list decides when the prize column holds several: tool before free, free
    // before game.
    if (std::ranges::all_of(SpecialWin::kBonusColumns, hasBonus))
        for (const int prize : {kCellTool, kCellFree, kCellGame})
            if (window.columnHas(SpecialWin::kPrizeColumn, prize))
                return {prize, true};
    return {window.columnHas(SpecialWin::kPrizeColumn, kCellFree) ? kCellFree : kCellNone, false};
}

tBigWinType getBigWinType(int64_t win, int64_t totalBet)
{
    // In total bets, from the largest.
    constexpr std::pair<int64_t, tBigWinType> kThresholds[] = {{20, kBigWinMega}, {10, kBigWinHuge}, {5, kBigWinBig}};

    // Whole division drops the rest: a win of 199 on a bet of 10 counts as 19 and stays
    // kBigWinHuge.
    const int64_t ratio = totalBet > 0 ? win / totalBet : 0;
    for (const auto& [least, type] : kThresholds)
        if (ratio >= least)
            return type;
    return kBigWinNone;
}

int countDiamondPoints(const SlotWindow& window)
{
    int points = 0;
    for (const int type : window.cells())
        if (isDiamond(type))
            points += type - kCellSpecial1 + 1;
    return points;
}
