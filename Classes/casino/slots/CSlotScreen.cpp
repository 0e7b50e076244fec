#include "casino/slots/CSlotScreen.h"

#include "WateringGame/CWateringLogic.h"
#include "casino/achievements/CAchievementLayer.h"
#include "casino/achievements/CAchievementSystem.h"
#include "casino/guesswhereis/CGuessWhereIs.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/popups/CPaytableLayer.h"
#include "casino/slots/SlotPopups.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "events/ghost/CGhostActivity.h"
#include "events/taskchain/CTaskDailyLayer.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

#include <limits>

using namespace engine;
using namespace engine::action;

const SpinTiming Spin_Base{1.0f, 0.5f, 6.0f, 4.0f};
const SpinTiming Spin_Auto{0.4f, 0.2f, 5.0f, 3.0f};
const SpinTiming Spin_Free{0.3f, 0.1f, 6.0f, 3.0f};
const float Spin_Quick_Duration = 0.1f;
const float Spin_Quick_Column_Duration = 0.1f;

namespace {
constexpr int kFreeSpinsWon = 10;
constexpr float kFreeSpinResumeDelay = 2;
constexpr float kLineCycleSeconds = 2;
constexpr float kCountUpSeconds = 0.5f;
constexpr int kTagSpinParticle = 100;
constexpr int kTagFreeSpinFrame = 1;
constexpr float kFrameTintSeconds = 0.2f;
constexpr Color kFrameTints[] = {{255, 237, 83}, {135, 255, 82}, {255, 132, 254}, {57, 243, 255}};
constexpr int kBuildingCategory = 1;
constexpr int kAchievementWin = 1;
constexpr int kAchievementExp = 4;
constexpr int kAchievementMaxBet = 8;
constexpr int kTaskWin = 1;
constexpr int kTaskBetTotal = 0;
constexpr int kTaskSpins = 2;
constexpr int kSevenDayWin = 1;
constexpr int kSevenDaySmallBet = 3;
constexpr int kSevenDayBet = 4;
constexpr int kSevenDayBigBet = 6;
constexpr int64_t kSmallBetForTask = 15000;
constexpr int64_t kBigBetForTask = 150000;
constexpr int kAchievementSymbol = 2;
constexpr int kAchievementRun3 = 5;
constexpr int kTagAchievementBadge = 11111;
constexpr float kBadgePulseSeconds = 0.8f;
constexpr int kWinFiveOfAKind = 5;

bool asksForInterstitial(int totalSpins)
{
    return totalSpins == 10 || totalSpins == 30 || (totalSpins > 49 && totalSpins % 50 == 0);
}
} // namespace

CSlotScreen::CSlotScreen() : m_machine(CGameData::data()->getSlotMachine()) {}

CSlotScreen::~CSlotScreen()
{
    stopReelLoop();
    if (m_table)
        m_table->setDelegate(nullptr);
}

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

