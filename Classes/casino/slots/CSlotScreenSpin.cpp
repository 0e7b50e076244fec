/*
 * Carries a slot spin from its start to the next one. onSpin takes the bet or uses up a free spin,
 * lets the machine choose the symbols and sets the table turning; while it turns, the table asks
 * the delegate methods here for symbols, speeds and stopping times. The result then passes through
 * beginResult, readLines, finishResult and checkSpinOver to the screen's own checkSpinOver2.
 * spinCheckFinish closes the circle: it shows the winning lines, or calls onSpin again during auto
 * or free spins. The steps share m_spinState, m_autoSpin, m_freeSpinMode and the player's lastWin,
 * so their order matters.
 */
#include "casino/machine/CSlotGameConfig.h"
#include "casino/slots/CSlotScreen.h"
#include "casino/slots/SlotPopups.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "events/ghost/CGhostActivity.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "ui/GameUtilsUi.h"

// The spin of a slot screen: its start, the questions of the reels, the result and its pay, free spins, and the
// winning lines shown once it is over.

using namespace engine;
using namespace engine::action;

const SpinTiming Spin_Base{1.0f, 0.5f, 6.0f, 4.0f};
const SpinTiming Spin_Auto{0.4f, 0.2f, 5.0f, 3.0f};
const SpinTiming Spin_Free{0.3f, 0.1f, 6.0f, 3.0f};
const float Spin_Quick_Duration = 0.1f;
const float Spin_Quick_Column_Duration = 0.1f;

namespace {
constexpr int kFreeSpinsWon = 10;
constexpr float kLineCycleSeconds = 2;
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
constexpr int kWinFiveOfAKind = 5;
bool asksForInterstitial(int totalSpins)
{
    // True at 10, 30, 50, 100, 150 and so on in steps of 50.
    return totalSpins == 10 || totalSpins == 30 || (totalSpins > 49 && totalSpins % 50 == 0);
}
} // namespace

// One spin

bool CSlotScreen::checkChips(int64_t totalBet) { return CGameData::data()->hasCoins(totalBet, true, this); }

void CSlotScreen::onSpin()
{
    CGameData* data = CGameData::data();
    // Read before the bet is set again, so that the comparison below can tell whether the
    // machine's bet type has changed.
    const int previousBet = m_machine->getBetType();
    data->setBetType(data->betType, m_freeSpinMode);
    updateTotalBet();
    if (previousBet != m_machine->getBetType())
        onBetTypeChanged();
    CGameConfig::resetColumnStopSoundIndex();
    stopShowLine();
    m_timing = Spin_Base;
    // finishResult pays out of lastWin, and endFreeSpins leaves the round's total in it, so each
    // spin has to start from zero.
    data->lastWin = 0;
    const int64_t totalBet = getTotalBet();

    if (m_freeSpinMode) {
        m_timing = Spin_Free;
        // The call after the last free spin lands here and closes the round instead of spinning.
        // Ten free spins with none added therefore take eleven calls of onSpin.
        if (!m_machine->hasFreeSpin()) {
            endFreeSpins();
            return;
        }
        m_machine->addFreeSpinNum(-1);
        updateFreeSpinNum();
    } else if (!payForSpin(totalBet)) {
        return;
    }
    countSpinForTasks(totalBet);

    GameUtils::playParticleWithFile("part_spin_hou.plist", m_spinPosNode, -2, {});
    flySpinExp();
    m_machine->setCurrentPayoutGearWithConfigValue(
        m_freeSpinMode ? CGameData::getConfigFreeSpinPayout() : data->getConfigSpinPayout(reportedAmount(totalBet)));

    if (m_autoSpin) {
        // Auto spin is switched off as its last spin starts, not when it ends, so spinCheckFinish
        // then goes to the line display. With 3 left the count runs 2, 1, 0 and three spins are
        // made. The last one keeps the Spin_Auto timing that payForSpin has already set.
        if (--m_autoSpinsLeft <= 0) {
            m_autoSpin = false;
            m_autoSpinsLeft = 0;
            resetSpinState();
        }
        updateAutoSpinNum();
    }
    // The machine must have its symbols before the table turns, because getCellType and
    // cellWillSpinInTable read them from the machine.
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
        addAchievementNumWithType(kAchievementMaxBet, 1);
    if (asksForInterstitial(data->getTotalSpin()))
        SNSFunction_showNGageIncentedInterstitialIfCan("Thanks for playing!");
}

