/*
 * Runs a cascading grid as a state machine stepped by update while m_spinning is set. A spin goes
 * from kWaiting through fallOut, resetToTargetCell and dropIn to startCheckDrop, which ends the
 * spin and leads to the delegate's result call. The owner may then mark cells and call dropSpin;
 * dropSpinOver refills the columns and restarts at kFallIntoPlace, which ends in startCheckDrop
 * again. The long steps are timed by scheduleOnce, so the delays there must match the actions
 * given to the cells.
 */
#include "casino/slots/SpinDropTable.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kColumnDelay = 0.05f;
constexpr float kFallOutSeconds = 0.5f;
constexpr float kDropInDelay = 0.1f;
constexpr float kDropInSeconds = 0.2f;
constexpr float kBounceSeconds = 0.25f;
constexpr float kDropInSettle = 0.3f;
constexpr float kBurstSeconds = 0.7f;
constexpr float kFallDelay = 0.08f;
constexpr float kFallSeconds = 0.1f;

bool compareCellIndex(const Ref<SpinTableCell>& a, const Ref<SpinTableCell>& b) { return a->targetRow < b->targetRow; }
} // namespace

SpinDropTable* SpinDropTable::create(Size frame, Size cellsArea, int rows, int columns, float scale)
{
    auto* table = engine::create<SpinDropTable>();
    return table->initWithFrame(frame, cellsArea, rows, columns, scale) ? table : nullptr;
}

bool SpinDropTable::initWithFrame(Size frame, Size cellsArea, int rows, int columns, float scale)
{
    if (!SpinTable::initWithFrame(frame, cellsArea, rows, columns, scale))
        return false;
    // Must follow the base call, which sets the row and column counts used here.
    resetRowDropCount();
    return true;
}

// Strip rows 0 to m_rows - 1 belong to the dropped-in result, so refills begin at m_rows: with 3
// rows, a column's first burst cell asks for row 3 and its second for row 4.
void SpinDropTable::resetRowDropCount() { m_refillRows.assign(m_columnCount, m_rows); }

void SpinDropTable::reload()
{
    if (!beginReload())
        return;
    for (int column = 0; column < m_columnCount; ++column)
        for (int row = 0; row < m_rows; ++row) {
            SpinTableCell* cell = makeCell(row, column);
            cell->currentRow = cell->targetRow = row;
            m_columns[column].push_back(cell);
        }
}

// Callers pass the visible row + 1, which suits the base grid with its hidden cell below. Here
// cell 0 is row 0, so 1 is taken off; index 0 becomes -1, which the base answers with null.
SpinTableCell* SpinDropTable::tableCellAt(int index, int column) const
{
    return SpinTable::tableCellAt(index - 1, column);
}

void SpinDropTable::checkSetAllPosition()
{
    for (int column = 0; column < m_columnCount; ++column)
        for (size_t i = 0; i < m_columns[column].size(); ++i) {
            m_columns[column][i]->stopAllActions();
            m_columns[column][i]->setPosition(positionAt(column, static_cast<int>(i)));
        }
}

void SpinDropTable::update(float /*seconds*/)
{
    if (!m_spinning)
        return;
    // kAnimating has no case of its own: frames pass idly until the timer set by the running step
    // moves the state on.
    switch (m_dropState) {
    case kWaiting: m_dropState = kFallOut; break;
    case kFallOut: fallOut(); break;
    case kDropIn: dropIn(); break;
    case kFallIntoPlace: fallIntoPlace(); break;
    default: break;
    }
}

void SpinDropTable::fallOut()
{
    for (int column = 0; column < m_columnCount; ++column)
        for (int i = 0; i < static_cast<int>(m_columns[column].size()); ++i) {
            SpinTableCell* cell = m_columns[column][i];
            cell->column = column;
            cell->currentRow = i;
            // Row i ends at row -m_rows - i: with 3 rows, rows 0, 1 and 2 go to -3, -4 and -5, all
            // below the clipped window.
            cell->runAction(
                sequence(delay(column * kColumnDelay), moveTo(kFallOutSeconds, positionAt(column, -m_rows - i))));
        }
    // Fires when the last column is out: with 5 columns, 4 * 0.05 + 0.5 = 0.7 s.
    scheduleOnce(&SpinDropTable::setDropState2, (m_columnCount - 1) * kColumnDelay + kFallOutSeconds);
    m_dropState = kAnimating;
}

void SpinDropTable::setDropState2() { resetToTargetCell(); }

// Runs while the cells are out of sight below, so their symbols change unseen. Each cell is then
// put m_rows above its final row, ready for dropIn.
void SpinDropTable::resetToTargetCell()
{
    for (int column = 0; column < m_columnCount; ++column)
        for (int i = 0; i < static_cast<int>(m_columns[column].size()); ++i) {
            SpinTableCell* cell = m_columns[column][i];
            if (m_delegate)
                m_delegate->cellWillSpinInTableAndShowResult(this, cell, i, column);
            cell->currentRow = cell->targetRow = i;
            cell->setPosition(positionAt(column, i + m_rows));
        }
    std::ranges::fill(m_stopping, 0);
    m_stoppedColumns = 0;
    m_dropState = kDropIn;
}

