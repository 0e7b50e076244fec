#pragma once

#include <vector>

/// The symbols of the reels. 1 to 8 are each machine's plain ones.
enum tSlotCellType : int {
    kCellNone = 0,
    kCellWild = 9,
    kCellBonus = 10,
    kCellTool = 11,
    kCellFree = 12,
    kCellGame = 13,
    kCellProduct = 14,
    kCellSpecial1 = 15, ///< The diamonds, worth one, two and three points.
    kCellSpecial2 = 16,
    kCellSpecial3 = 17,
};

/// The symbols in a machine's window. Row 0 is the bottom one.
class SlotWindow {
public:
    SlotWindow(int rows, int columns)
        : m_rows(rows), m_columns(columns), m_cells(static_cast<size_t>(rows) * columns, kCellNone)
    {
    }

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    /// `kCellNone` outside the window.
    int at(int row, int column) const { return contains(row, column) ? m_cells[row + column * m_rows] : kCellNone; }
    void set(int row, int column, int type)
    {
        if (contains(row, column))
            m_cells[row + column * m_rows] = type;
    }

    bool contains(int row, int column) const { return row >= 0 && row < m_rows && column >= 0 && column < m_columns; }
    bool columnHas(int column, int type) const
    {
        for (int row = 0; row < m_rows; ++row)
            if (at(row, column) == type)
                return true;
        return false;
    }

    /// Column after column, each from the bottom.
    const std::vector<int>& cells() const { return m_cells; }

    bool operator==(const SlotWindow&) const = default;

private:
    int m_rows;
    int m_columns;
    std::vector<int> m_cells;
};
