#pragma once

#include "engine/input/TouchListener.h"
#include "farm/products/CFarmMachineBar.h"

#include <functional>
#include <optional>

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

/// The box of a board into which the player drags a product: the product chosen and how many units go in. It is
/// empty until a product is chosen.
class ProductBoxNode : public CProductNode {
public:
    void updateCell(int fid, int count);
    bool isCollision(engine::Vec2 worldPoint) const;
    void hideItemNode();

    virtual int getResNum() const { return m_resNum; }
    virtual void setResNum(int count) { m_resNum = count; }

    engine::Label* getCountLabel() const { return m_labelNum; }

protected:
    /// The product's icon at `iconScale`, `iconDrop` below the middle. The count may take the width of "9,999", or
    /// less where `countWidth` is given.
    ProductBoxNode(float iconScale, float iconDrop, std::optional<float> countWidth);

private:
    engine::Ref<engine::Label> m_labelNum;
    float m_maxWidth = 0;
    int m_resNum = 0;
};

/// The product bar that a board opens from its box, and the touches on it: a touch on a cell shows the product's
/// tip, and a product the player may use is dragged out and dropped into the box. The board places the bar and says
/// what a drop means.
class ProductPicker {
public:
    /// Takes charge of `bar`, which the board has already placed.
    void open(CFarmMachineBar& bar);
    /// Takes the bar away, if it is open.
    void close();

    bool isOpen() const { return m_bar != nullptr; }
    CFarmMachineBar* getBar() const { return m_bar; }

    void began(const engine::Touch& touch);
    void moved(const engine::Touch& touch);
    /// Ends the touch. A product dragged to where `intoBox` says yes goes to `drop`, before its cell goes back. The
    /// bar closes after a drop, and after a touch that began on none of its cells.
    void ended(const engine::Touch& touch, const std::function<bool(engine::Vec2)>& intoBox,
               const std::function<void(int)>& drop);
    /// Hides the tip of the cell under the finger, if one shows.
    void hideTip();

private:
    engine::Ref<CFarmMachineBar> m_bar;
    engine::Weak<CFarmMachineItemCell> m_touched;
    ProductCellDrag m_drag;
};
