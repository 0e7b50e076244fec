#include "events/ProductBoard.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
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
    m_picker.open(*bar);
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
        unscheduleAll();
        removeFromParent();
    });
}
