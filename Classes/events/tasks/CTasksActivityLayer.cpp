/*
 * Shows the running activity and carries a collected task through to the save. The constructor
 * builds the gem markers and cards from the activity system, and a repeating tick then keeps the
 * countdown current, closes the screen when the activity is over and redraws when the set of tasks
 * is another one. A tap on a card comes back through canCollectTask() and onCollectTask(), which
 * add progress, pay the steps passed, replace the task and save, in that order. Closing gives up
 * the instance first, so a screen that is fading out takes no more rewards.
 */
#include "events/tasks/CTasksActivityLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/GameUtils.h"
#include "core/analytics/CDataCollectSystem.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/tasks/CTasksActivityDescLayer.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "ui/GameUtilsUi.h"

#include <fmt/printf.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kTickSeconds = 0.1f;
constexpr float kOutlineWidth = 2;
constexpr Color kOutlineColour{0, 0, 0};
constexpr int kColumns = 3;
constexpr int kFirstStepWithGems = 2;

// Of the page that holds the cards.
constexpr float kFirstColumnX = 0.172f;
// Positions are shares of the page size: the three columns sit at 0.172, 0.51 and 0.848 of its
// width, and each further row lies 0.35 of its height lower.
constexpr float kColumnStep = 0.338f;
constexpr float kFirstRowY = 0.5f;
constexpr float kRowStep = 0.35f;

CTasksActivitySystem& tasks() { return *CTasksActivitySystem::config(); }

// Steps other than 1 to 3 have no text here and leave the description blank.
std::string stepText(int step)
{
    switch (step) {
    case 1: return CGameConfig::getLocalizedString("This trailer is in seriously bad shape…");
    case 2: return CGameConfig::getLocalizedString("Made some repairs and it’s starting to look a bit better.");
    case 3: return CGameConfig::getLocalizedString("It’s almost repaired, keep at it!");
    default: return {};
    }
}
} // namespace

CTasksActivityLayer* CTasksActivityLayer::popLayer()
{
    // close() forgets the instance before the closing effect, so a screen on its way out is not
    // returned here and a new one is made.
    if (CTasksActivityLayer* open = getInstance())
        return open;
    CTasksActivityLayer* screen = create();
    director().getRunningScene()->addChild(screen);
    return screen;
}

CTasksActivityLayer::CTasksActivityLayer()
{
    spriteFrames().addSheet("icon_product.plist");
    addChild(CGameConfig::createNode("ccb/ui_tasksactivity.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnClose);
    // The set changes only at 05:00.
    m_btnRefreshTasks->setVisible(false);

    // The timer takes the place of the sprite from the scene. Midpoint and change rate make it
    // grow from the left along x only, and initRewardNodes() needs it in place to measure the bar.
    m_progress = ProgressTimer::replaceWithBar(m_progressFG);
    m_progress->setMidpoint({0, 0});
    m_progress->setBarChangeRate({1, 0});
    for (Label* label : {m_labelProgress.get(), m_labelResetRemainTime.get()})
        label->setOutline(kOutlineColour, CGameConfig::autoLength(kOutlineWidth));
    m_labelProgress->setZOrder(m_progress->getZOrder() + 1);

    initRewardNodes();
    initNodes();

    schedule("tick", Timing(kTickSeconds), [this] { updateOnTimer(); });
    // Run once by hand so that the countdown is filled before the first tick.
    updateOnTimer();
    notifications().addObserver(this, CTasksActivitySystem::kEndNotification, [this] { close(); });
    updateLayer();

    springUp(m_layerBG, m_spriteContainer, 1, 1, {});
}

CTasksActivityLayer::~CTasksActivityLayer()
{
    forgetInstance();
    // The observer's function holds a plain this, so it must not outlive the screen.
    notifications().removeAllObservers(this);
}

void CTasksActivityLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnRefreshTasks", m_btnRefreshTasks);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_progressFG", m_progressFG);
    scene.member("m_labelProgress", m_labelProgress);
    scene.member("m_labelResetRemainTime", m_labelResetRemainTime);
    scene.member("m_nodePage", m_nodePage);
    scene.onTap("onClose", this, &CTasksActivityLayer::onClose);
    scene.onTap("onRefreshTasks", this, &CTasksActivityLayer::onRefreshTasks);
}

void CTasksActivityLayer::initRewardNodes()
{
    const Size bar = m_progress->getContentSize() * m_progress->getScale();
    for (int step = kFirstStepWithGems; step <= CTasksActivitySystem::kLastStep; ++step) {
        const int needed = tasks().getStepLevelupNeededProgress(step);
        CTasksActivityRewardNode* marker =
            CTasksActivityRewardNode::create(needed, kResTypeGems, tasks().getRewardGems(step));
        // Each marker stands where the bar will be when its step is reached. The offset is taken
        // from the middle of the bar: on a bar 400 wide, a step at half the last goal gets 0.5 *
        // 400 - 200 = 0, and the last step gets +200, the right end.
        const float share =
            static_cast<float>(needed) / tasks().getStepLevelupNeededProgress(CTasksActivitySystem::kLastStep);
        marker->setPosition(m_progress->getPosition() + Vec2{share * bar.width - bar.width / 2, -bar.height});
        m_progress->getParent()->addChild(marker);
        m_rewardNodes.emplace_back(marker);
    }
}

