/*
 * Runs what the slot screens have in common: the buttons, the bet, the labels and the switches
 * between single, auto and free spins. bindShared fills the node pointers from the scene, after
 * which buildScreen creates the table and the line layer through hooks of the derived screen.
 * m_spinState, m_autoSpin and m_freeSpinMode together decide what a tap may do, and many handlers
 * act only in kSpinIdle. The bet type and last win live in CGameData, the free spin count and
 * total in the machine, and the labels are refreshed from there.
 */
#include "casino/slots/CSlotScreen.h"

#include "WateringGame/CWateringLogic.h"
#include "casino/achievements/CAchievementLayer.h"
#include "casino/achievements/CAchievementSystem.h"
#include "casino/guesswhereis/CGuessWhereIs.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/popups/CPaytableLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "events/ghost/CGhostActivity.h"
#include "events/taskchain/CTaskDailyLayer.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/CTipUpdateNode.h"
#include "ui/GameUtilsUi.h"
#include "ui/guide/CGameGuideSystem.h"

#include <fmt/format.h>

#include <limits>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kFreeSpinResumeDelay = 2;
constexpr float kCountUpSeconds = 0.5f;
/// A spin sends the bet tip away at its next tick.
constexpr float kBetTipsHoldSeconds = 3;
constexpr int kTagSpinParticle = 100;
constexpr int kAchievementExp = 4;
constexpr int kAchievementProduct = 3;
constexpr int kGuideTask = 54;
constexpr std::string_view kTaskTipName = "taskTip";
constexpr float kBadgePulseSeconds = 0.8f;
} // namespace

CSlotScreen::CSlotScreen() : m_machine(CGameData::data()->getSlotMachine()) {}

// Clearing the delegate keeps a table that outlives this screen from calling back into a destroyed
// object.
CSlotScreen::~CSlotScreen()
{
    stopReelLoop();
    if (m_table)
        m_table->setDelegate(nullptr);
}

// Each name must match the one in the scene, as buildScreen and the button handlers use these
// pointers without checking them. It therefore has to run before buildScreen.
void CSlotScreen::bindShared(SceneBindings& scene)
{
    scene.member("m_btnSpin", m_btnSpin);
    scene.member("m_nodeSpinTable", m_nodeSpinTable);
    scene.member("m_spinPosNode", m_spinPosNode);
    scene.member("m_nodeTasksActivity", m_nodeTasksActivity);
    scene.member("m_tableRectLayer", m_tableRectLayer);
    scene.member("m_labelFreeSpin", m_labelFreeSpin);
    scene.member("m_layerEffect", m_layerEffect);
    scene.member("m_nodeMainMenu", m_nodeMainMenu);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteMask", m_spriteMask);
    scene.member("m_nodeAutoSpin", m_nodeAutoSpin);
    scene.member("m_labelTotalBet", m_labelTotalBet);
    scene.member("m_labelLastWin", m_labelLastWin);
    scene.member("m_btnPayTable", m_btnPayTable);
    scene.member("m_btnBetDec", m_btnBetDec);
    scene.member("m_btnBetAdd", m_btnBetAdd);
    scene.member("m_btnAutoSpin", m_btnAutoSpin);
    scene.member("m_btnAchievement", m_btnAchievement);
    scene.member("m_btnTask", m_btnTask);
    scene.member("m_btnSpinDebug", m_btnSpinDebug);
    scene.member("m_nodeLastwin", m_nodeLastwin);
    scene.onTap("onSpin", this, &CSlotScreen::onSpinButton);
    scene.onTap("onPayTable", this, &CSlotScreen::onPayTable);
    scene.onTap("onBetDec", this, &CSlotScreen::onBetDec);
    scene.onTap("onBetAdd", this, &CSlotScreen::onBetAdd);
    scene.onTap("onAutoSpin", this, &CSlotScreen::onAutoSpinButton);
    scene.onTap("onAchievement", this, &CSlotScreen::onAchievement);
    scene.onTap("onTaskBtn", this, &CSlotScreen::onTask);
}

