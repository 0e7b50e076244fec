/*
 * Carries a product cell from a machine's bar into a box. ProductPicker hit-tests the bar when a
 * finger comes down and remembers the cell it hit; if the player may use that product, it also
 * hands the cell to ProductCellDrag, which moves it with the finger. When the touch ends, the
 * caller's callbacks judge the drop while the cell is still carried, and then the cell goes back
 * to its place. Cells are held weakly, so one that disappears during a touch is skipped, and the
 * touch handlers do nothing without an open bar.
 */
#include "farm/products/ProductDrag.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "farm/products/CFarmMachineBar.h"
#include "ui/GameUtilsUi.h"

#include <algorithm>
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
    // Saved before any movement, because release() returns the cell to exactly this spot.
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
    // Each axis is judged alone: 8 points right and 8 down is still a tap with a slack of 10. Once
    // set, the flag survives a return to the start, until the touch is released.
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

// The box

ProductBoxNode::ProductBoxNode(float iconScale, float iconDrop, std::optional<float> countWidth)
{
    Sprite* icon = Sprite::create("icon_product_1.png");
    icon->setScale(iconScale);
    icon->setPosition({0, -CGameConfig::autoLength(iconDrop)});
    icon->setVisible(false);
    addChild(icon);
    setIcon(icon);
    // Must come after setIcon() and setScale(), since it records the scale the icon has at this
    // moment.
    keepRestingScale();

    constexpr float kCountScale = 0.7f;
    m_labelNum = Label::create("9,999", "font48.fnt");
    m_labelNum->setScale(kCountScale);
    m_labelNum->setColor({79, 39, 18});
    m_labelNum->setPosition({0, CGameConfig::autoLength(-62)});
    m_maxWidth = m_labelNum->getContentSize().width;
    // The limit is kept in the label's unscaled units, hence the division: 70 on screen at scale
    // 0.7 allows 100 here.
    if (countWidth)
        m_maxWidth = std::min(m_maxWidth, CGameConfig::autoLength(*countWidth) / kCountScale);
    m_labelNum->setVisible(false);
    addChild(m_labelNum);
}

void ProductBoxNode::updateCell(int fid, int count)
{
    setProductFIDOnly(fid);
    m_resNum = count;
    m_spriteIcon->setPicture(CDataConfig::getProductIconNameWithFID(fid));
    m_spriteIcon->setVisible(true);
    GameUtils::setFormatValueWithLabel(m_labelNum, count, m_maxWidth);
    m_labelNum->setVisible(true);
}

bool ProductBoxNode::isCollision(Vec2 worldPoint) const
{
    return m_spriteIcon->getBoundingBox().contains(convertToNodeSpace(worldPoint));
}

void ProductBoxNode::hideItemNode()
{
    m_spriteIcon->setVisible(false);
    m_labelNum->setVisible(false);
}

// The bar and its touches

void ProductPicker::open(CFarmMachineBar& bar)
{
    close();
    m_bar = &bar;
}

void ProductPicker::close()
{
    if (!m_bar)
        return;
    m_bar->removeFromParent();
    m_bar = nullptr;
}

void ProductPicker::began(const Touch& touch)
{
    if (!m_bar)
        return;
    CFarmMachineItemCell* cell = m_bar->isCollisionItemCell(touch.location);
    // A touch that arrives while a cell is already held is ignored, so the first cell keeps its
    // tip and its drag.
    if (!cell || m_touched)
        return;
    m_touched = cell;
    cell->showInfo();
    if (cell->getIsCanUse())
        m_drag.begin(*cell, touch.location);
}

void ProductPicker::moved(const Touch& touch)
{
    if (!m_bar)
        return;
    m_drag.follow(touch.location);
    if (CFarmMachineItemCell* touched = m_touched.get())
        touched->updateInfo();
}

void ProductPicker::ended(const Touch& touch, const std::function<bool(Vec2)>& intoBox,
                          const std::function<void(int)>& drop)
{
    if (!m_bar)
        return;
    // Read before m_touched is cleared below; afterwards a touch beside the cells would look the
    // same as one on a cell.
    bool closing = !m_touched;
    if (const CFarmMachineItemCell* cell = m_drag.cell(); cell && m_touched) {
        if (m_drag.isDrag() && intoBox(touch.location)) {
            drop(cell->getProductFID());
            closing = true;
        }
    }
    m_drag.release();
    // Needs m_touched, so it runs before that is cleared.
    hideTip();
    m_touched = nullptr;
    if (closing)
        close();
}

void ProductPicker::hideTip()
{
    if (CFarmMachineItemCell* touched = m_touched.get())
        touched->hideInfo();
}
