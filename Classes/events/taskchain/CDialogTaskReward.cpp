/*
 * Shows the gems and farm coins left over from the chain and pays them on a tap. showDialogReward
 * reads both totals once and hands them to the constructor, and onCollect pays those same stored
 * amounts, so what is paid matches what the labels show.
 */
#include "events/taskchain/CDialogTaskReward.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/scene/Director.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

CDialogTaskReward* CDialogTaskReward::showDialogReward()
{
    const CTaskDailySystem* tasks = CTaskDailySystem::getInstance();
    CDialogTaskReward* dialog =
        create(tasks->getAllCanCollectReward(kResTypeGems), tasks->getAllCanCollectReward(kResTypeFarmCoins));
    director().getRunningScene()->addChild(dialog);
    return dialog;
}

CDialogTaskReward::CDialogTaskReward(int gems, int farmCoins) : m_gems(gems), m_farmCoins(farmCoins)
{
    // Loading the scene file fills the members named in bind, so it comes before the lines that
    // use them.
    addChild(CGameConfig::createNode("ccb/ui_dialog_taskreward.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnCollect);
    labelBM_gemNum->setText(fmt::format("{}", gems));
    labelBM_coinNum->setText(fmt::format("{}", farmCoins));
    appear();
}

void CDialogTaskReward::bind(SceneBindings& scene)
{
    scene.member("m_btnCollect", m_btnCollect);
    scene.member("labelBM_coinNum", labelBM_coinNum);
    scene.member("labelBM_gemNum", labelBM_gemNum);
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_spriteGem", m_spriteGem);
    scene.member("m_spriteCoin", m_spriteCoin);
    scene.onTap("onCollect", this, &CDialogTaskReward::onCollect);
}

void CDialogTaskReward::onCollect()
{
    // exchange returns the earlier value, so the first tap goes on and a further one, such as
    // during the closing animation, pays nothing.
    if (std::exchange(m_collected, true))
        return;
    CTaskDailySystem* tasks = CTaskDailySystem::getInstance();
    // A zero amount is skipped, so no empty effect flies from its icon.
    if (m_gems != 0)
        GameUtils::addResWithFlyEffect(kResTypeGems, m_gems, m_spriteGem->getWorldPosition(), true);
    if (m_farmCoins != 0)
        GameUtils::addResWithFlyEffect(kResTypeFarmCoins, m_farmCoins, m_spriteCoin->getWorldPosition(), true);
    if (tasks->getIsUnlockDog())
        tasks->setCollectDog(1);
    // The lobby marked the dialog as shown; the mark and the payment are stored together.
    CGameData::saveGameData();
    disappear();
}
