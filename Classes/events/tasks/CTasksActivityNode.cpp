/*
 * Draws the cards and the gem markers of the tasks screen. A card holds a view of one saved task:
 * updateNode() swaps the view and redraws everything from it, so later changes to the record show
 * only after another call. A tap on collect asks the screen for permission, pays the coins and
 * hands the task back to the screen, which replaces and saves it. A marker is fixed once built and
 * only carries its step and reward for the screen to pay.
 */
#include "events/tasks/CTasksActivityNode.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/GameTypes.h"
#include "core/GameUtils.h"
#include "events/tasks/CTasksActivityLayer.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "ui/GameUtilsUi.h"

#include <fmt/printf.h>

using namespace engine;

namespace {
constexpr float kOutlineWidth = 2;
constexpr Color kOutlineColour{0, 0, 0};

constexpr float kRewardIconScale = 0.25f;
constexpr float kRewardIconDrop = 0.7f;
constexpr float kRewardFontSize = 24;
constexpr int kThousand = 1000;

CTasksActivitySystem& tasks() { return *CTasksActivitySystem::config(); }

// Swaps the scene's sprite for a bar that grows from its left edge along x only. The sprite's
// place is taken, so callers must work with the returned bar.
ProgressTimer* barFromLeft(Sprite* sprite)
{
    ProgressTimer* bar = ProgressTimer::replaceWithBar(sprite);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    return bar;
}
} // namespace

