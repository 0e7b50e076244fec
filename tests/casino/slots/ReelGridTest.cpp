/*
 * Checks the reel tables, the line layer and the particle effect by stepping them frame by frame
 * on a scene. The fixture builds a table and makes a recording delegate its owner; the table asks
 * that delegate for velocities, durations and symbols, and the delegate logs the requests and the
 * time of each column's first result. The tests compare the log and the resting cells with values
 * worked out from the delegate's own symbol formula. The delegate's clock moves only in run(), so
 * frames stepped in another way are missing from the recorded times.
 */
#include "casino/effects/CSceneEffectShuYe.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/slots/CLineLayer.h"
#include "casino/slots/SpinDropTable.h"
#include "core/CGameData.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

#include <cmath>

using namespace engine;
using testing::ElementsAre;
using testing::Ge;

namespace {

constexpr int kRows = 3;
constexpr int kColumns = 5;
constexpr Size kFrame{860, 590};

/// The ordinary screen's timing, and a result in which row r of column c shows symbol 1 + (r + c) % 8.
class RecordingOwner : public SpinTableDelegate {
public:
    static int resultType(int row, int column) { return 1 + (row + column) % 8; }

    float spinVelocity(int) override { return 6; }
    float spinVelocityShowResult(int) override { return 4; }
    float spinDuration(int column) override { return 1 + 0.5f * column; }
    int getCellType(SpinTable*, int /*row*/, int /*column*/) override { return refillType; }
    SpinTableCell* getCell(SpinTable*, int row, int column) override
    {
        // A negative row is clamped to 0, because -1 % 8 is -1 in C++ and would give type 0 in
        // column 0, below the range 1 to 8 of the formula.
        return SpinTableCell::createWithCellType(resultType(std::max(row, 0), column));
    }

    void cellWillSpinInTable(SpinTable*, SpinTableCell* cell, int index, int column) override
    {
        // Only positive indexes are kept. The test expects a single one per column, kRows, for the
        // cell that follows result rows 0 to 2.
        if (index > 0)
            afterResult[column].push_back(index);
        cell->setCellType(kCellBonus);
    }
    void cellWillSpinInTableAndShowResult(SpinTable*, SpinTableCell* cell, int index, int column) override
    {
        // The check has to come before the push: an empty list is what marks the column's first
        // result cell.
        if (results[column].empty())
            firstResultAt[column] = elapsed;
        results[column].push_back(index);
        cell->setCellType(resultType(index, column));
    }
    void columnSpinOver(SpinTable*, int column) override { stops.push_back(column); }
    void spinOverShowResult(SpinTable*) override { ++shown; }

    float elapsed = 0;
    int refillType = kCellWild;
    std::map<int, std::vector<int>> results;
    std::map<int, std::vector<int>> afterResult;
    std::map<int, float> firstResultAt;
    std::vector<int> stops;
    int shown = 0;
};

class ReelGrid : public PlayTest {
protected:
    ReelGrid()
    {
        startRules();
        CGameData::data()->setSlotMachineWithFID(1);
    }

    template <class Table>
    Table* addTable()
    {
        Table* table = Table::create(kFrame, kFrame, kRows, kColumns, 1);
        table->setDelegate(&m_owner);
        addToScene()->addChild(table);
        step();
        return table;
    }

    void run(double seconds)
    {
        // The clock advances before the step, so a callback within a frame sees the time at that
        // frame's end. Rounding gives a whole number of frames: 5.5 seconds are 330.
        for (long frame = 0, frames = std::lround(seconds * 60); frame < frames; ++frame) {
            m_owner.elapsed += 1.0f / 60;
            step();
        }
    }

