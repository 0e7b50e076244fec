/*
 * Runs the main slot screen from the stopping reels to the next spin. A result is read into lines
 * and a win, then may pass through a big win popup, and then through the prize on the reels: a
 * tool, a heart, free spins or a bonus game. Most of these steps end in a callback that starts the
 * next one, and the chain has to reach finishSpin, the free spin tip or the small game, or the
 * spin stays open. The prize found is kept in m_special, which also holds back tutorial steps
 * while a bonus game is due.
 */
#include "casino/slots/CGameLayer.h"

#include "WateringGame/CWateringLogic.h"
#include "casino/achievements/CAchievementLayer.h"
#include "casino/achievements/CAchievementSystem.h"
#include "casino/effects/CSceneEffectShuYe.h"
#include "casino/guesswhereis/CGuessWhereIs.h"
#include "casino/lobby/CMainMenu.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/machine/SpinResult.h"
#include "casino/popups/CLevelUpLayer.h"
#include "casino/popups/CPaytableLayer.h"
#include "casino/slots/SlotPopups.h"
#include "casino/slots/SpinDropTable.h"
#include "casino/smallgame/CSelectGameLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/ghost/CGhostActivity.h"
#include "events/taskchain/CTaskDailyLayer.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/orders/COrdersLayer.h"
#include "farm/stars/CStarLevelLayer.h"
#include "farm/warehouse/CWarehouseLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/shop/CIapLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kRows = 3;
constexpr int kColumns = 5;
constexpr float kResultDelay = 0.6f;
constexpr float kDropDelay = 0.5f;
constexpr float kSmallGameDelay = 2;
/// Above the slot screen and its popups.
constexpr int kSmallGamePickerZ = 1000;
constexpr float kFlySeconds = 0.8f;
constexpr float kFlyRise = 200;
constexpr float kFlyScale = 0.6f;
constexpr float kFlyFadeSeconds = 0.5f;
constexpr int kBetTipsZ = 20;
constexpr float kEnableOrderSeconds = 2;
constexpr int kHeartEventTypes[] = {4, 5};
constexpr std::string_view kWinterGhostEvent = "1";

// Achievements that the screen counts
constexpr int kAchievementProduct = 3;

// Tutorial steps offered here
constexpr int kGuideFirstSpin = 2;
constexpr int kGuideOrder = 3;
constexpr int kGuideWarehouse = 8;
constexpr int kGuideBetUp = 11;
constexpr int kGuideSpinAgain = 24;
constexpr int kGuideAutoSpin = 25;
// Counts paid spins, unlike the step numbers above it, although it shares the value 11 with
// kGuideBetUp.
constexpr int kGuideScriptSpin = 11;

/// The scripted spin that the tutorial shows at each count of paid spins.
int scriptedSpin(int spins)
{
    switch (spins) {
    case 1: return kGuideCellsBigWin;
    case 2: return kGuideCellsProduct;
    case 3: return kGuideCellsFirstHeart;
    case 4: return kGuideCellsTool;
    case 5: return kGuideCellsSecondHeart;
    case kGuideScriptSpin: return kGuideCellsBonusGame;
    default: return -1;
    }
}
} // namespace