void CSlotScreen::buildScreen(Node* scene)
{
    setTouchEnabled(true);
    setSwallowsTouches(false);
    addChild(scene);
    const int fid = m_machine ? m_machine->getFID() : 1;
    m_spriteBg->setPicture(fmt::format("room_bg2_{}.jpg", fid));
    m_spriteMask->setPicture(fmt::format("room_bg_{}.png", fid));
    if (CGameConfig::isSmallDevice())
        m_spriteBg->setScale(0.85f);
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
    if (m_freeSpinMode)
        m_freeSpinBet = m_machine->getFreeSpinBet();
    m_lineCount = m_machine->getLineNum();
    m_lineLayer = createLineLayer(frame.size);
    m_table->setPosition(frame.origin);
    m_table->setDelegate(this);
    m_nodeSpinTable->addChild(m_table, 1);
    m_lineLayer->setPosition(frame.origin);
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

void CSlotScreen::onExit()
{
    stopReelLoop();
    Layer::onExit();
}

int64_t CSlotScreen::getTotalBet() const
{
    return CSlotGameConfig::config()->getTotalBetWithType(CGameData::data()->betType, m_lineCount);
}

int64_t CSlotScreen::getFreeSpinWin() const { return m_machine->getFreeSpinWin(); }

int CSlotScreen::reportedAmount(int64_t amount)
{
    return static_cast<int>(
        std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Buttons

void CSlotScreen::onSpinButton()
{
    if (m_freeSpinMode)
        return;
    if (m_autoSpin) {
        stopAutoSpin();
        return;
    }
    if (m_spinState == kSpinRunning && m_table->isSpinning() && !m_quickStop)
        onQuickSpin();
    else if (m_spinState == kSpinIdle && !m_table->isSpinning())
        onSpin();
}

void CSlotScreen::onQuickSpin()
{
    m_table->resetSpinTime();
    m_timing.duration = Spin_Quick_Duration;
    m_timing.columnDuration = Spin_Quick_Column_Duration;
    m_quickStop = true;
}

void CSlotScreen::onSelectAutoSpinWithNum(int count)
{
    m_autoSpinsLeft = count;
    onAutoSpin();
}

void CSlotScreen::onAutoSpin()
{
    CGameConfig::playSoundWithName("Autoplay_active.mp3");
    setSpinButtonState(kButtonAuto);
    m_autoSpin = true;
    updateAutoSpinNum();
    if (m_spinState == kSpinIdle && !m_table->isSpinning())
        onSpin();
}

void CSlotScreen::stopAutoSpin()
{
    if (!m_autoSpin)
        return;
    m_autoSpin = false;
    resetSpinState();
}

void CSlotScreen::resetSpinState()
{
    if (!m_autoSpin && !m_freeSpinMode)
        m_labelFreeSpin->setVisible(false);
    setSpinButtonState(kButtonSpin);
}

bool CSlotScreen::onTouchBegan(const Touch& touch)
{
    if (!m_freeSpinMode) {
        stopAutoSpin();
        CGhostActivity::config()->onClick(touch.location);
    }
    return false;
}

// One spin

bool CSlotScreen::checkChips(int64_t totalBet) { return CGameData::data()->hasCoins(totalBet, true, this); }

void CSlotScreen::onSpin()
{
    CGameData* data = CGameData::data();
    const int previousBet = m_machine->getBetType();
    data->setBetType(data->betType, m_freeSpinMode);
    updateTotalBet();
    if (previousBet != m_machine->getBetType())
        onBetTypeChanged();
    CGameConfig::resetColumnStopSoundIndex();
    stopShowLine();
    m_timing = Spin_Base;
    data->lastWin = 0;
    const int64_t totalBet = getTotalBet();

    if (m_freeSpinMode) {
        m_timing = Spin_Free;
        if (!m_machine->hasFreeSpin()) {
            endFreeSpins();
            return;
        }
        m_machine->addFreeSpinNum(-1);
        updateFreeSpinNum();
    } else {
        if (m_autoSpin)
            m_timing = Spin_Auto;
        if (!checkChips(totalBet)) {
            log::info("too few chips for a spin of {}", totalBet);
            if (m_autoSpin) {
                m_spinState = kSpinIdle;
                m_autoSpin = false;
                resetSpinState();
                enableButtonState(true);
            }
            return;
        }
        data->addCoins(-totalBet);
        CTasksActivitySystem* tasks = CTasksActivitySystem::config();
        tasks->checkTaskCompletedValue(kTaskBetTotal, totalBet, 0);
        tasks->checkTaskCompletedValue(kTaskSpins, 1, 0);
        tasks->checkTaskCompletedValueForSpinWithTotalBet(1, totalBet);
        if (data->boostType > 1 && data->hasGems(data->boostType)) {
            data->addGems(-data->boostType);
            updateGemsNum(true);
        }
        updateCoinsNum(true);
        resetLastWin();
    }

    // Only a spin that starts counts for the seven-day tasks.
    CTaskDailySystem* sevenDay = CTaskDailySystem::getInstance();
    if (totalBet == kSmallBetForTask)
        sevenDay->updateCounts(kSevenDaySmallBet, 1);
    if (totalBet == kBigBetForTask)
        sevenDay->updateCounts(kSevenDayBigBet, 1);
    sevenDay->updateCounts(kSevenDayBet, totalBet);

    GameUtils::playParticleWithFile("part_spin_hou.plist", m_spinPosNode, -2, {});
    flySpinExp();
    m_machine->setCurrentPayoutGearWithConfigValue(
        m_freeSpinMode ? CGameData::getConfigFreeSpinPayout() : data->getConfigSpinPayout(reportedAmount(totalBet)));

    if (m_autoSpin) {
        if (--m_autoSpinsLeft <= 0) {
            m_autoSpin = false;
            m_autoSpinsLeft = 0;
            resetSpinState();
        }
        updateAutoSpinNum();
    }
    m_machine->randomSetRowIconIndex();
    onSpinStarted();

    m_table->spin();
    m_spinState = kSpinRunning;
    CGameConfig::playSoundWithName("Spin.mp3");
    m_machine->addSpinNum();
    enableButtonState(false);
    if (m_machine->getMachineType() == kMachineCascading)
        CGameConfig::playSoundWithName("waterflow.mp3");
    else
        playReelLoop("duration1.mp3");

    if (!m_freeSpinMode && data->isMaxBet())
        CAchievementSystem::config()->addNumWithType(kAchievementMaxBet, 1);
    if (asksForInterstitial(data->getTotalSpin()))
        SNSFunction_showNGageIncentedInterstitialIfCan("Thanks for playing!");
}

void CSlotScreen::flySpinExp()
{
    if (m_freeSpinMode)
        return;
    CGameData* data = CGameData::data();
    const int stars = CFarmBuildSystem::config()->getStarLevel(kBuildingCategory, m_machine->getFID());
    const float gain = static_cast<float>(CGameData::getExpWithBetType(data->betType)) * (1 + 0.05f * stars);
    const auto exp = static_cast<int64_t>(gain);
    data->addExp(exp);
    CGameConfig::updateExp(true);
    CAchievementSystem::config()->addNumWithType(kAchievementExp, exp);
}

void CSlotScreen::playReelLoop(std::string_view file)
{
    stopReelLoop();
    m_reelLoop = CGameConfig::playSoundWithName(file, true);
}

void CSlotScreen::stopReelLoop()
{
    CGameConfig::stopSoundWithId(m_reelLoop);
    m_reelLoop = 0;
}

// The grid's questions

int CSlotScreen::getCellType(SpinTable* /*table*/, int row, int column)
{
    return m_machine->getCellTypeWithCol(row, column);
}

void CSlotScreen::cellWillSpinInTable(SpinTable* /*table*/, SpinTableCell* cell, int index, int column)
{
    if (index == 0)
        m_machine->spinGapWithCol(column);
    cell->setCellType(m_machine->getCellTypeWithCol(index, column));
    decorateCell(cell);
}

float CSlotScreen::spinVelocity(int /*column*/) { return CGameConfig::autoLength(m_timing.velocity); }
float CSlotScreen::spinVelocityShowResult(int /*column*/) { return CGameConfig::autoLength(m_timing.resultVelocity); }
float CSlotScreen::spinDuration(int column) { return column * m_timing.columnDuration + m_timing.duration; }
bool CSlotScreen::spinCanOver(int column) { return m_machine->checkToTarget(column); }

float CSlotScreen::spinOverDelayDuration(SpinTable* /*table*/)
{
    return m_machine->getMachineType() == kMachineCascading ? 0 : 0.2f;
}

// Winnings

void CSlotScreen::payWin(int64_t win)
{
    if (m_freeSpinMode)
        return;
    CGameData::data()->addCoins(win);
    CTaskDailySystem::getInstance()->updateCounts(kSevenDayWin, reportedAmount(win));
    CTasksActivitySystem::config()->checkTaskCompletedValue(kTaskWin, reportedAmount(win), 0);
    CAchievementSystem::config()->addNumWithType(kAchievementWin, win);
    if (win > 0)
        updateCoinsNum(true);
}

// The result

void CSlotScreen::beginResult(SpinTable* table)
{
    m_debugSpinType = 0;
    m_ghostHook = true;
    m_spinWin = 0;
    m_fiveOfAKind = false;
    m_quickStop = false;
    m_spinState = kSpinResult;
    for (int column = 0; column < table->getColumns(); ++column)
        for (int row = 0; row < table->getRows(); ++row) {
            SpinTableCell* cell = table->tableCellAt(row + 1, column);
            if (!cell || cell->getMark() != SpinTableCell::kMarkNew)
                continue;
            onNewCell(cell);
            addAchievementNumWithType(kAchievementSymbol, cell->getCellType(), 1);
            cell->setMark(SpinTableCell::kMarkCounted);
        }
}

int64_t CSlotScreen::readLines(SpinTable* table, std::vector<CLine>* found)
{
    const int lineBet =
        m_freeSpinMode ? m_freeSpinBet : CSlotGameConfig::config()->getOneLineBetWithType(CGameData::data()->betType);
    const std::vector<CLine> lines = findWinningLines(*m_machine, table->getWindow(), m_freeSpinMode);
    m_lineLayer->setDrawLine(lines, !lines.empty());
    m_fiveOfAKind = hasFiveOfAKind(*m_machine, lines);
    for (const CLine& line : lines)
        if (line.runLength >= 3 && line.runLength <= 5)
            addAchievementNumWithType(kAchievementRun3 + line.runLength - 3, line.cellType, 1);
    const int64_t win = getLinesWin(*m_machine, lines, lineBet, m_freeSpinMode);
    if (found)
        *found = lines;
    return win;
}

void CSlotScreen::finishResult(int64_t spinWin, float delay)
{
    CGameData* data = CGameData::data();
    payWin(data->lastWin);
    CDataCollectSystem::logSpin(m_machine->getFID(), m_freeSpinMode ? 2 : 1, getTotalBet(), spinWin);
    updateLastWinNum(true, spinWin);
    m_spinWin = data->lastWin;
    scheduleOnce("spinOver", delay, [this] { checkSpinOver(); });
}

void CSlotScreen::checkSpinOver()
{
    m_lineLayer->hideLine();
    CGameData* data = CGameData::data();
    if (!data->checkUpLevel()) {
        checkSpinOver2();
        return;
    }
    m_ghostHook = false;
    data->levelUp();
    onLevelUpShown();
    updateExp();
    const int level = data->getLevel();
    slot_popups::showLevelUp(this, level, Callback(this, [this] { upLevelCB(); }));
    data->addCoins(CGameData::getLevelUpBonusCoins(level));
    data->addGems(CGameData::getLevelUpBonusGems(level));
    updateCoinsNum(true);
    updateGemsNum(true);
    updateTotalBet();
    if (level >= 6 && (level - 6) % 5 == 0)
        SNSFunction_setIsBindEmailTipShowed(false);
}

int CSlotScreen::takeBigWinType(int64_t win)
{
    if (const tBigWinType type = getBigWinType(win, getTotalBet()); type != kBigWinNone)
        return type;
    if (!m_fiveOfAKind)
        return 0;
    m_fiveOfAKind = false;
    if (const int index = m_lineLayer->get5OfKindLineIndex(); index >= 0)
        m_lineLayer->setDrawLineWithIndex(index);
    return kWinFiveOfAKind;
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
    showBetDescLayer(data->checkBetReduceToMinBet() || data->betType > before);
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
    showBetDescLayer(!(data->betType < before));
    if (data->betType != before)
        onBetTypeChanged();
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

void CSlotScreen::onAchievement() { director().getRunningScene()->addChild(CAchievementLayer::createLayer()); }

void CSlotScreen::onTask()
{
    CTaskDailyLayer::showTaskDailyLayer();
    onTaskShown();
}

void CSlotScreen::addAchievementNumWithType(int type, int subtype, int64_t amount)
{
    CAchievementSystem::config()->addNumWithType(type, subtype, amount);
    checkForCanCollectedAwardAlert();
}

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
    const float scale = badge->getScale();
    badge->runAction(repeatForever(
        sequence(scaleTo(kBadgePulseSeconds, scale * 1.15f), scaleTo(kBadgePulseSeconds, scale * 0.85f))));
    m_btnAchievement->addChild(badge, std::numeric_limits<int>::max(), kTagAchievementBadge);
}

// Developers' tools

void CSlotScreen::onSpinDebugMenu() { CSpinDebugLayer::showSpinDebugLayerWithDelegate(this); }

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

// Free spins

void CSlotScreen::continueFreeSpin() { onSpin(); }

void CSlotScreen::showFreeSpinTip()
{
    stopAutoSpin();
    m_machine->addFreeSpinNum(kFreeSpinsWon);
    updateFreeSpinNum();
    setSpinButtonState(kButtonFree);
    slot_popups::showFreeSpins(this, kFreeSpinsWon, Callback(this, &CSlotScreen::startFreeSpin));
}

void CSlotScreen::startFreeSpin()
{
    if (!m_freeSpinMode)
        resetLastWin();
    m_freeSpinMode = true;
    m_spinState = kSpinIdle;
    m_btnSpin->setEnabled(false);
    m_table->setAllColumnBackgroundState(1);
    showFreeSpinEffect();
    onSpin();
}

void CSlotScreen::endFreeSpins()
{
    // The total was kept with the machine since the first free spin; it is paid here, once, and then forgotten.
    const int64_t total = m_machine->getFreeSpinWin();
    m_machine->resetFreeSpinWin();
    m_machine->resetFreeHeart();
    onFreeSpinsOver();
    m_freeSpinMode = false;
    m_freeSpinsLeft = 0;
    m_machine->resetFreeSpinNum();
    m_spinState = kSpinResult;
    stopReelLoop();
    slot_popups::showFreeSpinsOver(this, total, Callback(this, &CSlotScreen::freeSpinFinish));
    payWin(total);
    // The label keeps showing what they won until the next spin.
    CGameData::data()->lastWin = total;
    updateLastWinNum(false, total);
}

void CSlotScreen::freeSpinFinish()
{
    m_spinState = kSpinIdle;
    m_btnSpin->setEnabled(true);
    m_table->setAllColumnBackgroundState(0);
    hideFreeSpinEffect();
    updateFreeSpinNum();
    resetSpinState();
    enableButtonState(true);
}

void CSlotScreen::showFreeSpinFrame(std::string_view picture, Vec2 share)
{
    if (m_spriteBg->getChildByTag(kTagFreeSpinFrame))
        return;
    Sprite* frame = Sprite::create(picture);
    const Size size = m_spriteBg->getContentSize();
    frame->setPosition(size.width * share.x, size.height * share.y);
    std::vector<Action*> tints;
    for (Color tint : kFrameTints)
        tints.push_back(tintTo(kFrameTintSeconds, tint));
    frame->runAction(repeatForever(sequence(tints)));
    m_spriteBg->addChild(frame, 1, kTagFreeSpinFrame);
}

void CSlotScreen::hideFreeSpinEffect() { m_spriteBg->removeChildByTag(kTagFreeSpinFrame); }

// The end of a spin

void CSlotScreen::spinCheckFinish()
{
    if (m_ghostHook)
        CGhostActivity::config()->spinOperation(reportedAmount(m_spinWin), reportedAmount(getTotalBet()),
                                                m_freeSpinMode);
    m_ghostHook = false;
    if (!m_autoSpin && !m_freeSpinMode)
        startShowLine();
    else
        onSpin();
}

void CSlotScreen::startShowLine()
{
    enableButtonState(true);
    m_lineIndex = 0;
    m_lineShowCount = static_cast<int>(m_lineLayer->getLineArray().size());
    if (m_lineShowCount > 0) {
        updateShowLine(0);
        schedule(&CSlotScreen::updateShowLine, Timing(kLineCycleSeconds));
        m_table->showLineEffect();
    }
    m_spinState = kSpinIdle;
}

void CSlotScreen::updateShowLine(float /*seconds*/)
{
    const auto& lines = m_lineLayer->getLineArray();
    if (lines.empty())
        return;
    m_table->hideAllCellEffect(false);
    m_lineIndex %= static_cast<int>(lines.size());
    m_lineLayer->setDrawLineWithIndex(m_lineIndex);
    const CLine& line = lines[m_lineIndex];
    for (int column = 0; column < line.runLength; ++column)
        if (SpinTableCell* cell =
                m_table->tableCellAt(m_machine->getLineRowIndexWihtType(line.index, column) + 1, column))
            cell->showBonusEffect(true);
    m_lineIndex = (m_lineIndex + 1) % static_cast<int>(lines.size());
}

void CSlotScreen::stopShowLine()
{
    unschedule(&CSlotScreen::updateShowLine);
    m_lineLayer->hideLine();
    m_table->hideAllCellEffect(true);
    m_table->hideLineEffect();
}

// Display

void CSlotScreen::setSpinButtonState(int look)
{
    static constexpr std::string_view pictures[] = {"btn_spin.png", "btn_spin_auto.png", "btn_spin_free.png"};
    static constexpr std::string_view particles[] = {"lvsespin.plist", "fensespin.plist", "lansespin.plist"};
    const int index = std::clamp(look, 0, 2);
    m_btnSpin->setPicture(pictures[index]);
    m_btnSpin->removeChildByTag(kTagSpinParticle);
    if (ParticleSystem* particle = GameUtils::createParticleWithFile(particles[index])) {
        particle->setPosition(CGameConfig::autoPosition(100, 60));
        m_btnSpin->addChild(particle, 1, kTagSpinParticle);
    }
}

void CSlotScreen::addTasksActivityButton()
{
    if (m_tasksActivityButton)
        return;
    m_tasksActivityButton = CTasksActivityButton::create();
    m_nodeTasksActivity->addChild(m_tasksActivityButton);
}

void CSlotScreen::enableButtonState(bool enable)
{
    CGameConfig::enableMainMenuButtonState(enable);
    for (MenuItem* button : {m_btnAchievement, m_btnPayTable, m_btnBetAdd, m_btnBetDec, m_btnTask})
        button->setEnabled(enable);
    m_btnAutoSpin->setEnabled(enable);
    if (m_tasksActivityButton)
        m_tasksActivityButton->enableButtonState(enable);
    if (m_autoSpinNode)
        m_autoSpinNode->hide();
}

void CSlotScreen::updateTotalBet()
{
    GameUtils::setFormatValueWithLabel(m_labelTotalBet, getTotalBet(), m_totalBetWidth);
}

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
    m_labelLastWin->stopAllActions();
    GameUtils::setFormatValueWithLabel(m_labelLastWin, m_freeSpinMode ? getFreeSpinWin() : 0, m_lastWinWidth);
}

void CSlotScreen::updateFreeSpinNum()
{
    m_freeSpinsLeft = m_machine->getFreeSpinNum();
    m_labelFreeSpin->setVisible(m_freeSpinMode || m_freeSpinsLeft > 0);
    m_labelFreeSpin->setText(fmt::format(
        "{} {}", m_freeSpinsLeft, CGameConfig::getLocalizedString(m_freeSpinsLeft == 1 ? "FREE SPIN" : "FREE SPINS")));
}

void CSlotScreen::updateAutoSpinNum()
{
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

void CSlotScreen::onFlyOver(int type, int amount)
{
    if (type == kFlyExp) {
        CGameData::data()->addExp(amount);
        CAchievementSystem::config()->addNumWithType(kAchievementExp, amount);
        updateExp();
    }
}
