#include "casino/lobby/CMineUnlockLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr Color kSpentOutline{80, 23, 75};
constexpr float kTintSeconds = 0.25f;
constexpr int kShopChips = 0;

int64_t spent() { return CGameConfig::getTotalPayment() - CGameData::data()->getMineUnlockProgressStartTotalPay(); }
} // namespace

CMineUnlockLayer::CMineUnlockLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_mine_unlock.ccbi", this));
    setBGNode(_layerBg, _spriteBg);
    GameUtils::setButtonSelectImage(_btnClose);
    GameUtils::setButtonSelectImage(_btnUnlock);
}

void CMineUnlockLayer::bind(SceneBindings& scene)
{
    scene.member("_layerBg", _layerBg);
    scene.member("_spriteBg", _spriteBg);
    scene.member("_spriteClock", _spriteClock);
    scene.member("_spriteProgressFull", _spriteProgressFull);
    scene.member("_spriteProgressAnim", _spriteProgressAnim);
    scene.member("_labelTimeDesc", _labelTimeDesc);
    scene.member("_labelSpent", _labelSpent);
    scene.member("_btnClose", _btnClose);
    scene.member("_btnUnlock", _btnUnlock);
    scene.onTap("onClose", this, &CMineUnlockLayer::onClose);
    scene.onTap("onUnlock", this, &CMineUnlockLayer::onUnlock);
}

bool CMineUnlockLayer::isUnlockable() const
{
    CGameData* data = CGameData::data();
    return CGameData::getMineUnlockCost() + data->getMineUnlockProgressStartTotalPay() -
               CGameConfig::getTotalPayment() <=
           0;
}

void CMineUnlockLayer::prepareToShow()
{
    _labelSpent->setOutline(kSpentOutline, static_cast<float>(static_cast<int>(CGameConfig::autoLength(2))));
    _labelSpent->setZOrder(2);
    refreshProgress();
}

void CMineUnlockLayer::refreshProgress()
{
    CGameData::data()->refreshMineDataIfNeed();
    if (!isUnlockable()) {
        if (!m_progress) {
            m_progress = ProgressTimer::createBar(Sprite::create("mine_open_progress_bar.png"));
            m_progress->setMidpoint({0, 0});
            m_progress->setBarChangeRate({1, 0});
            m_progress->setPosition(_spriteProgressFull->getPosition());
            _spriteBg->addChild(m_progress, 1);
        }
        m_progress->setVisible(true);
        m_progress->setPercentage(static_cast<float>(spent()) * 100 / CGameData::getMineUnlockCost());
        _labelSpent->setText(fmt::format("Spent: ${:.2f}", static_cast<double>(spent()) / 100));
        updateTimeLeft();
        if (!isScheduled("timeLeft"))
            schedule("timeLeft", Timing(1), [this](float) { updateTimeLeft(); });
        _spriteClock->setVisible(true);
        _spriteProgressFull->setVisible(false);
        _spriteProgressAnim->setVisible(false);
        return;
    }
    if (m_progress)
        m_progress->setVisible(false);
    _labelSpent->setText("Spent: $149");
    _labelTimeDesc->setText("This machine is now available.");
    _spriteClock->setVisible(false);
    _spriteProgressFull->setVisible(true);
    _spriteProgressAnim->setVisible(true);
    _spriteProgressAnim->stopAllActions();
    _spriteProgressAnim->runAction(
        repeatForever(sequence(tintTo(kTintSeconds, {242, 38, 246}), tintTo(kTintSeconds, {47, 255, 29}),
                               tintTo(kTintSeconds, {255, 255, 255}))));
    unschedule("timeLeft");
}

void CMineUnlockLayer::updateTimeLeft()
{
    const int64_t age = std::max<int64_t>(
        int64_t{CGameConfig::getCurrentTime()} - CGameData::data()->getMineUnlockProgressStartTime(), 0);
    const int64_t left = std::max<int64_t>(CGameData::getMineUnlockProgressDuration() - age, 0);
    if (left <= 0) {
        refreshProgress();
        return;
    }
    if (left >= int64_t{2} * kSecondsPerDay)
        _labelTimeDesc->setText(fmt::format("Progress resets in {} days", left / kSecondsPerDay));
    else if (left >= kSecondsPerDay)
        _labelTimeDesc->setText("Progress resets in 1 day");
    else
        _labelTimeDesc->setText(
            fmt::format("Progress resets in {:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void CMineUnlockLayer::onClose()
{
    unschedule("timeLeft");
    disappear();
}

void CMineUnlockLayer::onUnlock()
{
    // A second tap while the popup goes away must not start the construction twice.
    if (isDisappearing())
        return;
    if (!isUnlockable())
        CGameConfig::showIapLayerWithType(kShopChips, nullptr);
    else if (m_unlock)
        m_unlock();
    onClose();
}