CGameLayer::CGameLayer()
{
    spriteFrames().addSheet(fmt::format("room_ui_{}.plist", m_machine->getFID()));
    spriteFrames().addSheet("icon_product.plist");
    // Reading the scene file binds the members, so the nodes used from here on exist only after
    // this call.
    Node* scene = CGameConfig::createNode("ccb/ui_game.ccbi", this);

    CMainMenu* bar = CMainMenu::createLayer();
    m_nodeMainMenu->addChild(bar);
    bar->setMentType_New(kSceneSlotMachine);
    CGameConfig::setMainMenu(bar);

    m_freeNode = CSlotsFreeNode::createNode();
    m_nodeFreeInfo->addChild(m_freeNode);
    m_warehouseNode = CWarehouseNode::createNode();
    m_nodeWarehouse->addChild(m_warehouseNode);
    CWarehouseSystem::config()->setWarehouseNode(m_warehouseNode);
    addAutoSpinNode();
    GameUtils::setButtonSelectImage(m_btnOrder);
    m_betDesc = CBetDesc::createBetDescLayer();
    buildScreen(scene);
    refreshHearts();
    initParticleDecoration();
    updateOrderButtonState();
    CGameConfig::playSoundWithRoomID(1);

    CGameData* data = CGameData::data();
    // An entry that finds the flag unset merely sets it; one that finds it set shows the bet tip
    // after 1.5 seconds.
    if (data->slotEntryIntro)
        scheduleOnce("betTips", 1.5f, [this] { showBetDescLayer(true); });
    data->slotEntryIntro = true;

    CGameGuideSystem* guide = CGameGuideSystem::config();
    guide->setSlotScreen(this);
    checkForGameGuideClickWarehouse();
    guide->checkForAddGameGuide(kGuideBetUp, m_btnBetAdd, CGameConfig::autoPosition(40, 50));
    guide->checkForAddGameGuide(kGuideOrder, m_btnOrder);
    const Size autoSize = m_btnAutoSpin->getContentSize();
    guide->checkForAddGameGuide(kGuideAutoSpin, m_btnAutoSpin, Vec2{autoSize.width / 2, autoSize.height * 0.8f});
    // A delay of 0 puts these checks off until the scheduler next runs, when the constructor has
    // returned.
    scheduleOnce("topBarGuide", 0, [] { CGameConfig::checkForAddGameGuide(); });
    scheduleOnce("warehouseFull", 0, [] { CGameGuideSystem::config()->checkForWarehouseFull(); });

    checkForCanCollectedAwardAlert();
    CGhostActivity::config()->createGhostSprite(this, CGameConfig::autoPosition(200, 320));
}

CGameLayer::~CGameLayer()
{
    CGameGuideSystem* guide = CGameGuideSystem::config();
    // The guide and the warehouse system live on after this screen, so the pointers handed to them
    // in the constructor are taken back here.
    guide->setSlotScreen(nullptr);
    CWarehouseSystem::config()->setWarehouseNode(nullptr);
    CGhostActivity::config()->releaseGhostActivity();
}

void CGameLayer::bind(SceneBindings& scene)
{
    bindShared(scene);
    scene.member("m_nodeFreeInfo", m_nodeFreeInfo);
    scene.member("m_nodeWarehouse", m_nodeWarehouse);
    scene.member("m_btnOrder", m_btnOrder);
    scene.onTap("onOrder", this, &CGameLayer::onOrder);
    scene.onTap("onSpinDebugMenu", [this] { onSpinDebugMenu(); });
}

SpinTable* CGameLayer::createTable(Size frame)
{
    const Size cells{Table_Normal_Width, Table_Normal_Height};
    // Cascading machines need the table that can drop new cells into a standing grid. The others
    // share the plain table, with four rows instead of three on the fire and ice kind.
    if (m_machine->getMachineType() == kMachineCascading)
        return SpinDropTable::create(frame, cells, kRows, kColumns, 1);
    return SpinTable::create(frame, cells, m_machine->getMachineType() == kMachineFireAndIce ? 4 : kRows, kColumns, 1);
}

CLineLayer* CGameLayer::createLineLayer(Size frame)
{
    return CLineLayer::createWithSize(frame, m_machine->getRowNum(), m_machine->getColNum(), m_machine);
}

void CGameLayer::initParticleDecoration()
{
    CSceneEffectShuYe* effect = CSceneEffectShuYe::createLayer();
    // The event with hearts comes first, then the ghost event, and without either the machine
    // number decides: 7 gets leaves and 8 gets petals.
    if (std::ranges::find(kHeartEventTypes, CFarmActivitySystem::config()->getActivityType()) !=
        std::end(kHeartEventTypes))
        effect->setParticleImageType(kThemeHearts);
    else if (CGhostActivity::config()->checkActivityOpenState(kWinterGhostEvent))
        effect->setParticleImageTypeRandom();
    else
        effect->setParticleImageType(m_machine->getFID() % 2 ? kThemeLeaves : kThemePetals);
    m_layerEffect->addChild(effect, 1);
}

void CGameLayer::onEnter()
{
    CSlotScreen::onEnter();
    CGameGuideSystem* guide = CGameGuideSystem::config();
    guide->checkForAddGameGuide(kGuideFirstSpin, m_btnSpin);
    guide->checkForAddGameGuide(kGuideSpinAgain, m_btnSpin);
    // A player who left with the orders still to open is pointed at them again, now that the button is on screen.
    guide->checkForAddGameGuide(kGuideOrder, m_btnOrder);
    guide->checkForSlotMachineNoOrder(this);
    showTaskButton();
}

// The grid's questions

