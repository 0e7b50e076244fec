/*
 * Runs the watering game on screen: a tap on a plot is settled by CWateringLogic at once, and the
 * watering can plays before the crop and the new total appear. One plot is uncovered at a time,
 * guarded by m_busy. A separate touch listener sends the tap hint away, and only when the hint is
 * gone does clickSchedUpdate start its ticks of one second. Those ticks bring up the reminder
 * after idle time and, some seconds after the logic is over, reveal the remaining plots and open
 * the result.
 */
#include "WateringGame/CWateringGameLayer.h"

#include "WateringGame/CWateringGoods.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/smallgame/CSmallGameResultLayer.h"
#include "casino/smallgame/SmallGameTopBar.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kFrontZ = 100;
// Added to the position of a plot's button to place its crop.
constexpr Vec2 kCropOffset{0, -45};
constexpr Vec2 kCanOffset{70, 125};
constexpr float kSeedSeconds = 0.6f;
constexpr float kMultiplierSeconds = 1.0f;
constexpr float kTapHintDrop = -100;
constexpr float kTapHintSeconds = 0.5f;
constexpr float kClockTick = 1;
constexpr float kHintFrom = 0.2f;
constexpr float kHintOver = 1.2f;
constexpr float kHintOverSeconds = 0.3f;
constexpr float kHintSettleSeconds = 0.1f;
} // namespace

CWateringGameLayer::CWateringGameLayer() : m_logic(std::make_unique<CWateringLogic>())
{
    // Must come first: the code below needs the touch node, the plot buttons and the background,
    // which come from the scene file.
    initCCB();

    // The tap hint listens above the plots without taking their touches.
    m_listener = TouchListener::create();
    m_listener->setSwallowing(false);
    // The callback holds a bare this, which is why the destructor removes the listener.
    m_listener->onBegan = [this](const Touch& touch) { return onTapHintTouch(touch); };
    m_touchNode->addTouchListener(m_listener);
    addSmallGameTopBar(this);

    for (int plot = 0; plot < CWateringLogic::kPlotCount; ++plot) {
        CWateringGoods* goods = CWateringGoods::create();
        goods->setPosition(m_btnLand[plot]->getPosition() + CGameConfig::autoPosition(kCropOffset));
        m_sg1_spriteBg->addChild(goods);
        goods->playJingzhiAni();
        m_goods[plot] = goods;
    }
    m_can = GameUtils::createAnimWithFile("room1_game_2_ani.ani", m_sg1_spriteBg, kFrontZ, {});
    m_can->setDelegate(this);
    CGameConfig::playMusicWithName("bonusgame1.mp3", true);
}

CWateringGameLayer::~CWateringGameLayer()
{
    if (m_listener)
        m_listener->remove();
}

void CWateringGameLayer::bind(SceneBindings& scene)
{
    scene.member("m_touchNode", m_touchNode);
    scene.member("m_sg1_spriteBg", m_sg1_spriteBg);
    scene.member("m_spriteTotal", m_spriteTotal);
    scene.member("m_spriteKeepPicking", m_spriteKeepPicking);
    scene.member("m_spriteTap", m_spriteTap);
    // One pattern with a two-digit number fills the whole array, so a button's place in it is the
    // plot number used by the logic and by m_goods.
    scene.members("m_btnLand{:02}", m_btnLand);
    scene.member("m_labelTotalScore", m_labelTotalScore);
    scene.member("m_labelScore", m_labelScore);
    scene.onTap("onLand01", this, &CWateringGameLayer::onLand01);
}

void CWateringGameLayer::initCCB()
{
    addChild(CGameConfig::createNode("ccb/ui_smallgame1.ccbi", this));
    m_labelScore->setText("0");
    m_labelScore->setZOrder(kFrontZ);
    m_labelScore->setVisible(false);
    m_spriteTap->setZOrder(kFrontZ);
    m_spriteKeepPicking->setZOrder(kFrontZ);
    m_spriteKeepPicking->setVisible(false);
    m_labelTotalScore->setText("0");
    m_labelTotalScore->setVisible(false);
    m_labelTotalScore->setZOrder(kFrontZ);
    m_spriteTotal->setVisible(false);
    m_spriteTotal->setZOrder(kFrontZ);
}

bool CWateringGameLayer::onTapHintTouch(const Touch& /*touch*/)
{
    // m_tapHintLeaving keeps further touches during the slide from starting it again, which would
    // also schedule the clock twice.
    if (m_spriteTap->isVisible() && !m_tapHintLeaving)
        playTapMoveToAni();
    return true;
}

void CWateringGameLayer::playTapMoveToAni()
{
    m_tapHintLeaving = true;
    m_spriteTap->runAction(sequence(moveTo(kTapHintSeconds, {m_spriteTap->getPosition().x, kTapHintDrop}),
                                    call(this, &CWateringGameLayer::callback_Tap_Ani)));
}

