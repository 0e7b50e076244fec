/*
 * Implements the two popups that stand in for the plane's board: one shows how far the airport is
 * built, the other counts down to the next plane. Both follow the same path: popLayer returns the
 * live popup or creates one, the constructor loads the scene, bind fills the widget members, and
 * appear shows the result. The first reads its progress once, while the second asks the plane's
 * system on a timer and closes itself when the period has begun. Widget members may be used only
 * after createNode has returned.
 */
#include "events/plane/CAdvancedLimitedOrderPopups.h"

#include "core/CGameConfig.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderLayer.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "farm/map/CFarmMap.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/RunningScene.h"

#include <fmt/printf.h>

#include <algorithm>

using namespace engine;

namespace {
constexpr int kWharfObject = 42;
constexpr float kScrollSeconds = 0.5f;
// Has to equal the cap that getOpenProgress applies, so that the highest progress gives exactly
// 100 percent.
constexpr int kFullProgress = 10;

CAdvancedLimitedOrderSystem& plane() { return *CAdvancedLimitedOrderSystem::config(); }
} // namespace

// The airport under construction

CAdvancedLimitedOrderBuildingLayer* CAdvancedLimitedOrderBuildingLayer::popLayer()
{
    // Reusing the live popup keeps repeated calls from stacking several copies on the scene.
    if (CAdvancedLimitedOrderBuildingLayer* open = getInstance())
        return open;
    return addToRunningScene(engine::create<CAdvancedLimitedOrderBuildingLayer>());
}

CAdvancedLimitedOrderBuildingLayer::CAdvancedLimitedOrderBuildingLayer()
{
    // Passing this lets the loader call bind, which fills the members used from here on. Moved
    // further down, the lines below would work on null widgets.
    addChild(CGameConfig::createNode("ccb/ui_advancedlimitedorder_building.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    for (MenuItem* button : {m_btnOpenOrders, m_btnOK, m_btnClose})
        GameUtils::setButtonSelectImage(button);

    m_labelDesc->setText(
        CGameConfig::getLocalizedString("Completing ship orders will advance the airport construction.  Keep it up!"));

    // The timer takes the place of the plain sprite. With the midpoint at x 0 and a change rate of
    // 1 by 0, the bar grows from its left edge in width only.
    m_progress = ProgressTimer::replaceWithBar(m_progressFG);
    m_progress->setMidpoint({0, 0});
    m_progress->setBarChangeRate({1, 0});
    // One step above the bar, so that the fill does not cover the number.
    m_labelProgress->setZOrder(m_progress->getZOrder() + 1);

    // A negative progress counts as 0. Multiplying before dividing keeps the integer result exact:
    // 7 gives 700 / 10 = 70, while 7 / 10 first would give 0.
    const int percent = std::max(plane().getOpenProgress(), 0) * 100 / kFullProgress;
    m_progress->setPercentage(static_cast<float>(percent));
    m_labelProgress->setText(fmt::sprintf("%i%%", percent));
    m_labelProgress->setOutline({0, 0, 0}, CGameConfig::autoLength(2));
    appear();
}

void CAdvancedLimitedOrderBuildingLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_btnOpenOrders", m_btnOpenOrders);
    scene.member("m_btnOK", m_btnOK);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_progressFG", m_progressFG);
    scene.member("m_labelProgress", m_labelProgress);
    scene.onTap("onOpenOrders", this, &CAdvancedLimitedOrderBuildingLayer::onOpenOrders);
    scene.onTap("onOK", this, &CAdvancedLimitedOrderBuildingLayer::onOK);
    scene.onTap("onClose", this, &CAdvancedLimitedOrderBuildingLayer::onClose);
}

void CAdvancedLimitedOrderBuildingLayer::onOpenOrders()
{
    // A second tap reaches a popup that is already closing.
    if (isDisappearing())
        return;
    // This popup starts to close before the ship's layer opens or the map scrolls, so it does not
    // stay in front of either. If the ship's orders are not open, the map moves to the wharf
    // instead; without a map, closing is all that happens.
    disappear(0);
    if (CLimitedOrderSystem::config()->isOpenLimitedOrder())
        CLimitedOrderLayer::popLayer();
    else if (CFarmMap* map = CFarmMap::getInstance())
        map->moveToTargetObject(kWharfObject, kScrollSeconds);
}

void CAdvancedLimitedOrderBuildingLayer::onOK() { disappear(0); }

void CAdvancedLimitedOrderBuildingLayer::onClose() { disappear(0); }

// The plane's own waiting screen

CAdvancedLimitedOrderWaittingLayer* CAdvancedLimitedOrderWaittingLayer::popLayer()
{
    if (CAdvancedLimitedOrderWaittingLayer* open = getInstance())
        return open;
    return addToRunningScene(engine::create<CAdvancedLimitedOrderWaittingLayer>());
}

CAdvancedLimitedOrderWaittingLayer::CAdvancedLimitedOrderWaittingLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_advancedlimitedorder_waitting.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    for (MenuItem* button : {m_btnClose, m_btnOK})
        GameUtils::setButtonSelectImage(button);
    schedule(&CAdvancedLimitedOrderWaittingLayer::updateRemainTime, 0.1f);
    // Called once directly, as the timer's first tick comes only after its interval and the label
    // would show the scene's own text until then.
    updateRemainTime();
    appear();
}

void CAdvancedLimitedOrderWaittingLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_labelRemainTime", m_labelRemainTime);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnOK", m_btnOK);
    scene.onTap("onClose", this, &CAdvancedLimitedOrderWaittingLayer::onClose);
    // Both buttons lead to onClose, so the layer has a single way out.
    scene.onTap("onOK", this, &CAdvancedLimitedOrderWaittingLayer::onClose);
}

void CAdvancedLimitedOrderWaittingLayer::updateRemainTime(float /*seconds*/)
{
    // The period's state decides when to close, not the countdown reaching zero.
    if (plane().isBeginOrders()) {
        onClose();
        return;
    }
    const int64_t left = plane().getBeginOrdersTime() - CGameConfig::getCurrentTime();
    // At zero or below, the label keeps its last text until the period counts as begun. The cap at
    // 0x7fffffff keeps a very distant start from wrapping when it is narrowed to int.
    if (left > 0)
        GameUtils::setTimeFormatWithLabel(m_labelRemainTime, static_cast<int>(std::min<int64_t>(left, 0x7fffffff)), 0,
                                          0, 1);
}

void CAdvancedLimitedOrderWaittingLayer::onClose()
{
    // Both the timer and a tap can arrive here, so a second call during the closing must do
    // nothing.
    if (isDisappearing())
        return;
    // Stops updateRemainTime from running on while the popup disappears.
    unscheduleAll();
    disappear(0);
}