SpinTableCell* CGameLayer::getCell(SpinTable* /*table*/, int row, int column)
{
    // On the eleventh paid spin the tutorial's bonus game cells replace the machine's own. A
    // scripted value of 0 means that the script has nothing for this place, so the machine's cell
    // stays.
    int type = m_machine->getCellTypeWithCol(row, column);
    if (CGameGuideSystem::config()->getPlayerSpinNum() == kGuideScriptSpin)
        if (const int scripted = m_machine->getGameGuideCellType(kGuideCellsBonusGame, row, column))
            type = scripted;
    return SpinTableCell::createWithCellType(type);
}

void CGameLayer::cellWillSpinInTableAndShowResult(SpinTable* /*table*/, SpinTableCell* cell, int index, int column)
{
    // The column is switched to its target before its cell type is read, so the order of these two
    // lines matters.
    m_machine->setToTargetWithCol(column);
    int type = m_machine->getCellTypeWithCol(index, column);
    // Free spins do not raise the paid spin count, so without this test the script of the last
    // paid spin would repeat on each free spin that follows it.
    if (!CGameConfig::getIsCloseGameGuide() && !m_freeSpinMode) {
        // Counts 1 to 5 and 11 have a script. Count 6, for instance, gives -1 and leaves the
        // machine's cell alone.
        const int spin = scriptedSpin(CGameGuideSystem::config()->getPlayerSpinNum());
        if (spin >= 0)
            if (const int scripted =
                    m_machine->getGameGuideCellType(static_cast<_tGameGuideCellsType>(spin), index, column))
                type = scripted;
    }
    cell->setCellType(type);
}

// Tracks how close the reels are to a prize. The level is 1 after a bonus on column 1 and 2 after
// another on column 2, which slows down the wait for column 3. Bonuses on both, then a tool on
// column 3, run 1, 2, 2 and back to 0 on column 4; a bonus on column 1 alone runs 1 and then 0 on
// column 2.
void CGameLayer::columnSpinOver(SpinTable* table, int column)
{
    const bool bonusHere = table->checkColumnHasWithType(kCellBonus, column) != nullptr;
    if (column == 1 && bonusHere) {
        CGameConfig::playSoundWithName("Free_appear.mp3");
        m_anticipation = 1;
    } else if (m_anticipation > 0 && column == 2 && bonusHere) {
        // Two bonuses: the fourth reel runs on, faster, with the anticipation loop in place of the reel loop.
        m_anticipation = 2;
        m_timing.columnDuration = 2 * Spin_Base.columnDuration;
        m_timing.velocity = Spin_Free.velocity;
        CGameConfig::playSoundWithName("Free_appear.mp3");
        playReelLoop("duration2.mp3");
    } else if (m_anticipation > 1) {
        if (column == 3) {
            // Column 3 decides: a tool, game or free cell keeps the level at 2, and anything else
            // ends the wait. Either way the loop stops and the remaining column gets the quick
            // duration.
            const bool trigger = table->checkColumnHasWithType(kCellTool, column) ||
                                 table->checkColumnHasWithType(kCellGame, column) ||
                                 table->checkColumnHasWithType(kCellFree, column);
            if (!trigger)
                m_anticipation = 0;
            stopReelLoop();
            m_timing.columnDuration = Spin_Quick_Duration;
        } else {
            m_anticipation = 0;
        }
    } else if (m_anticipation == 1) {
        m_anticipation = 0;
    }
    // The last column silences the loop whatever the level, which covers spins without any
    // anticipation.
    if (column == table->getColumns() - 1)
        stopReelLoop();
    CGameConfig::playStopSoundWithColumnIndex(column);
}

// The result

