#pragma once

#include "engine/base/Object.h"
#include "engine/input/TouchListener.h"

#include <functional>

class CFarmMachineBar;
class CFarmMachineItemCell;

/// A product cell carried out of its bar by a finger. It counts as a drag once the finger is more than a small slack
/// from where it came down, however slowly it went there.
class ProductCellDrag {
public:
    /// Lifts `cell` above the others and starts to carry it.
    void begin(CFarmMachineItemCell& cell, engine::Vec2 location);
    /// Moves the cell by as far as the finger went since the last call.
    void follow(engine::Vec2 location);
    /// Puts the cell back in its bar, and stops carrying it.
    void release();

    CFarmMachineItemCell* cell() const { return m_cell.get(); }
    /// Whether the finger has gone past the slack: a touch that never did is a tap, and drops nothing.
    bool isDrag() const { return m_cell && m_moved; }

private:
    engine::Weak<CFarmMachineItemCell> m_cell;
    engine::Vec2 m_cellStart;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_lastTouch;
    bool m_moved = false;
};

/// The touches on a product bar opened from a board's box: a touch on a cell shows the product's tip, and a product
/// the player may use is dragged out and dropped into the box. The board owns the bar and says what a drop means.
class ProductBarTouch {
public:
    void began(const CFarmMachineBar& bar, const engine::Touch& touch);
    void moved(const engine::Touch& touch);
    /// Ends the touch. A product dragged to where `intoBox` says yes goes to `drop`, before its cell goes back. Answers
    /// whether the bar should close: after a drop, or after a touch that began on none of its cells.
    bool ended(const engine::Touch& touch, const std::function<bool(engine::Vec2)>& intoBox,
               const std::function<void(int)>& drop);
    /// Hides the tip of the cell under the finger, if one shows.
    void hideTip();

private:
    engine::Weak<CFarmMachineItemCell> m_touched;
    ProductCellDrag m_drag;
};