void SpinDropTable::dropIn()
{
    for (int column = 0; column < m_columnCount; ++column)
        for (int i = 0; i < static_cast<int>(m_columns[column].size()); ++i) {
            SpinTableCell* cell = m_columns[column][i];
            // Cells start one by one, bottom to top and column after column: with 3 rows, the
            // lowest cell of column 1 is number 3 and waits 0.3 s. Each stops one row high and
            // bounces down the rest.
            cell->runAction(sequence(delay((i + column * m_rows) * kDropInDelay),
                                     moveTo(kDropInSeconds, positionAt(column, i + 1)),
                                     call(this, &SpinDropTable::cellDropOverCB, cell),
                                     easeBounceOut(moveTo(kBounceSeconds, positionAt(column, i)))));
        }
    // Counted from the start of the last cell: 3 rows and 5 columns give 14 * 0.1 + 0.3 = 1.7 s. A
    // bounce still running when spinOver comes is ended by checkSetAllPosition.
    scheduleOnce(&SpinDropTable::startCheckDrop, (m_columnCount * m_rows - 1) * kDropInDelay + kDropInSettle);
    m_dropState = kAnimating;
}

void SpinDropTable::cellDropOverCB(SpinTableCell* cell)
{
    // Only the bottom cell makes the sound, so it is heard once per column and not once per cell.
    if (cell->currentRow == 0)
        CGameConfig::playStopSoundWithColumnIndex(cell->column);
}

void SpinDropTable::startCheckDrop()
{
    m_stoppedColumns = 0;
    spinEnded();
    m_dropState = kWaiting;
}

void SpinDropTable::dropSpin()
{
    bool burst = false;
    for (const auto& column : m_columns)
        for (SpinTableCell* cell : column)
            if (cell->getMark() == SpinTableCell::kMarkBurst) {
                cell->showPopEffect();
                burst = true;
            }
    if (burst)
        CGameConfig::playSoundWithName("bubblebreak.mp3");
    // Set even when nothing burst, so the call still passes through fallIntoPlace and reports a
    // result again.
    scheduleOnce(&SpinDropTable::dropSpinOver, kBurstSeconds);
}

// Reuses the burst cells as refills. With 3 rows where cells 0 and 2 burst, cell 1 gets target row
// 0, and the burst cells move above the window to rows 3 and 4 with targets 1 and 2. Sorting by
// target row then restores the rule that cell i is row i.
void SpinDropTable::dropSpinOver()
{
    for (int column = 0; column < m_columnCount; ++column) {
        auto& cells = m_columns[column];
        int burstBelow = 0;
        std::vector<SpinTableCell*> refills;
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            SpinTableCell* cell = cells[i];
            cell->column = column;
            cell->currentRow = cell->targetRow = i;
            if (cell->getMark() == SpinTableCell::kMarkBurst) {
                const int type = m_delegate ? m_delegate->getCellType(this, m_refillRows[column], column) : 0;
                // Also sets the symbol's scale back to 1 after showPopEffect shrank it to 0.
                cell->setCellType(type);
                cell->setMark(SpinTableCell::kMarkBurst);
                cell->setPosition(positionAt(column, m_rows + burstBelow));
                cell->currentRow = m_rows + burstBelow;
                ++burstBelow;
                ++m_refillRows[column];
                refills.push_back(cell);
            } else if (burstBelow > 0) {
                cell->targetRow = i - burstBelow;
                cell->setMark(SpinTableCell::kMarkCounted);
            }
        }
        for (size_t k = 0; k < refills.size(); ++k) {
            refills[k]->targetRow = m_rows - static_cast<int>(refills.size()) + static_cast<int>(k);
            refills[k]->setMark(SpinTableCell::kMarkNew);
        }
        std::ranges::stable_sort(cells, compareCellIndex);
    }
    m_elapsed = 0;
    startSpin();
    // Enters past kFallOut, so the surviving cells stay on screen and only those with a new target
    // row move.
    m_dropState = kFallIntoPlace;
}

void SpinDropTable::cellDropToRow(SpinTableCell* cell, int row, int column, int order, float unitDelay)
{
    // Clears the burst animation that a refilled cell still carries from showPopEffect.
    cell->hideBonusEffect(true);
    cell->runAction(sequence(delay(order * unitDelay), moveTo(kFallSeconds, positionAt(column, row + 1)),
                             easeBounceOut(moveTo(kBounceSeconds, positionAt(column, row)))));
    cell->currentRow = row;
}

void SpinDropTable::fallIntoPlace()
{
    m_dropState = kAnimating;
    int moving = 0;
    for (int column = 0; column < m_columnCount; ++column)
        for (SpinTableCell* cell : m_columns[column])
            if (cell->currentRow != cell->targetRow)
                cellDropToRow(cell, cell->targetRow, column, moving++, kFallDelay);
    scheduleOnce(&SpinDropTable::startCheckDrop, moving * kFallDelay + kFallSeconds);
}