void CGameLayer::spinOverShowResult(SpinTable* table)
{
    CGameGuideSystem* guide = CGameGuideSystem::config();
    if (guide->isOpen(kGuideOrder)) {
        // The order button may be disabled while the reels run, so it is enabled just for this
        // check and then put back as it was.
        const bool enabled = m_btnOrder->isEnabled();
        m_btnOrder->setEnabled(true);
        guide->checkForAddGameGuide(kGuideOrder, m_btnOrder);
        m_btnOrder->setEnabled(enabled);
    }

    CGameData* data = CGameData::data();
    beginResult(table);

    const bool cascading = m_machine->getMachineType() == kMachineCascading;
    std::vector<CLine> lines;
    const int64_t win = readLines(table, &lines);
    // Lights the cells along the run of each line. The table's rows lie one above the machine's in
    // number, so row 0 of a line is row 1 of the table.
    if (cascading)
        for (const CLine& line : lines)
            for (int column = 0; column < line.runLength; ++column)
                if (SpinTableCell* cell =
                        table->tableCellAt(m_machine->getLineRowIndexWihtType(line.index, column) + 1, column))
                    cell->showBonusEffect(true);
    if (win > 0)
        CGameConfig::playSoundWithName("Win.mp3");
    // With no line to show, the result goes on without a pause.
    const float delay = lines.empty() ? 0 : kResultDelay;

    // Added, not assigned, because a cascading spin comes through here once for each drop.
    data->lastWin += win;
    if (m_freeSpinMode)
        m_machine->addFreeSpinWin(win);

    if (cascading) {
        // A pass that wins does not finish the spin: it schedules the next drop and returns. The
        // pass that wins nothing falls through to the finish below.
        if (win > 0) {
            scheduleOnce("drop", kDropDelay, [this] { checkDropTable(); });
            updateLastWinNum(true, win);
            return;
        }
        m_fiveOfAKind = false;
    }
    // The last pass of a cascade has a win of 0, so the sum is handed on instead. Drops that win
    // 100 and 50 from a start of 0 finish with 150.
    finishResult(cascading ? data->lastWin : win, delay);
}

void CGameLayer::onNewCell(SpinTableCell* cell)
{
    // Products are the one kind of cell that pays out on landing; the rest wait for the result.
    if (cell->getCellType() != kCellProduct)
        return;
    flyProductWithStarPos(m_table->getCellWordPos(cell), cell);
    cell->showBonusEffect(true, false);
}

void CGameLayer::checkDropTable()
{
    m_lineLayer->hideLine();
    // The winning cells must carry their mark before dropSpin runs. The row is shifted by one here
    // just as when the result was shown.
    for (const CLine& line : m_lineLayer->getLineArray())
        for (int column = 0; column < line.runLength; ++column)
            if (SpinTableCell* cell =
                    m_table->tableCellAt(m_machine->getLineRowIndexWihtType(line.index, column) + 1, column))
                cell->setMark(SpinTableCell::kMarkBurst);
    m_table->dropSpin();
}

void CGameLayer::onLevelUpShown()
{
    // With a bonus game due, the player is about to leave for it, so no step is offered.
    if (m_special == kCellGame)
        return;
    CGameGuideSystem* guide = CGameGuideSystem::config();
    guide->checkForAddGameGuide(kGuideBetUp, m_btnBetAdd, CGameConfig::autoPosition(40, 50));
    guide->checkForAddGameGuide(kGuideAutoSpin, m_btnAutoSpin);
}

void CGameLayer::upLevelCB()
{
    // Ends the block that flySpinExp set when the level up became due. It has to come before the
    // guide checks below, as isCanRunForcibleGameGuide refuses while it is off.
    m_guideAllowed = true;
    checkSpinOver2();
    CGameConfig::checkLevelLocked();
    if (m_special == kCellGame)
        return;
    CGameConfig::checkForAddGameGuide();
    CGameGuideSystem::config()->checkForWarehouseFull();
    offerTaskButton();
}

bool CGameLayer::checkBigWin()
{
    // A type of 0 means that there is nothing to celebrate, and the prize check is scheduled
    // directly. Otherwise the chain waits until the popup closes and calls back.
    const int type = takeBigWinType(CGameData::data()->lastWin);
    if (type == 0) {
        scheduleOnce("specialWin", 0, [this] { checkSpecialWin(); });
        return false;
    }
    m_ghostHook = false;
    slot_popups::showWin(this, type, CGameData::data()->lastWin, Callback(this, &CGameLayer::onBigWinLayerCB));
    return true;
}

// Finds the prize and lights its cells, but pays nothing. The type stored here is what
// checkSpecialWin then acts on.
void CGameLayer::checkBonus()
{
    const SpecialWin special = findSpecialWin(m_table->getWindow());
    m_special = special.cellType;
    if (special.withBonus) {
        m_table->showLineEffect();
        // Marks one bonus cell in each of the bonus columns, skipping a column that has none.
        for (int column : SpecialWin::kBonusColumns)
            if (SpinTableCell* cell = m_table->checkColumnHasWithType(kCellBonus, column))
                cell->showBonusEffect(true);
    }
    // A lone heart lights up on the reels as they are; only a bonus pair dims the rest.
    if (m_special != kCellNone)
        if (SpinTableCell* cell = m_table->checkColumnHasWithType(m_special, SpecialWin::kPrizeColumn))
            cell->showBonusEffect(true);
    if (!special.withBonus && m_special == kCellNone)
        m_table->hideLineEffect();
}