    RecordingOwner m_owner;
};

TEST_F(ReelGrid, ColumnsStopInTurnOnExactlyTheirResult)
{
    SpinTable* table = addTable<SpinTable>();
    table->spin();
    // The last column turns for 1 + 0.5 * 4 = 3 seconds, which leaves 2 seconds for it to settle.
    run(5);

    EXPECT_THAT(m_owner.stops, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(m_owner.shown, 1);
    for (int column = 0; column < kColumns; ++column) {
        EXPECT_THAT(m_owner.results[column], ElementsAre(0, 1, 2)) << column;
        EXPECT_THAT(m_owner.afterResult[column], ElementsAre(kRows)) << column;
        // A column begins to stop in the first frame at or after its duration.
        EXPECT_THAT(m_owner.firstResultAt[column], Ge(1 + 0.5f * column)) << column;
        EXPECT_LT(m_owner.firstResultAt[column], 1.35f + 0.5f * column) << column;
    }
    const SlotWindow window = table->getWindow();
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            // Window row r is table cell r + 1, since cell 0 lies below the window. Note the
            // argument order: positionAt() takes the column first, tableCellAt() the row.
            EXPECT_EQ(window.at(row, column), RecordingOwner::resultType(row, column));
            EXPECT_EQ(table->tableCellAt(row + 1, column)->getPosition(), table->positionAt(column, row));
        }
}

TEST_F(ReelGrid, FindsTheLowestVisibleCellOfAType)
{
    SpinTable* table = addTable<SpinTable>();
    // Cells 0 and 4 lie just outside the three visible ones, so the 7 placed in them must not be
    // found.
    table->tableCellAt(0, 0)->setCellType(7);
    table->tableCellAt(kRows + 1, 0)->setCellType(7);
    // From the bottom up the visible cells become 2, 5, 5. The search for 5 therefore returns cell
    // 2, and the check of the whole column fails until cell 1 is a 5 too.
    for (int index = 1; index <= kRows; ++index)
        table->tableCellAt(index, 0)->setCellType(index == 1 ? 2 : 5);

    EXPECT_EQ(table->checkColumnHasWithType(5, 0), table->tableCellAt(2, 0));
    EXPECT_EQ(table->checkColumnHasWithType(7, 0), nullptr);
    EXPECT_FALSE(table->checkColumnWithType(5, 0));
    table->tableCellAt(1, 0)->setCellType(5);
    EXPECT_TRUE(table->checkColumnWithType(5, 0));
}

TEST_F(ReelGrid, BurstCellsAreRefilledFromAboveOnceEach)
{
    SpinDropTable* table = addTable<SpinDropTable>();
    for (int row = 0; row < kRows; ++row)
        table->tableCellAt(row + 1, 0)->setCellType(row + 1);
    table->tableCellAt(1, 0)->setMark(SpinTableCell::kMarkBurst);
    table->tableCellAt(3, 0)->setMark(SpinTableCell::kMarkBurst);
    // Marked by two winning lines: still one cell to replace.
    table->tableCellAt(3, 0)->setMark(SpinTableCell::kMarkBurst);
    table->dropSpin();
    run(3);

    EXPECT_EQ(m_owner.shown, 1);
    // The refill row counts up from kRows, one for each replaced cell: 3 + 2 = 5. Counting the
    // double mark twice would give 6, and column 1, where nothing burst, stays at 3.
    EXPECT_EQ(table->getRefillRow(0), kRows + 2);
    EXPECT_EQ(table->getRefillRow(1), kRows);
    const std::vector<std::pair<int, int>> column0 = {
        {table->tableCellAt(1, 0)->getCellType(), table->tableCellAt(1, 0)->getMark()},
        {table->tableCellAt(2, 0)->getCellType(), table->tableCellAt(2, 0)->getMark()},
        {table->tableCellAt(3, 0)->getCellType(), table->tableCellAt(3, 0)->getMark()}};
    // The survivor falls to the bottom, already counted; only the two new cells count as new.
    EXPECT_THAT(column0, ElementsAre(std::pair{2, int{SpinTableCell::kMarkCounted}},
                                     std::pair{int{kCellWild}, int{SpinTableCell::kMarkNew}},
                                     std::pair{int{kCellWild}, int{SpinTableCell::kMarkNew}}));
    for (int row = 0; row < kRows; ++row)
        EXPECT_EQ(table->tableCellAt(row + 1, 0)->getPosition(), table->positionAt(0, row));
}

TEST_F(ReelGrid, AWinningLineIsDrawnAloneOrWithTheOthers)
{
    CSlotMachine& machine = *CGameData::data()->getSlotMachine();
    CLineLayer* lines = CLineLayer::createWithSize(kFrame, kRows, kColumns, &machine);
    addToScene()->addChild(lines);

    lines->setDrawLine({});
    EXPECT_TRUE(lines->getChildren().empty());
    lines->setDrawLine({{0, 3, 1}, {4, 5, 2}});
    EXPECT_EQ(lines->getChildren().size(), 2u);
    // The result is the position in the list, here the second entry, and not that entry's first
    // number, 4.
    EXPECT_EQ(lines->get5OfKindLineIndex(), 1);
    lines->setDrawLineWithIndex(1);
    EXPECT_EQ(lines->getChildren().size(), 1u);
    // Index 2 is past the end of a list of two, which draws nothing.
    lines->setDrawLineWithIndex(2);
    EXPECT_TRUE(lines->getChildren().empty());
    // Hiding removes the drawing but keeps the list, so the lines can be drawn again.
    lines->hideLine();
    EXPECT_EQ(lines->getLineArray().size(), 2u);
}

TEST_F(ReelGrid, LeavesPauseInCyclesButHeartsAfterFireNeverDo)
{
    CSceneEffectShuYe* effect = addToScene<CSceneEffectShuYe>();
    effect->setParticleImageType(kThemeLeaves);
    // The leaves are sampled at 5.5, 6.5 and 14.5 seconds: on, paused, and on again in the next
    // cycle.
    run(5.5);
    EXPECT_TRUE(effect->getEmitter(0)->isEmitting());
    run(1);
    EXPECT_FALSE(effect->getEmitter(0)->isEmitting());
    run(8);
    EXPECT_TRUE(effect->getEmitter(0)->isEmitting());

    effect->setParticleImageType(kThemeFire);
    run(3);
    effect->setParticleImageType(kThemeHearts);
    // Changing the theme sets the tick back to 0, so the 3 seconds of fire do not count towards
    // the hearts' time.
    EXPECT_EQ(effect->getTick(), 0);
    run(20);
    EXPECT_TRUE(effect->getEmitter(0)->isEmitting());
    EXPECT_TRUE(effect->getEmitter(1)->isEmitting());
}

} // namespace
