#pragma once

#include "casino/slots/SpinTable.h"

/// The grid of cascading machines. Old symbols fall out and the result drops in; after a win the owner marks the
/// winning cells, which burst, the cells above fall into the gaps, and new symbols from higher up the strips fill the
/// top, until an arrangement wins nothing. Each column holds exactly its rows, cell i being row i.
class SpinDropTable : public SpinTable {
public:
    enum DropState : int { kWaiting = 0, kFallOut = 1, kDropIn = 2, kFallIntoPlace = 3, kAnimating = -1 };

    static SpinDropTable* create(engine::Size frame, engine::Size cellsArea, int rows, int columns, float scale);

    bool initWithFrame(engine::Size frame, engine::Size cellsArea, int rows, int columns, float scale) override;

    void reload() override;
    void dropSpin() override;
    void printTable() override {}
    SpinTableCell* tableCellAt(int index, int column) const override;
    void checkSetAllPosition() override;

    int getDropState() const { return m_dropState; }

    /// The strip row that the next refill of the column comes from.
    int getRefillRow(int column) const { return m_refillRows[column]; }

    void update(float seconds) override;

private:
    void resetRowDropCount();
    void setDropState2();
    void resetToTargetCell();
    void startCheckDrop();
    void dropSpinOver();
    void cellDropOverCB(SpinTableCell* cell);
    void cellDropToRow(SpinTableCell* cell, int row, int column, int order, float unitDelay);
    void fallOut();
    void dropIn();
    void fallIntoPlace();

    std::vector<int> m_refillRows;
    int m_dropState = kWaiting;
};
