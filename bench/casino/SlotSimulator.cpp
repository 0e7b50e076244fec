/*
 * Plays spins on a slot machine without any display and tallies what they stake and win.
 * playPaidSpin() makes one paid spin, then plays free spins until none are left. Each goes through
 * spin(), which sets the reels, pays the lines with their cascades, and then looks for special
 * symbols or moves the meter. The free spins won there are kept in the machine, where
 * playPaidSpin() finds them.
 */
#include "bench/casino/SlotSimulator.h"

#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/SpinResult.h"
#include "core/CGameData.h"

namespace {
constexpr int kFreeSpinsPerAward = 10;
constexpr int kMeterSteps = 7;
} // namespace

// The refill rows get one entry per column, each starting just above the window: with three rows,
// 0 to 2 are in it and the first new symbol comes from row 3.
SlotSimulator::SlotSimulator(CSlotMachine& machine)
    : m_machine(machine),
      m_betType(CGameData::data()->betType),
      m_lineBet(CSlotGameConfig::config()->getOneLineBetWithType(m_betType)),
      m_refillRows(machine.getColNum(), machine.getRowNum())
{
}

void SlotSimulator::playPaidSpin()
{
    ++m_tally.paidSpins;
    m_tally.staked += int64_t{m_lineBet} * m_machine.getLineNum();
    m_tally.hits += spin(false) > 0;
    if (!m_machine.hasFreeSpin())
        return;

    m_machine.setBetType(m_betType, true);
    // A free spin may win more free spins, which this same loop plays too.
    while (m_machine.hasFreeSpin()) {
        m_machine.addFreeSpinNum(-1);
        m_tally.wonInFreeSpins += spin(true);
    }
    m_machine.resetFreeHeart();
    m_machine.setBetType(m_betType, false);
}

int64_t SlotSimulator::spin(bool free)
{
    m_machine.randomSetRowIconIndex();
    for (int column = 0; column < m_machine.getColNum(); ++column)
        m_machine.setToTargetWithCol(column);

    SlotWindow window = m_machine.getWindow();
    int64_t win = payLines(window, free);
    // On this machine the meter replaces hearts and free-spin symbols. It moves before the special
    // cells are added, so only line wins heat it, and free spins leave it alone.
    if (m_machine.getMachineType() == kMachineFireAndIce) {
        if (!free)
            moveMeter(win > 0);
        win += m_machine.calculateSpecialCellRewards(window);
    } else {
        checkFreeSymbols(window, free);
    }
    // Free spins and special cells count here but not in the line and cascade tallies, so those
    // two need not add up to this.
    m_tally.won += win;
    return win;
}

/// Leaves the window as it is after the last drop.
int64_t SlotSimulator::payLines(SlotWindow& window, bool free)
{
    int64_t win = 0;
    for (int drops = 1; drops <= kEndlessCascade; ++drops) {
        const std::vector<CLine> lines = findWinningLines(m_machine, window, free);
        const int64_t dropWin = getLinesWin(m_machine, lines, m_lineBet, free);
        win += dropWin;
        if (!free)
            (drops == 1 ? m_tally.wonOnLines : m_tally.wonInCascades) += dropWin;
        if (lines.empty() || m_machine.getMachineType() != kMachineCascading)
            break;

        // Lines may share a cell; clearing it twice does no harm, as all of them are already paid.
        for (const CLine& line : lines)
            for (int column = 0; column < line.runLength; ++column)
                window.set(m_machine.getLineRowIndexWihtType(line.index, column), column, kCellNone);
        refill(window);
        // Counts winning drops: 1 is a win that led to no other.
        m_tally.longestCascade = std::max(m_tally.longestCascade, drops);
    }
    return win;
}

void SlotSimulator::refill(SlotWindow& window)
{
    // Symbols drop towards row 0 in their order: A, none, B becomes A, B, new. Writing in place
    // works because the write row never gets ahead of the read row. The refill rows are not set
    // back, so they climb on from spin to spin.
    for (int column = 0; column < window.columns(); ++column) {
        int filled = 0;
        for (int row = 0; row < window.rows(); ++row)
            if (const int type = window.at(row, column); type != kCellNone)
                window.set(filled++, column, type);
        while (filled < window.rows())
            window.set(filled++, column, m_machine.getCellTypeWithCol(m_refillRows[column]++, column));
    }
}

void SlotSimulator::checkFreeSymbols(const SlotWindow& window, bool free)
{
    const SpecialWin special = findSpecialWin(window);
    // Added before the test below, so the heart that completes the set pays in the same spin.
    if (special.isHeart() && !free)
        m_machine.addFreeHeart(1);
    // Hearts are reset only after the free spins, so they must not be looked at during them, or
    // they could award again. Both reasons together still give one award.
    if (special.isFreeSpins() || (!free && m_machine.canUseFree()))
        m_machine.addFreeSpinNum(kFreeSpinsPerAward);
}

/// Wins heat the meter and losses cool it. Its hot end pays gems, which are not counted; its cold end, free spins.
void SlotSimulator::moveMeter(bool lineWon)
{
    const int position = m_machine.getSpinProgress() + (lineWon ? 1 : -1);
    if (position == -kMeterSteps)
        m_machine.addFreeSpinNum(kFreeSpinsPerAward);
    // Either end returns to 0: 6 and a win make 7, and 7 % 7 is 0. The remainder keeps its sign,
    // so -4 stays -4.
    m_machine.setSpinProgress(position % kMeterSteps);
}