// Cannot be moved into the constructor: it needs the bound nodes, and the hooks createTable,
// createLineLayer and showFreeSpinEffect would not reach the derived class from there. Within it,
// m_freeSpinMode and m_lineCount must be set before the labels are filled, since those read them.
void CSlotScreen::buildScreen(Node* scene)
{
    setTouchEnabled(true);
    // The layer only watches touches, so the buttons and whatever lies below still get them.
    setSwallowsTouches(false);
    addChild(scene);
    const int fid = m_machine ? m_machine->getFID() : 1;
    m_spriteBg->setPicture(fmt::format("room_bg2_{}.jpg", fid));
    m_spriteMask->setPicture(fmt::format("room_bg_{}.png", fid));
    if (CGameConfig::isSmallDevice())
        m_spriteBg->setScale(0.85f);
    // The widths are taken before any text is set; later updates pass them on as the room a number
    // may fill, and a label measured afterwards would give the width of its current text.
    m_totalBetWidth = m_labelTotalBet->getContentSize().width;
    m_lastWinWidth = m_labelLastWin->getContentSize().width;
    setSpinButtonState(kButtonSpin);
    m_btnSpin->setTouchDelay(0);
    m_btnAutoSpin->setTouchDelay(0);
    for (MenuItem* button : {m_btnPayTable, m_btnBetDec, m_btnBetAdd, m_btnAchievement, m_btnTask})
        GameUtils::setButtonSelectImage(button);
    m_flyLayer = CFlyEffectLayer::createLayer();
    m_layerEffect->addChild(m_flyLayer, 10);
    m_btnSpinDebug->setVisible(false);

    m_timing = Spin_Base;
    m_quickStop = false;
    m_autoSpin = false;
    const Rect frame = m_tableRectLayer->getBoundingBox();
    m_table = createTable(frame.size);
    // A total not yet paid also counts: the free spins were cut short, and their end pays it.
    m_freeSpinMode = m_machine->canUseFree() || m_machine->getFreeSpinNum() > 0 || m_machine->getFreeSpinWin() > 0;
    // Free spins keep the bet they were won with, which may differ from the bet now selected.
    if (m_freeSpinMode)
        m_freeSpinBet = m_machine->getFreeSpinBet();
    m_lineCount = m_machine->getLineNum();
    m_lineLayer = createLineLayer(frame.size);
    m_table->setPosition(frame.origin);
    m_table->setDelegate(this);
    m_nodeSpinTable->addChild(m_table, 1);
    m_lineLayer->setPosition(frame.origin);
    // One level above the table, so that the lines are drawn over the reels.
    m_nodeSpinTable->addChild(m_lineLayer, 2);
    resetLastWin();
    updateTotalBet();
    updateFreeSpinNum();
    if (m_freeSpinMode) {
        // Free spins left from an earlier visit go on by themselves.
        m_spinState = kSpinRunning;
        setSpinButtonState(kButtonFree);
        m_table->setAllColumnBackgroundState(1);
        showFreeSpinEffect();
        m_btnSpin->setEnabled(false);
        scheduleOnce(&CSlotScreen::continueFreeSpin, kFreeSpinResumeDelay);
    }
}

void CSlotScreen::addAutoSpinNode()
{
    m_autoSpinNode = CAutoSpinNode::createNode();
    m_autoSpinNode->setDelegate(this);
    m_autoSpinNode->setBannerHeight(CGameConfig::autoLength(80));
    m_nodeAutoSpin->addChild(m_autoSpinNode);
}

void CSlotScreen::onEnter() { Layer::onEnter(); }

// Leaving the scene silences the reels even if the screen object lives on; the destructor covers a
// screen that is destroyed without an exit.
void CSlotScreen::onExit()
{
    stopReelLoop();
    Layer::onExit();
}

// Worked out anew from the selected bet type and m_lineCount on each call, so it follows a bet
// change at once. It is not the bet of running free spins, which is m_freeSpinBet.
int64_t CSlotScreen::getTotalBet() const
{
    return CSlotGameConfig::config()->getTotalBetWithType(CGameData::data()->betType, m_lineCount);
}

int64_t CSlotScreen::getFreeSpinWin() const { return m_machine->getFreeSpinWin(); }

// Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a plain cast would give a
// negative number.
int CSlotScreen::reportedAmount(int64_t amount)
{
    return static_cast<int>(
        std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Buttons

void CSlotScreen::onSpinButton()
{
    getBetDescTip()->setUpdateTime(kBetTipsHoldSeconds);
    if (m_freeSpinMode)
        return;
    if (m_autoSpin) {
        stopAutoSpin();
        return;
    }
    // m_quickStop lets one tap hurry the reels; further taps do nothing while the flag stays set.
    if (m_spinState == kSpinRunning && m_table->isSpinning() && !m_quickStop)
        onQuickSpin();
    else if (m_spinState == kSpinIdle && !m_table->isSpinning())
        onSpin();
}

void CSlotScreen::onQuickSpin()
{
    // Restarts the table's spin time along with the shorter durations below, which replace the
    // base timing until m_timing is set again.
    m_table->resetSpinTime();
    m_timing.duration = Spin_Quick_Duration;
    m_timing.columnDuration = Spin_Quick_Column_Duration;
    m_quickStop = true;
}

// The count must be stored before onAutoSpin, which writes it into the label at once.
void CSlotScreen::onSelectAutoSpinWithNum(int count)
{
    m_autoSpinsLeft = count;
    onAutoSpin();
}

void CSlotScreen::onAutoSpin()
{
    CGameConfig::playSoundWithName("Autoplay_active.mp3");
    setSpinButtonState(kButtonAuto);
    // Set before updateAutoSpinNum, which shows the label only while this flag is on.
    m_autoSpin = true;
    updateAutoSpinNum();
    // If the reels are still turning, only the mode changes here and no second spin is started on
    // top of the first.
    if (m_spinState == kSpinIdle && !m_table->isSpinning())
        onSpin();
}

// Ends the series, not the spin under way: the reels run on and m_autoSpinsLeft keeps its value.
// Calling it without auto spin changes nothing, which lets onTouchBegan call it for each touch
// outside free spins.
void CSlotScreen::stopAutoSpin()
{
    if (!m_autoSpin)
        return;
    // Cleared first, because resetSpinState hides the counter label only when neither auto spin
    // nor free spins are on.
    m_autoSpin = false;
    resetSpinState();
}

void CSlotScreen::resetSpinState()
{
    if (!m_autoSpin && !m_freeSpinMode)
        m_labelFreeSpin->setVisible(false);
    setSpinButtonState(kButtonSpin);
}

// A touch anywhere on the screen ends auto spin, except during free spins. Returning false leaves
// the touch unclaimed by this layer.
bool CSlotScreen::onTouchBegan(const Touch& touch)
{
    if (!m_freeSpinMode) {
        stopAutoSpin();
        CGhostActivity::config()->onClick(touch.location);
    }
    return false;
}

// Buttons of both layouts

void CSlotScreen::onPayTable()
{
    if (m_spinState != kSpinIdle)
        return;
    CPaytableLayer::showLayerWithFilePrefix(fmt::format("pt_{}", m_machine->getFID()),
                                            CSlotMachine::getPaytablePageNum());
}

void CSlotScreen::onBetDec()
{
    if (m_spinState != kSpinIdle)
        return;
    CGameData* data = CGameData::data();
    const int before = data->betType;
    data->changeBetType(false);
    updateTotalBet();
    // A lower request can wrap round to a higher type, for instance from 0 to the top one; the tip
    // is then shown as a rise, as it is when the minimum bet is reached.
    showBetDescLayer(data->checkBetReduceToMinBet() || data->betType > before);
    // With an unchanged type the hook is left out, so derived screens hear only of real changes.
    if (data->betType != before)
        onBetTypeChanged();
}

void CSlotScreen::onBetAdd()
{
    if (m_spinState != kSpinIdle)
        return;
    CGameData* data = CGameData::data();
    const int before = data->betType;
    data->changeBetType(true);
    updateTotalBet();
    // Mirrors onBetDec: going from the top type back to a lower one is shown as down, while an
    // unchanged type counts as up.
    showBetDescLayer(!(data->betType < before));
    if (data->betType != before)
        onBetTypeChanged();
    // Runs on every accepted tap, even when the bet type stayed the same, unlike onBetTypeChanged.
    onBetRaised();
}

void CSlotScreen::onAutoSpinButton()
{
    if (m_spinState != kSpinIdle)
        return;
    m_autoSpinNode->show();
    CGameConfig::playSoundWithName("changeaoto.mp3");
    onAutoSpinShown();
}

// Added to the running scene rather than to this layer, so it does not depend on this screen's own
// child order.
void CSlotScreen::onAchievement() { director().getRunningScene()->addChild(CAchievementLayer::createLayer()); }

void CSlotScreen::onTask()
{
    CTaskDailyLayer::showTaskDailyLayer();
    CGameGuideSystem::config()->completeGameGuide(kGuideTask);
}

// Progress goes in before the badge is checked, so an achievement completed by this very amount
// lights the badge at once.
void CSlotScreen::addAchievementNumWithType(int type, int subtype, int64_t amount)
{
    CAchievementSystem::config()->addNumWithType(type, subtype, amount);
    checkForCanCollectedAwardAlert();
}

// Can be called as often as needed: the tag finds an existing badge, so there is at most one, and
// it goes away once no completed achievement is left.
void CSlotScreen::checkForCanCollectedAwardAlert()
{
    if (!CAchievementSystem::config()->hasAchievementComplete()) {
        m_btnAchievement->removeChildByTag(kTagAchievementBadge);
        return;
    }
    if (m_btnAchievement->getChildByTag(kTagAchievementBadge))
        return;
    Sprite* badge = Sprite::create("tip_warning.png");
    badge->setPosition(CGameConfig::autoPosition(60, 70));
    // scaleTo aims at absolute values, so the starting scale is read once and both ends are built
    // from it; a scale of 1 swings between 1.15 and 0.85, each way taking 0.8 seconds.
    const float scale = badge->getScale();
    badge->runAction(repeatForever(
        sequence(scaleTo(kBadgePulseSeconds, scale * 1.15f), scaleTo(kBadgePulseSeconds, scale * 0.85f))));
    m_btnAchievement->addChild(badge, std::numeric_limits<int>::max(), kTagAchievementBadge);
}

// Developers' tools

void CSlotScreen::onSpinDebugMenu() { CSpinDebugLayer::showSpinDebugLayerWithDelegate(this); }

// Types 11 to 17 are tools that run at once and start no spin. Any other type is kept in
// m_debugSpinType and starts a spin, which is why the whole method needs an idle screen.
void CSlotScreen::onSpinDebugWithType(int type)
{
    if (m_spinState != kSpinIdle)
        return;
    CGameData* data = CGameData::data();
    switch (type) {
    case 11: CGuessWhereIs::create()->simulateResult(10000); break;
    case 12: CWateringLogic::config()->caculateAverageValue(10000); break;
    case 13:
    case 14:
        // Type 13 goes up one level, type 14 ten, with a single refresh of the display after the
        // loop.
        for (int i = type == 13 ? 1 : 10; i > 0; --i)
            data->levelUp();
        updateExp();
        break;
    case 15:
        data->addExp(data->getExpWithLevel(data->getLevel() + 1));
        updateExp();
        break;
    case 16: CFarmMachineSystem::config()->upMachineStarLevel(data->getSlotMachineFID()); break;
    default:
        m_debugSpinType = type;
        onSpin();
        break;
    }
}

// Display

void CSlotScreen::setSpinButtonState(int look)
{
    static constexpr std::string_view pictures[] = {"btn_spin.png", "btn_spin_auto.png", "btn_spin_free.png"};
    static constexpr std::string_view particles[] = {"lvsespin.plist", "fensespin.plist", "lansespin.plist"};
    const int index = std::clamp(look, 0, 2);
    m_btnSpin->setPicture(pictures[index]);
    // Without this the particle of the earlier look would stay and pile up with each change of
    // state.
    m_btnSpin->removeChildByTag(kTagSpinParticle);
    if (ParticleSystem* particle = GameUtils::createParticleWithFile(particles[index])) {
        particle->setPosition(CGameConfig::autoPosition(100, 60));
        m_btnSpin->addChild(particle, 1, kTagSpinParticle);
    }
}

void CSlotScreen::addTasksActivityButton()
{
    // The button is made once; later calls, such as a repeated showTaskButton, keep the first one.
    if (m_tasksActivityButton)
        return;
    m_tasksActivityButton = CTasksActivityButton::create();
    m_nodeTasksActivity->addChild(m_tasksActivityButton);
}

void CSlotScreen::showTaskButton()
{
    if (!CTaskDailySystem::getInstance()->getIsDisplayTaskBtn()) {
        m_btnTask->setEnabled(false);
        m_btnTask->setVisible(false);
        addTasksActivityButton();
    }
    CGameGuideSystem::config()->checkForAddGameGuide(kGuideTask, m_btnTask);
    // Looked up by name so that repeated calls add a single tip. The tip gets a function rather
    // than a value, so it can ask again whether something can be collected.
    if (!getChildByName(kTaskTipName)) {
        CTipUpdateNode* tip = CTipUpdateNode::create(
            m_btnTask, [] { return CTaskDailySystem::getInstance()->getAnyUnitIsCanCollect(); }, {60, 70},
            CTipUpdateNode::kTaskKind);
        tip->setName(kTaskTipName);
        addChild(tip);
    }
}

// Only ever turns the button on: when the task system does not want it shown, the state set by
// showTaskButton stays.
void CSlotScreen::offerTaskButton()
{
    if (CTaskDailySystem::getInstance()->getIsDisplayTaskBtn()) {
        m_btnTask->setVisible(true);
        m_btnTask->setEnabled(true);
    }
    CGameGuideSystem::config()->checkForAddGameGuide(kGuideTask, m_btnTask);
}

// The spin button is left out on purpose of its other uses: it must still take taps to hurry the
// reels or stop auto spin while the rest is disabled.
void CSlotScreen::enableButtonState(bool enable)
{
    CGameConfig::enableMainMenuButtonState(enable);
    for (MenuItem* button : {m_btnAchievement, m_btnPayTable, m_btnBetAdd, m_btnBetDec, m_btnTask})
        button->setEnabled(enable);
    m_btnAutoSpin->setEnabled(enable);
    // Both nodes exist only after their add methods have run, so either may be null here.
    if (m_tasksActivityButton)
        m_tasksActivityButton->enableButtonState(enable);
    // The auto spin choice closes on enabling as well as on disabling.
    if (m_autoSpinNode)
        m_autoSpinNode->hide();
}

void CSlotScreen::updateTotalBet()
{
    GameUtils::setFormatValueWithLabel(m_labelTotalBet, getTotalBet(), m_totalBetWidth);
}

// The number shown is the stored last win, or the running total in free spins; win only decides
// about the particles. With a total of 500 after a win of 200, the label counts to 500 and the
// particles play.
void CSlotScreen::updateLastWinNum(bool animate, int64_t win)
{
    const int64_t shown = m_freeSpinMode ? getFreeSpinWin() : CGameData::data()->lastWin;
    GameUtils::runLabelNumberTo(m_labelLastWin, shown, animate ? kCountUpSeconds : 0, m_lastWinWidth, true);
    if (animate && win > 0) {
        GameUtils::playParticleWithFile("part_datingchouma.plist", m_nodeLastwin, 0, {});
        GameUtils::playParticleWithFile("part_lastwin_shanguang.plist", m_nodeLastwin, -1, {});
    }
}

void CSlotScreen::resetLastWin()
{
    CGameData::data()->lastWin = 0;
    // A count-up still running would otherwise go on writing its numbers over the reset value.
    m_labelLastWin->stopAllActions();
    GameUtils::setFormatValueWithLabel(m_labelLastWin, m_freeSpinMode ? getFreeSpinWin() : 0, m_lastWinWidth);
}

void CSlotScreen::updateFreeSpinNum()
{
    m_freeSpinsLeft = m_machine->getFreeSpinNum();
    // In free spin mode the label stays visible at zero, reading 0 with the plural text; only
    // exactly 1 takes the singular.
    m_labelFreeSpin->setVisible(m_freeSpinMode || m_freeSpinsLeft > 0);
    m_labelFreeSpin->setText(fmt::format(
        "{} {}", m_freeSpinsLeft, CGameConfig::getLocalizedString(m_freeSpinsLeft == 1 ? "FREE SPIN" : "FREE SPINS")));
}

void CSlotScreen::updateAutoSpinNum()
{
    // Auto spin and free spins share this label, and free spins have precedence.
    if (m_freeSpinMode)
        return;
    m_labelFreeSpin->setVisible(m_autoSpin);
    m_labelFreeSpin->setText(fmt::format("{} {}", m_autoSpinsLeft, CGameConfig::getLocalizedString("LEFT")));
}

void CSlotScreen::updateCoinsNum(bool animate) { CGameConfig::updateCoins(animate); }
void CSlotScreen::updateGemsNum(bool animate) { CGameConfig::updateGems(animate); }
void CSlotScreen::updateExp() { CGameConfig::updateExp(true); }

void CSlotScreen::onIapPurchaseSucceed(int amount)
{
    if (amount != 0) {
        updateCoinsNum(true);
        updateGemsNum(true);
    }
}

void CSlotScreen::OnGameInfoUpdate()
{
    updateCoinsNum(false);
    updateGemsNum(false);
    updateExp();
}

// The reward is booked when the flying picture arrives, not when it sets off: products go to the
// warehouse under the machine's product FID, experience to the player's data. Other fly types
// change nothing here.
void CSlotScreen::onFlyOver(int type, int amount)
{
    if (type == kFlyProduct) {
        const int fid = m_machine->getProductFID();
        CWarehouseSystem::config()->addResWithFID(fid, amount, true, true);
        addAchievementNumWithType(kAchievementProduct, fid, amount);
    }
    if (type == kFlyExp) {
        CGameData::data()->addExp(amount);
        addAchievementNumWithType(kAchievementExp, amount);
        updateExp();
    }
}
