/*
 * Keeps one badge on the running scene that shows a warehouse total against its capacity. Each
 * request reuses the badge on screen or builds a new one, and restarts the timer that takes it
 * away. The badge keeps a total of its own, read from the warehouse at construction and changed
 * afterwards only through its own methods.
 */
#include "ui/fly/CFarmWarehouseReminder.h"

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/popups/RunningScene.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kFadeActionTag = 10000;
constexpr float kStaySeconds = 2.5f;
constexpr float kFadeSeconds = 0.5f;

Weak<CFarmWarehouseReminder> shown;
} // namespace

CFarmWarehouseReminder* CFarmWarehouseReminder::getInstance()
{
    // A badge that has left the scene is replaced, and the new one reads the total afresh.
    if (!shown || !shown->isRunning())
        shown = addToRunningScene(engine::create<CFarmWarehouseReminder>());
    shown->updateRemove();
    return shown;
}

CFarmWarehouseReminder::CFarmWarehouseReminder() : currentWarehouseNum(CWarehouseSystem::config()->getTotalResNum())
{
    addChild(CGameConfig::createNode("ccb/warehouse_reminder_node.ccbi", this));
    initNode();
    updateWarehouse();
}

void CFarmWarehouseReminder::bind(SceneBindings& scene)
{
    scene.member("m_spriteContent", m_spriteContent);
    scene.member("m_spriteWarehouseIcon", m_spriteWarehouseIcon);
    scene.member("m_spriteProgressBg", m_spriteProgressBg);
    scene.member("m_labelNum", m_labelNum);
}

void CFarmWarehouseReminder::initNode()
{
    // The fade runs on the content sprite, so opacity must cascade through the background to reach
    // the bar.
    m_spriteContent->setCascadeOpacity(true);
    m_spriteProgressBg->setCascadeOpacity(true);
    m_bar = ProgressTimer::createBar(Sprite::create("warehouse_progress.png"));
    m_bar->setPosition(m_spriteProgressBg->getContentSize().center());
    m_spriteProgressBg->addChild(m_bar);
}

void CFarmWarehouseReminder::addResNum(int64_t amount)
{
    currentWarehouseNum += amount;
    updateWarehouse();
}

void CFarmWarehouseReminder::updateWarehouse()
{
    const int capacity = CWarehouseSystem::config()->getCapacity();
    m_labelNum->setText(fmt::sprintf("%s/%s", GameUtils::getFormatWithValue(currentWarehouseNum),
                                     GameUtils::getFormatWithValue(capacity)));
    // A total of 45 in a capacity of 60 gives 75; a capacity of zero shows a full bar and avoids
    // the division.
    m_bar->setPercentage(capacity > 0 ? static_cast<float>(currentWarehouseNum) * 100 / static_cast<float>(capacity)
                                      : 100);
}

void CFarmWarehouseReminder::updateRemove()
{
    // An earlier fade left running would remove the badge during the new stay.
    m_spriteContent->stopActionByTag(kFadeActionTag);
    m_spriteContent->setOpacity(kOpaque);
    m_spriteContent->runAction(sequence(delay(kStaySeconds), fadeOut(kFadeSeconds), call([this] { remove(); })),
                               kFadeActionTag);
}