// Picks the path that the prize takes. A tool goes through its popup and flight to finishSpin; a
// lone heart does the same but may turn into free spins; a heart with the bonus pair leads
// straight to the free spin tip; a bonus game leaves the spin pending.
void CGameLayer::checkSpecialWin()
{
    const SpecialWin special = findSpecialWin(m_table->getWindow());
    checkBonus();
    switch (m_special) {
    case kCellTool:
        m_toolFID = CSlotGameConfig::getRandBonusToolFID();
        slot_popups::showSpecialWin(m_layerEffect, m_toolFID, Callback(this, &CGameLayer::flyBonusToolStart));
        return;
    case kCellFree:
        if (special.withBonus) {
            // Free spins won during free spins keep the bet they began with, so the bet is fixed
            // only on the way in, at the player's current line bet.
            if (!m_freeSpinMode) {
                m_freeSpinBet = CSlotGameConfig::config()->getOneLineBetWithType(CGameData::data()->betType);
                m_machine->setFullFreeHeart();
                m_machine->setFreeSpinBet(m_freeSpinBet);
                refreshHearts();
            }
            showFreeSpinTip();
        } else if (!m_freeSpinMode) {
            slot_popups::showSpecialWin(m_layerEffect, "slots_free_fly_icon.png",
                                        Callback(this, &CGameLayer::flyFreeHeartStart));
        } else {
            // A lone heart counts for nothing during free spins, so the spin just ends.
            finishSpin();
        }
        return;
    case kCellGame:
        m_ghostHook = false;
        if (m_machine->getSmallGameType() < 1) {
            // Nothing follows on a machine without a bonus game: the spin button stays as it was.
            m_special = kCellNone;
            finishSpin();
            return;
        }
        // Keeps the player from starting another spin during the 2 seconds before the picker
        // opens; showSmallGame enables the button again.
        m_btnSpin->setEnabled(false);
        m_machine->saveCurrentCells(m_table->getWindow());
        CGameConfig::playSoundWithName("minigame.mp3");
        scheduleOnce("smallGame", kSmallGameDelay, [this] { showSmallGame(); });
        return;
    default: finishSpin();
    }
}

void CGameLayer::showSmallGame()
{
    m_btnSpin->setEnabled(true);
    // The picker covers the screen and leaves for the chosen game; the spin stays pending until this screen goes, so
    // no automatic spin starts below it.
    if (Scene* scene = director().getRunningScene())
        scene->addChild(CSelectGameLayer::create(), kSmallGamePickerZ);
}

// Sends an icon in an arc from the middle of the screen to a node, then calls back. The callback
// runs on arrival and before the fade, so the next step begins while the icon is still vanishing
// for half a second. Without a target the icon rises and comes back to where it started.
void CGameLayer::flyToNode(Node* flier, Node* target, const Callback& arrived)
{
    m_table->hideLineEffect();
    m_table->hideAllCellEffect(true);
    const Vec2 start = CGameConfig::gameScreenCenterPos();
    const Vec2 end = target ? target->getWorldPosition() : start;
    // The curve bends towards a point above the middle of the path. From (400, 300) to (100, 100)
    // the middle is (250, 200), and a scaled rise of 200 makes the control point (250, 400).
    const Vec2 control = (start + end) * 0.5f + Vec2{0, CGameConfig::autoLength(kFlyRise)};
    // The points are worked out in world space and must be converted, as the flier is placed in
    // the space of the fly layer.
    flier->setPosition(m_flyLayer->convertToNodeSpace(start));
    m_flyLayer->addChild(flier, 5);
    flier->runAction(
        sequence(spawn(bezierTo(kFlySeconds, m_flyLayer->convertToNodeSpace(control),
                                m_flyLayer->convertToNodeSpace(control), m_flyLayer->convertToNodeSpace(end)),
                       scaleTo(kFlySeconds, kFlyScale)),
                 call(arrived), fadeOut(kFlyFadeSeconds), removeSelf()));
}

void CGameLayer::flyFreeHeartStart()
{
    flyToNode(Sprite::create("slots_free_fly_icon.png"), m_nodeFreeInfo, Callback(this, &CGameLayer::flyFreeHeartOver));
}