// When the chips do not reach, it returns before anything is taken or counted, and onSpin gives up
// the spin.
bool CSlotScreen::payForSpin(int64_t totalBet)
{
    if (m_autoSpin)
        m_timing = Spin_Auto;
    if (!checkChips(totalBet)) {
        log::info("too few chips for a spin of {}", totalBet);
        // An auto spin comes straight from the previous result, without the startShowLine that
        // sets the state to idle and enables the buttons. Both have to be done here, or the screen
        // would stay stuck in the result state.
        if (m_autoSpin) {
            m_spinState = kSpinIdle;
            m_autoSpin = false;
            resetSpinState();
            enableButtonState(true);
        }
        return false;
    }
    CGameData* data = CGameData::data();
    data->addCoins(-totalBet);
    CTasksActivitySystem* tasks = CTasksActivitySystem::config();
    tasks->checkTaskCompletedValue(kTaskBetTotal, totalBet, 0);
    tasks->checkTaskCompletedValue(kTaskSpins, 1, 0);
    tasks->checkTaskCompletedValueForSpinWithTotalBet(1, totalBet);
    // A boost costs as many gems as its value, so a boost of 3 takes 3. With too few gems none are
    // taken and the spin still goes on.
    if (data->boostType > 1 && data->hasGems(data->boostType)) {
        data->addGems(-data->boostType);
        updateGemsNum(true);
    }
    updateCoinsNum(true);
    resetLastWin();
    return true;
}

// Free spins count here too, with the total bet, although they cost no chips.
void CSlotScreen::countSpinForTasks(int64_t totalBet)
{
    // Only a spin that starts counts for the seven-day tasks.
    CTaskDailySystem* sevenDay = CTaskDailySystem::getInstance();
    if (totalBet == kSmallBetForTask)
        sevenDay->updateCounts(kSevenDaySmallBet, 1);
    if (totalBet == kBigBetForTask)
        sevenDay->updateCounts(kSevenDayBigBet, 1);
    sevenDay->updateCounts(kSevenDayBet, totalBet);
}

void CSlotScreen::flySpinExp()
{
    if (m_freeSpinMode)
        return;
    CGameData* data = CGameData::data();
    const int stars = CFarmBuildSystem::config()->getStarLevel(kBuildingCategory, m_machine->getFID());
    // Each star adds 5 percent and the cast below drops the fraction: a base of 10 with 3 stars
    // gives 11.5, so 11 is added.
    const float gain = static_cast<float>(CGameData::getExpWithBetType(data->betType)) * (1 + 0.05f * stars);
    const auto exp = static_cast<int64_t>(gain);
    data->addExp(exp);
    CGameConfig::updateExp(true);
    addAchievementNumWithType(kAchievementExp, exp);
}

void CSlotScreen::playReelLoop(std::string_view file)
{
    // Only one sound id is kept. Without this stop, an earlier loop would play on with no id left
    // to end it.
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
    // Done once per pass, at the first cell and before its type is read, so that this cell already
    // shows the column as it is after the call.
    if (index == 0)
        m_machine->spinGapWithCol(column);
    cell->setCellType(m_machine->getCellTypeWithCol(index, column));
    decorateCell(cell);
}

float CSlotScreen::spinVelocity(int /*column*/) { return CGameConfig::autoLength(m_timing.velocity); }
float CSlotScreen::spinVelocityShowResult(int /*column*/) { return CGameConfig::autoLength(m_timing.resultVelocity); }
// Columns count from 0 and stop one after another. With Spin_Base, column 0 turns for 1 second and
// column 2 for 2 * 0.5 + 1 = 2 seconds.
float CSlotScreen::spinDuration(int column) { return column * m_timing.columnDuration + m_timing.duration; }
bool CSlotScreen::spinCanOver(int column) { return m_machine->checkToTarget(column); }

float CSlotScreen::spinOverDelayDuration(SpinTable* /*table*/)
{
    return m_machine->getMachineType() == kMachineCascading ? 0 : 0.2f;
}

// Winnings

void CSlotScreen::payWin(int64_t win)
{
    // Free-spin wins do not reach the chips one by one. endFreeSpins takes their total from the
    // machine and pays it here after it has cleared the mode.
    if (m_freeSpinMode)
        return;
    CGameData::data()->addCoins(win);
    CTaskDailySystem::getInstance()->updateCounts(kSevenDayWin, reportedAmount(win));
    CTasksActivitySystem::config()->checkTaskCompletedValue(kTaskWin, reportedAmount(win), 0);
    addAchievementNumWithType(kAchievementWin, win);
    if (win > 0)
        updateCoinsNum(true);
}

// The result

