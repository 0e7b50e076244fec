/*
 * Routes touches into the product picker and manages the bar that products are dragged from.
 * openEventBar creates the bar, gives it a touch listener of its own and opens the picker on it. A
 * release goes through onTouchEnded, where the picker tests the box and reports the product
 * through addProduct. Once hide has set m_closing, no new bar opens during the fade.
 */
#include "events/ProductBoard.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchListener.h"
#include "events/collection/CFarmActivitySystem.h"
#include "farm/products/CFarmMachineBar.h"
#include "ui/popups/ScaleInLayer.h"

#include <limits>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kTopZ = std::numeric_limits<int>::max();
} // namespace

bool ProductBoard::onTouchBegan(const Touch& touch)
{
    // The touch is claimed even with no bar open, which is how the board covers the farm.
    m_picker.began(touch);
    return true;
}

void ProductBoard::onTouchEnded(const Touch& touch)
{
    if (!m_picker.isOpen())
        return;
    m_picker.ended(
        touch, [this](Vec2 point) { return box()->isCollision(point); }, [this](int fid) { addProduct(fid); });
    hideTips();
}

void ProductBoard::openEventBar(Vec2 boxButton)
{
    if (m_picker.isOpen() || m_closing)
        return;
    CFarmMachineBar* bar =
        CFarmMachineBar::create(CFarmActivitySystem::config()->getActivityProductArray(), kFarmItemCellEvent);
    bar->setPosition(boxButton + Vec2{CGameConfig::autoLength(-110), CGameConfig::autoLength(310)});
    m_spriteContainer->addChild(bar, kTopZ);
    bar->keepInWindow(CGameConfig::autoLength(24));
    hearCellsBeforeTheBox(*bar);
    m_picker.open(*bar);
}

void ProductBoard::hearCellsBeforeTheBox(CFarmMachineBar& bar)
{
    // On a short window the bar lies over the box button, whose menu would hear a touch on a cell before the board.
    TouchListener* listener = TouchListener::create();
    // The callbacks hold weak pointers, so they neither keep board and bar alive nor reach them
    // once they are gone.
    const Weak<ProductBoard> board = this;
    const Weak<CFarmMachineBar> cells = &bar;
    listener->onBegan = [board, cells](const Touch& touch) {
        ProductBoard* self = board.get();
        const CFarmMachineBar* over = cells.get();
        // Claims the touch only over a cell; anywhere else on the bar it is left to the other
        // listeners.
        return self && over && over->isCollisionItemCell(touch.location) && self->onTouchBegan(touch);
    };
    listener->onMoved = [board](const Touch& touch) {
        if (ProductBoard* self = board.get())
            self->onTouchMoved(touch);
    };
    listener->onEnded = [board](const Touch& touch) {
        if (ProductBoard* self = board.get())
            self->onTouchEnded(touch);
    };
    listener->onCancelled = [board](const Touch& touch) {
        if (ProductBoard* self = board.get())
            self->onTouchCancelled(touch);
    };
    bar.addTouchListener(listener);
}

void ProductBoard::hideTips()
{
    if (ProductBoxNode* node = box())
        node->hideInfo();
    m_picker.hideTip();
}

void ProductBoard::hide()
{
    if (m_closing)
        return;
    m_closing = true;
    hideTips();
    m_picker.close();
    fadeAway(m_layerBG, m_spriteContainer, [this] {
        // Removal comes last because it may release the board, after which no member may be used.
        unscheduleAll();
        removeFromParent();
    });
}
