/*
 * Holds one shared set of debug choices: a spin type and a grid of forced cell values. Types up to
 * 15 are taken as they come, while higher ones must match the current machine.
 */
#include "casino/debug/CSlotTableDebug.h"

#include "core/CGameData.h"
#include "engine/base/Immortal.h"

namespace {
struct MachineType {
    int type;
    int machineFID;
    int steps; ///< 0 for a type without a counter
};
constexpr MachineType kMachineTypes[] = {{16, 3, 0}, {17, 1, 3}, {18, 1, 3}, {19, 1, 3}, {20, 2, 7}};
constexpr int kFirstCountedType = 17;
} // namespace

CSlotTableDebug* CSlotTableDebug::getInstance() { return &engine::immortal<CSlotTableDebug>(); }

void CSlotTableDebug::setDebugType(int type)
{
    // Cleared first, so a type that the current machine does not know leaves 0 behind, not the
    // previous choice.
    m_debugType = 0;
    if (type <= 15) {
        m_debugType = type;
        return;
    }
    const int machineFID = CGameData::data()->getSlotMachineFID();
    for (const MachineType& known : kMachineTypes) {
        if (known.type != type || known.machineFID != machineFID)
            continue;
        m_debugType = type;
        if (known.steps > 0) {
            int& counter = m_counters[type - kFirstCountedType];
            // Runs 1, 2, 3, 1 for three steps; 0 means not chosen yet. A new counted type needs a
            // place in m_counters too.
            counter = counter % known.steps + 1;
        }
    }
}

int CSlotTableDebug::getDebugCounter(int type) const
{
    return type >= kFirstCountedType && type < kFirstCountedType + std::ssize(m_counters)
               ? m_counters[type - kFirstCountedType]
               : 0;
}

void CSlotTableDebug::resetData_EditBox()
{
    // Zero-initialised cells would count as forced zeros.
    for (auto& row : m_cells)
        row.fill(kNotForced);
    m_cellsSet = false;
}

void CSlotTableDebug::setEditBoxValue(int row, int column, int value)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    m_cells[row][column] = value;
    m_cellsSet = true;
}

int CSlotTableDebug::getEditBoxValue(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return kNotForced;
    return m_cells[row][column];
}
