#pragma once

#include <array>

/// Developers' forced reel cells and forced spin type. The cells are stored but no spin reads them.
class CSlotTableDebug {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 5;
    static constexpr int kNotForced = -1;

    static CSlotTableDebug* getInstance();

    CSlotTableDebug() { resetData_EditBox(); }

    /// Types above 15 stay only on the machines that know them, each stepping its own counter.
    void setDebugType(int type);
    int getDebugType() const { return m_debugType; }
    int getDebugCounter(int type) const;

    void resetData_EditBox();
    /// A place outside the grid is ignored.
    void setEditBoxValue(int row, int column, int value);
    int getEditBoxValue(int row, int column) const;
    bool isDefaultValue(int row, int column) const { return getEditBoxValue(row, column) == kNotForced; }
    bool hasEditBoxValues() const { return m_cellsSet; }

    int debug_EditBox(int column, int row) const { return getEditBoxValue(row, column); }
    /// Only once cells were set.
    int debug_SpinOver(int column, int row) const { return m_cellsSet ? getEditBoxValue(row, column) : kNotForced; }

private:
    int m_debugType = 0;
    bool m_cellsSet = false;
    std::array<std::array<int, kColumns>, kRows> m_cells{};
    /// For types 17 to 20.
    std::array<int, 4> m_counters{};
};
