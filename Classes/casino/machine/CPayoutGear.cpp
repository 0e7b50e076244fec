/*
 * Looks up symbols on looping strips, and treats a column outside the set as an empty strip.
 */
#include "casino/machine/CPayoutGear.h"

#include "casino/machine/SlotCells.h"

int CPayoutGear::getNumWithCol(int column) const
{
    return column >= 0 && column < std::ssize(m_strips) ? static_cast<int>(m_strips[column].size()) : 0;
}

int CPayoutGear::getTypeWithCol(int column, int64_t index) const
{
    const int length = getNumWithCol(column);
    if (length == 0)
        return kCellNone;
    // The remainder keeps the index's sign: on a strip of 30, -1 stays -1 and then becomes 29.
    const int64_t rest = index % length;
    return m_strips[column][rest < 0 ? rest + length : rest];
}
