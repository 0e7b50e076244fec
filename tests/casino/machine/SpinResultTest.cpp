/*
 * Checks how a window of stopped cells turns into prizes. findWinningLines names the lines and
 * getLinesWin prices them, while separate calls judge diamonds, big wins and bonus symbols. The
 * machines run on built-in data, at times cut to one row so that a case is just five cells. Boost
 * and bet type sit in the shared CGameData, so the tests set them before they ask for a price.
 */
#include "casino/machine/SpinResult.h"

#include "casino/machine/CSlotMachine.h"
#include "core/CGameData.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

using namespace testing;

namespace {

constexpr int W = kCellWild;
constexpr int B = kCellBonus;

/// Rows from the bottom.
SlotWindow windowOf(const std::vector<std::vector<int>>& rows)
{
    // Every row must hold five cells, since the loops read rows[row][column] unchecked.
    SlotWindow window(static_cast<int>(rows.size()), 5);
    for (int row = 0; row < window.rows(); ++row)
        for (int column = 0; column < window.columns(); ++column)
            window.set(row, column, rows[row][column]);
    return window;
}

class SpinResult : public GameTest {
protected:
    SpinResult() { startRules(); }

    /// The built-in strips and pays, behind a window of one row.
    static Record oneLine() { return recordOf(R"({"RowNum": "1", "LineData": "0,0,0,0,0"})"); }
};

/// What a line pays on average, in line bets, over every way in which the reels from `column` on can stop.
double meanPay(const CSlotMachine& machine, bool free, SlotWindow& window, int column = 0)
{
    if (column == window.columns())
        return static_cast<double>(getLinesWin(machine, findWinningLines(machine, window, free), 1, free));

    const CPayoutGear& strips = machine.getCurrentPayoutGear();
    // Stops with the same cell are counted together, so a reel branches once per type and not once
    // per stop. A type on 3 of 30 stops adds 3 times its mean before the division by 30. The call
    // to at() throws for a type past kCellProduct.
    std::array<int, kCellProduct + 1> counts{};
    for (int index = 0; index < strips.getNumWithCol(column); ++index)
        ++counts.at(strips.getTypeWithCol(column, index));

    double sum = 0;
    for (int type = 0; type < std::ssize(counts); ++type) {
        window.set(0, column, type);
        if (counts[type] > 0)
            sum += counts[type] * meanPay(machine, free, window, column + 1);
    }
    return sum / strips.getNumWithCol(column);
}

TEST_F(SpinResult, ALineIsReadFromTheFirstReelWithWildsStandingIn)
{
    const CSlotMachine machine(2, oneLine());
    // An expected line is its index, its length and its symbol. The run must start on the first
    // reel, so 2,1,1,1,1 wins nothing. Wilds do not stand in for a bonus: W,W,B,B,B has a run of
    // only two, while three wilds before two bonuses pay as wilds.
    const std::pair<std::vector<int>, std::vector<CLine>> cases[] = {
        {{1, 1, 2, 1, 1}, {}},          {{2, 1, 1, 1, 1}, {}},          {{W, W, 3, 3, 5}, {{0, 4, 3}}},
        {{4, W, W, W, 4}, {{0, 5, 4}}}, {{W, W, W, 5, 7}, {{0, 4, 5}}}, // 60 beats the wilds' 40
        {{W, W, W, 1, 7}, {{0, 3, W}}},                                 // 30 does not
        {{W, W, W, W, W}, {{0, 5, W}}}, {{W, W, W, B, B}, {{0, 3, W}}}, {{W, W, B, B, B}, {}},
        {{B, W, W, W, W}, {}},
    };
    for (const auto& [cells, lines] : cases)
        EXPECT_EQ(findWinningLines(machine, windowOf({cells}), false), lines) << PrintToString(cells);
}

TEST_F(SpinResult, TheTutorialsFirstSpinPaysItsLinesWithTheBoost)
{
    const CSlotMachine machine(1, recordOf(R"({"LineNum": "3"})"));
    SlotWindow window(3, 5);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            window.set(row, column, machine.getGameGuideCellType(kGuideCellsBigWin, row, column));

    const std::vector<CLine> lines = findWinningLines(machine, window, false);
    EXPECT_THAT(lines, ElementsAre(CLine{0, 5, 2}, CLine{2, 5, 8}));
    EXPECT_TRUE(hasFiveOfAKind(machine, lines));
    // Four of a kind do not count, nor do five of kCellSpecial1.
    EXPECT_FALSE(hasFiveOfAKind(machine, {{0, 4, 2}, {1, 5, kCellSpecial1}}));

    CGameData::data()->boostType = 5;
    // Lines of 60 and 600, times a bet of 1,000,000 and a boost of 5, make 3,300,000,000, which
    // needs 64 bits.
    EXPECT_EQ(getLinesWin(machine, lines, 1000000, false), (60 + 600) * 5000000LL);
}

TEST_F(SpinResult, TheBuiltInStripsReturnTheirKnownShare)
{
    CSlotMachine machine(2, oneLine());
    SlotWindow window(1, 5);
    for (const auto& [free, percent] : {std::pair{false, 84.22}, {true, 208.12}}) {
        // meanPay reads the machine's current strips, so bet type and mode must be set first.
        machine.setBetType(0, free);
        EXPECT_NEAR(100 * meanPay(machine, free, window), percent, 0.005);
    }
}

TEST_F(SpinResult, DiamondsPayFromFourPointsToFifteen)
{
    const CSlotMachine machine(2, oneLine());
    CGameData::data()->betType = 0;
    std::array<int, 12> histogram{};
    const auto pay = [&](std::vector<int> cells) {
        // The second row repeats the first cell on the last reel, so a case can have diamonds in
        // both rows. The histogram adds up over the calls.
        return machine.calculateSpecialCellRewards(windowOf({cells, {1, 1, 1, 1, cells[0]}}), histogram);
    };
    // Cells 15, 16 and 17 are worth 1, 2 and 3 points. 15 and 16 make 3, too few; 15 and 17 make
    // 4, the least that pays.
    EXPECT_EQ(pay({1, 15, 16, 1, 1}), 0);
    EXPECT_EQ(pay({1, 15, 17, 1, 1}), 2 * 100);
    EXPECT_EQ(pay({17, 17, 17, 17, 1}), 5000 * 100);
    // Four 17s, the 15 and the 17 of the second row make 16 points, past the table, so nothing is
    // paid or counted.
    EXPECT_EQ(pay({17, 17, 17, 17, 15}), 0);
    // Slot 0 stands for 4 points and slot 11 for 15.
    EXPECT_THAT(histogram, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
}

TEST(BigWins, GoByWholeTotalBetsAndNeedABet)
{
    // Only whole bets count: 19999 on 1000 is 19 and still huge, 20000 is 20 and mega. A total bet
    // of 0 gives no class, whatever the win.
    const std::tuple<int64_t, int64_t, tBigWinType> cases[] = {
        {4999, 1000, kBigWinNone},  {5000, 1000, kBigWinBig},   {19999, 1000, kBigWinHuge},
        {20000, 1000, kBigWinMega}, {840, 0, kBigWinNone},      {int64_t{1} << 40, 3000, kBigWinMega},
        {0, 0, kBigWinNone},        {-6000, 1000, kBigWinNone},
    };
    for (const auto& [win, totalBet, type] : cases)
        EXPECT_EQ(getBigWinType(win, totalBet), type) << win << " on " << totalBet;
}

TEST(SpecialWins, TwoBonusSymbolsLeadToTheBestPrizeOfTheFourthReel)
{
    // The bonuses must lie on the second and third reels, but may be in different rows. With the
    // third reel's bonus alone the prize is still named, with the flag false.
    const std::pair<std::vector<std::vector<int>>, SpecialWin> cases[] = {
        {{{1, B, 1, kCellFree, 1}, {1, 1, B, kCellTool, 1}}, {kCellTool, true}},
        {{{1, B, B, kCellGame, 1}, {1, 1, 1, kCellFree, 1}}, {kCellFree, true}},
        {{{1, B, B, kCellGame, 1}}, {kCellGame, true}},
        {{{1, B, B, 1, kCellGame}}, {}},
        {{{B, B, 1, kCellTool, 1}}, {}},
        {{{1, 1, B, kCellFree, 1}}, {kCellFree, false}},
    };
    for (const auto& [rows, win] : cases)
        EXPECT_EQ(findSpecialWin(windowOf(rows)), win) << PrintToString(rows);
}

} // namespace
