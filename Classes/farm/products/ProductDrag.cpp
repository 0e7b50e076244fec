#include "farm/products/ProductDrag.h"

#include "core/CGameConfig.h"
#include "farm/products/CFarmMachineBar.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {
/// How far a finger may wander, in design points, and still be taken for a tap.
constexpr float kSlack = 10;
} // namespace

// A cell carried by a finger

void ProductCellDrag::begin(CFarmMachineItemCell& cell, Vec2 location)
{
    m_cell = &cell;
    m_moved = false;
    cell.updateForDrag(true);
    cell.setZOrder(std::numeric_limits<int>::max());
    m_cellStart = cell.getPosition();
    m_touchStart = location;
    m_lastTouch = location;
}

void ProductCellDrag::follow(Vec2 location)
{
    CFarmMachineItemCell* cell = m_cell.get();
    if (!cell)
        return;
    // From where the finger came down, not from its last step: a slow drag moves by less than the slack each frame.
    const Vec2 travelled = location - m_touchStart;
    const float slack = CGameConfig::autoLength(kSlack);
    if (std::abs(travelled.x) > slack || std::abs(travelled.y) > slack)
        m_moved = true;
    cell->setPosition(cell->getPosition() + (location - m_lastTouch));
    m_lastTouch = location;
}

void ProductCellDrag::release()
{
    if (CFarmMachineItemCell* cell = m_cell.get()) {
        cell->setPosition(m_cellStart);
        cell->updateForDrag(false);
        cell->setZOrder(0);
    }
    m_cell = nullptr;
    m_moved = false;
}

// The touches on a bar

void ProductBarTouch::began(const CFarmMachineBar& bar, const Touch& touch)
{
    CFarmMachineItemCell* cell = bar.isCollisionItemCell(touch.location);
    if (!cell || m_touched)
        return;
    m_touched = cell;
    cell->showInfo();
    if (cell->getIsCanUse())
        m_drag.begin(*cell, touch.location);
}

void ProductBarTouch::moved(const Touch& touch)
{
    m_drag.follow(touch.location);
    if (CFarmMachineItemCell* touched = m_touched.get())
        touched->updateInfo();
}

bool ProductBarTouch::ended(const Touch& touch, const std::function<bool(Vec2)>& intoBox,
                            const std::function<void(int)>& drop)
{
    bool close = !m_touched;
    if (const CFarmMachineItemCell* cell = m_drag.cell(); cell && m_touched) {
        if (m_drag.isDrag() && intoBox(touch.location)) {
            drop(cell->getProductFID());
            close = true;
        }
    }
    m_drag.release();
    hideTip();
    m_touched = nullptr;
    return close;
}

void ProductBarTouch::hideTip()
{
    if (CFarmMachineItemCell* touched = m_touched.get())
        touched->hideInfo();
}