void CWateringGameLayer::callback_Tap_Ani()
{
    m_spriteTap->setVisible(false);
    // Until this runs neither the idle time nor the time after the end is counted, although plots
    // can already be watered.
    schedule(&CWateringGameLayer::clickSchedUpdate, kClockTick);
}

void CWateringGameLayer::onLand01(Node* sender)
{
    if (m_logic->IsGameOver())
        return;
    // Reset before the plot is looked up, so a tap that waters nothing, such as one made while the
    // can is busy, still puts off the reminder.
    m_idleClock = 0;
    // The handler is not told which plot was tapped, so the plot is found by comparing the sender
    // with the buttons. An unknown sender is ignored.
    const auto found = std::ranges::find(m_btnLand, sender, [](const Ref<MenuItem>& button) { return button.get(); });
    if (found == m_btnLand.end())
        return;
    onClickeButton(static_cast<int>(found - m_btnLand.begin()), sender->getPosition());
}

void CWateringGameLayer::onClickeButton(int plot, Vec2 position)
{
    // There is one can and one m_uncovering; a second tap during the delay would replace the crop
    // that is still waiting to be shown.
    if (m_busy || m_logic->judgeCertainGridIsClicked(plot))
        return;
    const std::optional<WateringGoodsInfo> entry = m_logic->setClickEvent(plot);
    // Leaves before m_busy is set. Only callback_DelayTimeAni clears that flag, so setting it
    // without scheduling the callback would block the plots for good.
    if (!entry)
        return;
    m_busy = true;
    m_can->setDelegate(this);
    m_plot = plot;
    m_plotPosition = position;
    m_uncovering = m_goods[plot];
    m_uncovering->setGoodsTypeAndScore(entry->type, entry->score);
    playShuiHuAni();
    // The logic has already taken the tap; crop and total wait 1 s for the multiplier and 0.6 s
    // for anything else, while the can plays.
    scheduleOnce(&CWateringGameLayer::callback_DelayTimeAni,
                 entry->type == kGoodsMultiplier ? kMultiplierSeconds : kSeedSeconds);
}

void CWateringGameLayer::playShuiHuAni()
{
    CGameConfig::playSoundWithName("watering.mp3");
    const Vec2 offset = CGameConfig::autoPosition(kCanOffset);
    // x is subtracted and y added, so the offset of (70, 125) puts the can to the left of the plot
    // and above it.
    m_can->setPosition({m_plotPosition.x - offset.x, m_plotPosition.y + offset.y});
    m_can->playAnimation("Animation0_shuihu");
}

void CWateringGameLayer::callback_DelayTimeAni()
{
    m_busy = false;
    if (m_uncovering)
        m_uncovering->playClickedAni();
    refreshTotal();
}

void CWateringGameLayer::refreshTotal()
{
    const int total = m_logic->getTotalScore();
    m_labelTotalScore->setText(fmt::format("{}", total));
    // Total and label were hidden by initCCB and stay so while the total is 0.
    if (total >= 1) {
        m_spriteTotal->setVisible(true);
        m_labelTotalScore->setVisible(true);
    }
}

void CWateringGameLayer::clickSchedUpdate(float seconds)
{
    m_idleClock += seconds;
    // Ticks come once a second, so the reminder appears at about the fifth tick without a tap on a
    // plot. The visibility check keeps its animation from restarting at every later tick.
    if (m_idleClock < kIdleHintSeconds)
        m_spriteKeepPicking->setVisible(false);
    else if (!m_spriteKeepPicking->isVisible())
        playkeepclickingAni();

    if (!m_logic->IsGameOver() || m_finished)
        return;
    // Time adds up only once the logic is over, so the result opens after about three ticks.
    m_gameOverClock += seconds;
    if (m_gameOverClock < kGameOverSeconds)
        return;
    m_finished = true;
    playLeftGridAni();
    CGameData* data = CGameData::data();
    CSmallGameResultLayer::showResult(
        m_logic->getTotalScore(), CSlotGameConfig::config()->getOneLineBetWithType(data->betType), kSmallGameWatering);
    // Ends the ticks that called this method; m_finished also bars a second result.
    unscheduleAll();
    m_listener->setEnabled(false);
    m_spriteKeepPicking->setVisible(false);
}

void CWateringGameLayer::playkeepclickingAni()
{
    m_spriteKeepPicking->stopAllActions();
    m_spriteKeepPicking->setScale(kHintFrom);
    m_spriteKeepPicking->setVisible(true);
    // Grows from 0.2 to 1.2 in 0.3 s and settles at 1 in another 0.1 s.
    m_spriteKeepPicking->runAction(sequence(scaleTo(kHintOverSeconds, kHintOver), scaleTo(kHintSettleSeconds, 1)));
}

void CWateringGameLayer::playLeftGridAni()
{
    // Each revealed entry names its plot, and the crop must get its type and score before
    // playScoreAni shows them.
    for (const auto& [plot, entry] : m_logic->revealLeftPlots()) {
        m_goods[plot]->setGoodsTypeAndScore(entry.type, entry.score);
        m_goods[plot]->playScoreAni();
    }
}
