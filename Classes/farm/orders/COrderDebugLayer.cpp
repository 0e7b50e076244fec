/*
 * Shows a panel of dials over the running scene and hands their values to a delegate. A tap on
 * plus or minus reaches turnDial with the tag of the tapped node, which changes a global setting
 * through the kDials table and then rewrites the labels. Dials are numbered from 1 in the scene
 * and from 0 in the arrays, and the table and the labels share one order.
 */
#include "farm/orders/COrderDebugLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
struct Dial {
    int* value;
    int step; ///< Also the lowest value.
};

constexpr Dial kDials[COrderDebugLayer::kDialCount] = {{&DEBUG_ORDER_TIME, 1},
                                                       {&DEBUG_ORDER_CAPACITY, 10},
                                                       {&DEBUG_ORDER_LEVEL, 1},
                                                       {&DEBUG_ORDER_NUM, 1},
                                                       {&DEBUG_ORDER_REWARD, 10}};
} // namespace

COrderDebugLayer* COrderDebugLayer::showOrderDebugLayerWithDelegate(COrderDebugDelegate* delegate)
{
    auto* layer = engine::create<COrderDebugLayer>(delegate);
    if (Scene* scene = director().getRunningScene())
        scene->addChild(layer);
    return layer;
}

COrderDebugLayer::COrderDebugLayer(COrderDebugDelegate* delegate) : m_delegate(delegate)
{
    addChild(CGameConfig::createNode("ccb/ui_orders_debug.ccbi", this));
    // The level dial starts from the player's level at each opening, while the other dials keep
    // what was last set.
    DEBUG_ORDER_LEVEL = CGameData::data()->getLevel();
    showValues();
}

void COrderDebugLayer::bind(SceneBindings& scene)
{
    scene.members("m_labelValue{}", m_labelValue);
    scene.onTap("onPlus", this, &COrderDebugLayer::onPlus);
    scene.onTap("onMinus", this, &COrderDebugLayer::onMinus);
    scene.onTap("onGenerate", this, &COrderDebugLayer::onGenerate);
    scene.onTap("onClose", this, &COrderDebugLayer::onClose);
}

void COrderDebugLayer::onGenerate()
{
    if (m_delegate) {
        m_delegate->onDebugAutoOrders(DEBUG_ORDER_TIME, DEBUG_ORDER_CAPACITY, DEBUG_ORDER_LEVEL, DEBUG_ORDER_NUM,
                                      DEBUG_ORDER_REWARD);
    }
}

void COrderDebugLayer::turnDial(int number, int steps)
{
    if (number < 1 || number > kDialCount)
        return;
    // A dial of step 10 at 30 goes to 40 or 20. At 10, minus gives max(0, 10) = 10, so a value
    // never drops below its step.
    const Dial& dial = kDials[number - 1];
    *dial.value = std::max(*dial.value + steps * dial.step, dial.step);
    showValues();
}

void COrderDebugLayer::showValues()
{
    for (int i = 0; i < kDialCount; ++i) {
        if (m_labelValue[i])
            m_labelValue[i]->setText(std::to_string(*kDials[i].value));
    }
}