void CGameLayer::flyFreeHeartOver()
{
    // The mode is tested again on landing, since the heart is banked only outside free spins.
    if (!m_freeSpinMode) {
        m_machine->addFreeHeart(1);
        m_freeNode->setFreeCount(m_machine->getFreeHeartNum(), true);
    }
    // Hearts that do not yet make a set end the spin here. When they do, the flow goes on to the
    // free spin tip instead.
    if (m_freeSpinMode || !m_machine->canUseFree()) {
        finishSpin();
        return;
    }
    // Hearts may have been collected at different bets, so the machine's average is used, whereas
    // a bonus pair takes the current bet.
    m_freeSpinBet = m_machine->getFreeSpinBetAvgValue();
    m_machine->setFreeSpinBet(m_freeSpinBet);
    showFreeSpinTip();
}

void CGameLayer::flyBonusToolStart()
{
    Sprite* icon = Sprite::create(fmt::format("icon_product_{}.png", m_toolFID));
    Label* count = Label::create(fmt::format("{}", CSlotGameConfig::getBounsToolNum()), "font_win.fnt");
    // The label hangs on the icon's lower edge and flies with it as its child.
    count->setPosition(icon->getContentSize().width / 2, 0);
    icon->addChild(count);
    flyToNode(icon, m_nodeWarehouse, Callback(this, &CGameLayer::flyBonusToolOver));
}

void CGameLayer::flyBonusToolOver()
{
    // The tool enters the warehouse on landing, before the save below, so the saved game includes
    // it.
    CWarehouseSystem::config()->addResWithFID(m_toolFID, CSlotGameConfig::getBounsToolNum(), true, true);
    if (m_warehouseNode)
        m_warehouseNode->onUpdate(true);
    CGameData::saveGameData();
    finishSpin();
    updateOrderButtonState();
    checkForGameGuideClickWarehouse();
}

void CGameLayer::finishSpin()
{
    // Both conditions are read before spinCheckFinish, which can lead into the next spin, where
    // onSpinStarted clears m_special.
    const bool bonusGamePending = m_special == kCellGame;
    const bool showsLines = !m_autoSpin && !m_freeSpinMode;
    spinCheckFinish();
    if (showsLines && !bonusGamePending)
        CGameGuideSystem::config()->checkForAddGameGuide(kGuideSpinAgain, m_btnSpin);
}

// Spin hooks

bool CGameLayer::checkChips(int64_t totalBet)
{
    CGameData* data = CGameData::data();
    bool granted = false;
    if (data->getCoins() < totalBet)
        granted = CGameGuideSystem::config()->checkForPresentedChips(this);
    // The balance is tested again after a gift, so the chips just given can pay for this very
    // spin.
    return data->hasCoins(totalBet, !granted, this);
}

void CGameLayer::onSpinStarted()
{
    // The prize of the last spin is cleared for free spins too, or it would go on blocking the
    // guides.
    m_special = kCellNone;
    m_anticipation = 0;
    // Free spins do not move the tutorial: the count that picks the scripted cells rises on paid
    // spins alone.
    if (m_freeSpinMode)
        return;
    CGameGuideSystem* guide = CGameGuideSystem::config();
    guide->addPlayerSpinNum(1);
    guide->completeGameGuide(kGuideSpinAgain);
    guide->completeGameGuide(kGuideFirstSpin);
}

void CGameLayer::flySpinExp()
{
    if (m_freeSpinMode)
        return;
    CSlotScreen::flySpinExp();
    // Holds tutorial steps back from the moment a level up is due until upLevelCB lifts the block.
    if (CGameData::data()->checkUpLevel())
        m_guideAllowed = false;
}

void CGameLayer::onFlyOver(int type, int amount)
{
    CSlotScreen::onFlyOver(type, amount);
    // Other flights change nothing in the warehouse, so its badge and the order button are left
    // alone.
    if (type != kFlyProduct)
        return;
    if (m_warehouseNode)
        m_warehouseNode->onUpdate(true);
    updateOrderButtonState();
}