CTasksActivityNode::CTasksActivityNode(GridPos gridPos) : m_gridPos(gridPos)
{
    // bind() fills the members during this call, so the lines below depend on it coming first.
    addChild(CGameConfig::createNode("ccb/ui_tasksactivity_node.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnCollect);
    m_progress = barFromLeft(m_progressFG);
    m_labelProgress->setOutline(kOutlineColour, CGameConfig::autoLength(kOutlineWidth));
    m_labelProgress->setZOrder(m_progress->getZOrder() + 1);
    // Keeps the completed mark above its siblings, including the progress label that was just
    // raised over the bar.
    m_spriteCompleted->setZOrder(std::numeric_limits<int>::max());
}

void CTasksActivityNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteBG", m_spriteBG);
    scene.member("m_spriteTypeIcon", m_spriteTypeIcon);
    scene.member("m_progressBG", m_progressBG);
    scene.member("m_progressFG", m_progressFG);
    scene.member("m_labelProgress", m_labelProgress);
    scene.member("m_spriteCompleted", m_spriteCompleted);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_labelRewardProgress", m_labelRewardProgress);
    scene.member("m_labelRewardCoins", m_labelRewardCoins);
    scene.member("m_spriteRewardCoins", m_spriteRewardCoins);
    scene.member("m_btnCollect", m_btnCollect);
    scene.onTap("onCollect", this, &CTasksActivityNode::onCollect);
}

void CTasksActivityNode::updateNode(const ActivityTask& task)
{
    m_task = task;
    refreshNode();
}

std::string CTasksActivityNode::descriptionOf(const ActivityTask& task)
{
    const ActivityTaskRow& row = tasks().getActivityTask(task.getType(), task.getDifficulty());
    // A task that the table no longer has says nothing, rather than asking for an unknown goal.
    if (row.objectiveStr.empty())
        return {};
    const std::string text = CGameConfig::getLocalizedString(row.objectiveStr);
    const std::string goal = GameUtils::getFormatWithValue(task.getGoal());
    // The goal fills the first placeholder and the condition the second, so the text of a row has
    // to keep that order. Only -1 means no condition; a condition of 0 would still be filled in.
    if (row.addedConditionValue == ActivityTaskRow::kNoCondition)
        return GameUtils::fillText(text, goal);
    return GameUtils::fillText(text, goal, GameUtils::getFormatWithValue(row.addedConditionValue));
}

int CTasksActivityNode::percentDoneOf(const ActivityTask& task)
{
    constexpr int kWhole = 100;
    // A goal of nothing is reached already.
    if (task.getGoal() <= 0)
        return kWhole;
    // The count runs on past the goal, so the share is clamped: 250 of 200 shows 100. The cast
    // drops the fraction, so 199 of 200 shows 99 and does not look finished too early.
    const double share = static_cast<double>(task.getCompletedValue()) / static_cast<double>(task.getGoal());
    return static_cast<int>(std::clamp(share * kWhole, 0.0, static_cast<double>(kWhole)));
}

void CTasksActivityNode::refreshNode()
{
    // A new card has no task until the first updateNode(), and keeps the look of the scene until
    // then.
    if (!m_task)
        return;
    const int difficulty = m_task.getDifficulty();
    // There are backgrounds for 1 to 3 only, so a difficulty of 0 uses picture 1 and one of 4 uses
    // picture 3.
    m_spriteBG->setPicture(fmt::format("tasksactivity_nodebg_{}.png", std::clamp(difficulty, 1, 3)));
    // Only the kinds that the game counts have a picture.
    const int kind = m_task.getType();
    const bool known = kind >= kActivityTaskTotalBet && kind <= kActivityTaskLastSpinsAtBet;
    m_spriteTypeIcon->setVisible(known);
    if (known)
        m_spriteTypeIcon->setPicture(fmt::format("tasksactivity_tasktype_{}.png", kind));

    // canCollectTask() relies on the same check, so the button is not enabled by the rounded
    // percentage below.
    const bool complete = tasks().checkTaskIsComplete(m_task);
    m_spriteCompleted->setVisible(complete);
    m_btnCollect->setEnabled(complete);

    m_labelDesc->setText(descriptionOf(m_task));
    m_labelRewardProgress->setText(std::to_string(tasks().getAddedProgressForDifficulty(difficulty)));
    m_labelRewardCoins->setText(GameUtils::getFormatWithValue(m_task.getRewardedCoins()));

    const int percent = percentDoneOf(m_task);
    m_progress->setPercentage(static_cast<float>(percent));
    m_labelProgress->setText(fmt::sprintf("%i%%", percent));
}

void CTasksActivityNode::onCollect()
{
    // Asked before anything is paid, because the screen may be closing or the set may have changed
    // since the card was drawn.
    CTasksActivityLayer* screen = CTasksActivityLayer::getInstance();
    if (!screen || !screen->canCollectTask(m_task))
        return;
    // The coins come before onCollectTask(), which saves the game and replaces the task:
    // afterwards they would miss that save, and m_task could already be the next task with another
    // reward.
    GameUtils::addResWithFlyEffect(kResTypeFarmCoins, m_task.getRewardedCoins(),
                                   m_spriteRewardCoins->getWorldPosition(), true);
    screen->onCollectTask(m_task);
}

CTasksActivityRewardNode::CTasksActivityRewardNode(int stepProgress, int resType, int resNum)
    : m_stepProgress(stepProgress), m_resType(resType), m_resNum(resNum)
{
    addChild(Sprite::create("tasksactivity_icon_cursor.png"));

    m_icon = Sprite::create(CDataConfig::getResImgNameWithType(resType));
    m_icon->setScale(kRewardIconScale);
    // The content size is unscaled, so the scale is applied by hand. An icon 100 high is drawn 25
    // high and sits 17.5 below the cursor.
    m_icon->setPosition({0, -kRewardIconDrop * m_icon->getContentSize().height * kRewardIconScale});
    addChild(m_icon);

    // Coins are shortened to whole thousands and the rest is dropped, so 2500 reads 2K; other
    // rewards show the full number.
    const std::string amount =
        resType == kResTypeFarmCoins ? fmt::sprintf("%dK", resNum / kThousand) : fmt::sprintf("%i", resNum);
    Label* label = Label::create(amount, "Arial-BoldMT", CGameConfig::autoLength(kRewardFontSize));
    // Anchored at its right middle and placed at the icon's left edge, the label grows to the left
    // and a longer amount does not cover the icon.
    label->setAnchorPoint({1, 0.5f});
    label->setPosition(
        {m_icon->getPosition().x - m_icon->getContentSize().width * kRewardIconScale / 2, m_icon->getPosition().y});
    label->setOutline(kOutlineColour, CGameConfig::autoLength(kOutlineWidth));
    addChild(label);
}

// The screen starts the flying reward from here, so it needs world coordinates rather than the
// icon's place inside the marker.
Vec2 CTasksActivityRewardNode::getIconWorldPosition() const { return m_icon->getWorldPosition(); }