void CTasksActivityLayer::initNodes()
{
    // Clearing the vector only drops this screen's references; the page would go on showing the
    // old cards if they were not removed first.
    for (const Ref<CTasksActivityNode>& card : m_taskNodes)
        card->removeFromParent();
    m_taskNodes.clear();
    const Size page = m_nodePage->getContentSize();
    const size_t count = tasks().getTaskSavedDicts().size();
    // Cards fill row by row. Index 4 becomes column 1, row 1, which puts it at 0.51 of the page
    // width and 0.15 of its height.
    for (size_t i = 0; i < count; ++i) {
        const CTasksActivityNode::GridPos grid{static_cast<int>(i % kColumns), static_cast<int>(i / kColumns)};
        CTasksActivityNode* card = CTasksActivityNode::create(grid);
        card->setTag(static_cast<int>(i));
        card->setPosition({kFirstColumnX * page.width + grid.column * kColumnStep * page.width,
                           kFirstRowY * page.height - grid.row * kRowStep * page.height});
        m_nodePage->addChild(card);
        m_taskNodes.emplace_back(card);
    }
}

void CTasksActivityLayer::updateLayer()
{
    const int step = tasks().getStep();
    m_spriteIcon->setPicture(fmt::format("tasksactivity_common_carhopper_{}.png", step));
    m_labelDesc->setText(stepText(step));

    // This copy is what updateOnTimer() compares with, so it has to be taken whenever the cards
    // are redrawn. The size check after it keeps the index valid for both vectors in the loop.
    m_shownTasks = tasks().getTaskSavedDicts();
    // Another save may bring a set of another size.
    if (m_shownTasks.size() != m_taskNodes.size())
        initNodes();
    for (size_t i = 0; i < m_shownTasks.size(); ++i)
        m_taskNodes[i]->updateNode(m_shownTasks[i]);

    const int progress = tasks().getCompletedProgress();
    const int goal = tasks().getStepLevelupNeededProgress(CTasksActivitySystem::kLastStep);
    m_progress->setPercentage(100.0f * static_cast<float>(progress) / static_cast<float>(goal));
    m_labelProgress->setText(fmt::sprintf("%i/%i", progress, goal));
}

void CTasksActivityLayer::updateOnTimer()
{
    // The remaining time is 64-bit and the label helper is given an int, so it is capped first; a
    // plain cast could turn a huge value into a wrong one.
    GameUtils::setTimeFormatWithLabel(
        m_labelResetRemainTime,
        static_cast<int>(std::min<int64_t>(tasks().getTasksRefreshRemainTime(), std::numeric_limits<int>::max())), 0, 0,
        1);
    if (isDisappearing())
        return;
    // Past the end the notification closes the screen, but a save that has already told of the end does not post it.
    if (!tasks().activityIsOpened()) {
        close();
        return;
    }
    // Tasks compare by their dictionary, not by their values. Progress made on the same record
    // therefore does not redraw the cards; another record, order or count does.
    if (tasks().getTaskSavedDicts() != m_shownTasks)
        updateLayer();
}

bool CTasksActivityLayer::canCollectTask(const ActivityTask& task) const
{
    if (getInstance() != this || isDisappearing() || !tasks().activityIsOpened() || !tasks().checkTaskIsComplete(task))
        return false;
    // A card can still hold a task of a set that was replaced since the last tick. Such a record
    // is no longer found here, so it cannot be paid.
    const std::vector<ActivityTask> current = tasks().getTaskSavedDicts();
    return std::ranges::find(current, task) != current.end();
}

void CTasksActivityLayer::onCollectTask(const ActivityTask& task)
{
    if (!canCollectTask(task))
        return;
    // Must be read before completeTask(), which adds the progress; the two readings bound the
    // steps to pay.
    const int before = tasks().getCompletedProgress();
    if (!tasks().completeTask(task))
        return;
    const int after = tasks().getCompletedProgress();
    CGameConfig::playSoundWithName("tasksactivity_repair.mp3");
    payStepsBetween(before, after);

    // The replacement is asked for one difficulty higher, so collecting a task of difficulty 1
    // asks for 2.
    tasks().refreshActivityTask(tasks().getTaskSavedDicts(), task, task.getDifficulty() + 1);
    // Coins, gems and the new task go out together, so a restart neither loses nor repeats the reward.
    CGameData::saveGameData();

    if (tasks().isCompleteActivity()) {
        close();
        CTasksActivityDescLayer::popLayer();
        return;
    }
    // The card passes its own m_task by reference, and this call assigns a new task to it, so
    // `task` must not be read afterwards.
    updateLayer();
}

// The lower bound is excluded and the upper one included, so a step is paid once. With markers at
// 30 and 60, going from 25 to 60 pays both, and the next call, starting at 60, pays neither.
void CTasksActivityLayer::payStepsBetween(int before, int after)
{
    bool paid = false;
    for (const Ref<CTasksActivityRewardNode>& marker : m_rewardNodes) {
        const int step = marker->getStepProgress();
        if (before < step && step <= after) {
            GameUtils::addResWithFlyEffect(marker->getRewardResType(), marker->getRewardResNum(),
                                           marker->getIconWorldPosition(), true);
            GameUtils::playParticleWithFile("part_tasksactivity_step.plist", marker->getParent(),
                                            marker->getZOrder() + 1, marker->getPosition());
            paid = true;
        }
    }
    // One event is sent for each collection that pays, even if it passes several steps, and it
    // carries the step reached after the progress was added.
    if (paid)
        CDataCollectSystem::umEvent(CGameConfig::getTotalPayment() > 0 ? "VIPReachTasksActivityStep"
                                                                       : "ReachTasksActivityStep",
                                    std::to_string(tasks().getStep()));
}

void CTasksActivityLayer::close()
{
    forgetInstance();
    disappear();
}

void CTasksActivityLayer::onRefreshTasks()
{
    tasks().refreshTasks();
    // Redraws at once instead of leaving the old cards up until the next tick.
    updateLayer();
}