void CSlotScreen::beginResult(SpinTable* table)
{
    m_debugSpinType = 0;
    // Set for each result and cleared by a level-up or by spinCheckFinish, so the ghost event
    // hears of a result at most once.
    m_ghostHook = true;
    m_spinWin = 0;
    m_fiveOfAKind = false;
    m_quickStop = false;
    m_spinState = kSpinResult;
    for (int column = 0; column < table->getColumns(); ++column)
        for (int row = 0; row < table->getRows(); ++row) {
            // The table's cells lie one row lower than the window's: window row 0 is cell 1.
            // updateShowLine shifts by the same one.
            SpinTableCell* cell = table->tableCellAt(row + 1, column);
            if (!cell || cell->getMark() != SpinTableCell::kMarkNew)
                continue;
            onNewCell(cell);
            addAchievementNumWithType(kAchievementSymbol, cell->getCellType(), 1);
            // The new mark is used up here, so a symbol that stays on the table is not counted
            // again if another result is read.
            cell->setMark(SpinTableCell::kMarkCounted);
        }
}

int64_t CSlotScreen::readLines(SpinTable* table, std::vector<CLine>* found)
{
    // Free spins are valued at the bet held in m_freeSpinBet, whatever bet is selected now.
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

// The chips are paid from lastWin, which must hold the win before this call; spinWin only feeds
// the log and the label. Payment happens at once, and only the rest of the chain waits for the
// delay.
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
    // After a level-up, spinCheckFinish skips the ghost event for this spin.
    m_ghostHook = false;
    data->levelUp();
    onLevelUpShown();
    updateExp();
    const int level = data->getLevel();
    // The chain stops here until the popup calls upLevelCB. The bonuses below do not wait for it,
    // and they use the new level.
    slot_popups::showLevelUp(this, level, Callback(this, [this] { upLevelCB(); }));
    data->addCoins(CGameData::getLevelUpBonusCoins(level));
    data->addGems(CGameData::getLevelUpBonusGems(level));
    updateCoinsNum(true);
    updateGemsNum(true);
    updateTotalBet();
    // True at levels 6, 11, 16 and so on.
    if (level >= 6 && (level - 6) % 5 == 0)
        SNSFunction_setIsBindEmailTipShowed(false);
}

// A big win by size goes first and leaves the five-of-a-kind flag set. Otherwise the flag is used
// up, so a second call with the same small win returns 0.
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

// Free spins

void CSlotScreen::continueFreeSpin() { onSpin(); }

void CSlotScreen::showFreeSpinTip()
{
    stopAutoSpin();
    // Adds to the spins still left, so a win in the middle of a round extends it: 4 left become
    // 14. The mode itself changes only when the popup calls startFreeSpin.
    m_machine->addFreeSpinNum(kFreeSpinsWon);
    updateFreeSpinNum();
    setSpinButtonState(kButtonFree);
    slot_popups::showFreeSpins(this, kFreeSpinsWon, Callback(this, &CSlotScreen::startFreeSpin));
}

void CSlotScreen::startFreeSpin()
{
    // Only a new round clears the last win; one that is extended keeps it.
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
    // Must come before payWin, which returns without paying while the mode is on.
    m_freeSpinMode = false;
    m_freeSpinsLeft = 0;
    m_machine->resetFreeSpinNum();
    // Keeps the screen out of the idle state until the popup closes and freeSpinFinish runs.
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
    // An extended round calls this again; the tag keeps a second frame from being laid over the
    // first.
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
    // Auto and free spins run on without a button. onSpin itself ends them when no free spins are
    // left or the chips do not suffice.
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
        // Draws the first line directly; the timer then moves on every 2 seconds, so three lines
        // take 6 seconds to come round.
        updateShowLine(0);
        schedule(&CSlotScreen::updateShowLine, Timing(kLineCycleSeconds));
        m_table->showLineEffect();
    }
    m_spinState = kSpinIdle;
}

void CSlotScreen::updateShowLine(float /*seconds*/)
{
    const auto& lines = m_lineLayer->getLineArray();
    // Also keeps the remainders below from dividing by zero.
    if (lines.empty())
        return;
    m_table->hideAllCellEffect(false);
    m_lineIndex %= static_cast<int>(lines.size());
    m_lineLayer->setDrawLineWithIndex(m_lineIndex);
    const CLine& line = lines[m_lineIndex];
    // Lights only the cells of the run, from the left: a run of 3 covers columns 0 to 2.
    for (int column = 0; column < line.runLength; ++column)
        if (SpinTableCell* cell =
                m_table->tableCellAt(m_machine->getLineRowIndexWihtType(line.index, column) + 1, column))
            cell->showBonusEffect(true);
    m_lineIndex = (m_lineIndex + 1) % static_cast<int>(lines.size());
}

// onSpin calls this before it checks the chips, so a spin that is refused clears the line display
// as well.
void CSlotScreen::stopShowLine()
{
    unschedule(&CSlotScreen::updateShowLine);
    m_lineLayer->hideLine();
    m_table->hideAllCellEffect(true);
    m_table->hideLineEffect();
}