void CGameLayer::flyProductWithStarPos(Vec2 from, SpinTableCell* cell)
{
    const int count = m_machine->getBonusProductNum();
    const int fid = m_machine->getProductFID();
    cell->setProductNum(count);
    const Vec2 to = m_nodeWarehouse->getWorldPosition();
    CFarmGetResEffect::create(fid, count, from, to, director().getRunningScene(),
                              Callback(this, &CGameLayer::flyProductCallback), true, true);
    // The goods are booked at take-off, so they count even though the icon is still on its way.
    // The callback on landing just refreshes what the player sees, which differs from a tool,
    // booked when it lands.
    CWarehouseSystem::config()->addResWithFID(fid, count, true, false);
    addAchievementNumWithType(kAchievementProduct, fid, count);
    CGameConfig::playSoundWithName(fmt::format("sound{}.mp3", fid));
}

void CGameLayer::flyProductCallback()
{
    // The landing goods make the button pulse.
    if (m_warehouseNode)
        m_warehouseNode->onUpdate(true);
    updateOrderButtonState();
}

void CGameLayer::refreshHearts() { m_freeNode->setFreeCount(m_machine->getFreeHeartNum(), false); }

// Buttons

void CGameLayer::enableButtonState(bool enable)
{
    CSlotScreen::enableButtonState(enable);
    m_btnOrder->setEnabled(enable);
    m_warehouseNode->enableButtonState(enable);
    m_freeNode->setEnable(enable);
}

void CGameLayer::onBetRaised() { CGameGuideSystem::config()->completeGameGuide(kGuideBetUp); }
void CGameLayer::onAutoSpinShown() { CGameGuideSystem::config()->completeGameGuide(kGuideAutoSpin); }
void CGameLayer::showBetDescLayer(bool up)
{
    // The tip takes itself off its parent after fading, so a missing parent means that it has to
    // be added and started again. A tip still on screen just gets its new content, and setting
    // that restarts its time.
    if (!m_betDesc->getParent()) {
        addChild(m_betDesc, kBetTipsZ);
        m_betDesc->initShow();
    }
    m_betDesc->setLabelShowNum(m_machine->getBonusProductNum(), up);
}

void CGameLayer::onOrder()
{
    CGameGuideSystem::config()->completeGameGuide(kGuideOrder);
    COrdersLayer* board = COrdersLayer::create();
    board->setOrderLayerDelegate(this);
    director().getRunningScene()->addChild(board);
}

// Badges and guides

void CGameLayer::updateOrderButtonState()
{
    COrderSystem* orders = COrderSystem::config();
    // A finished order and a board with all orders done share one picture.
    m_btnOrder->setPicture(orders->hasCompleteOrder() || orders->isCompleteAllOrder() ? "lobby_btn_orders.png"
                                                                                      : "lobby_orders_tip.png");
    CGameGuideSystem* guide = CGameGuideSystem::config();
    guide->checkForSlotMachineNoOrder(nullptr);
    // While the tutorial points at the orders, the button comes alive even in the middle of a spin: at once when the
    // goods just landed complete an order, else a little later.
    if (!guide->isOpen(kGuideOrder))
        return;
    if (orders->hasCompleteOrder())
        enableOrderButton();
    else
        scheduleOnce("enableOrder", kEnableOrderSeconds, [this] { enableOrderButton(); });
}

void CGameLayer::enableOrderButton() { m_btnOrder->setEnabled(true); }

void CGameLayer::checkForGameGuideClickWarehouse()
{
    // The last argument tells the guide whether the warehouse can be upgraded at this moment.
    CGameGuideSystem::config()->checkForAddGameGuideWithAlert(
        kGuideWarehouse, m_nodeWarehouse, CGameConfig::autoPosition(10, 20), CWarehouseSystem::config()->canLevelUp());
}

bool CGameLayer::isCanRunForcibleGameGuide() const
{
    // A step forced over one of these popups would cover the popup, or point at a button that it hides.
    const bool isPopupOpen =
        CLevelUpLayer::getInstance() || CAchievementLayer::getInstance() || CStarLevelLayer::getInstance() ||
        COrdersLayer::getInstance() || CPaytableLayer::getInstance() || CWarehouseLayer::getInstance() ||
        CWarehouseUpgradeLayer::getInstance() || CIapLayer::getInstance() || CTaskDailyLayer::getInstance();
    // All of these must hold at once: no bonus game due, no automatic spins, no popup open and no
    // level up waiting. The level is tested as well as the flag, since the flag changes only when
    // the experience flies, while the level may already be due before that.
    return m_special != kCellGame && !m_autoSpin && m_guideAllowed && !isPopupOpen &&
           !CGameData::data()->checkUpLevel();
}
