/*
 * Runs a slot screen with a two-sided meter: spins with a line win push it towards fire, the
 * others towards ice. While the reels stop, columnSpinOver counts diamonds and stretches the
 * remaining reels; spinOverShowResult then adds up line and diamond wins. Afterwards
 * checkSpecialWin leads to checkBigWin, then updateSpinProgress, and finishSpin stores the meter
 * in the machine and closes the spin. A full fire side pays gems and a full ice side sets the bet
 * for free spins. The two step lists are the live state of the meter, and at most one of them
 * holds steps at a time.
 */
#include "casino/slots/CGameLayer2.h"

#include "casino/effects/CSceneEffectShuYe.h"
#include "casino/effects/CSceneEffectSystem.h"
#include "casino/lobby/CMainMenu.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/popups/CDiamondWinLayer.h"
#include "casino/popups/CSpecialWinLayer.h"
#include "casino/slots/Shake.h"
#include "casino/slots/SlotPopups.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/ghost/CGhostActivity.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kResultDelay = 0.6f;
constexpr int kBetTipsZ = 20;
constexpr float kBetTipsScale = 2;
constexpr int kHeartEventTypes[] = {4, 5};

// The meter
constexpr int kTagIceStep = 1;
// Ice steps carry tags from 1 and fire steps from 11 under the same parent, so the ice side has
// room for ten steps before the two ranges would meet.
constexpr int kTagFireStep = 11;
// Used when a step has no readable type. It is also the highest type that kGemsPerType covers.
constexpr int kMissingType = 8;
constexpr int kGemTypes = 8;
constexpr int kGemsPerType[kGemTypes] = {3, 6, 15, 30, 60, 150, 300, 600};
constexpr int kHighestBetType = 7;
constexpr float kRewardSeconds = 1;
constexpr float kStepSeconds = 0.1f;
constexpr float kStepFlySeconds = 0.8f;
constexpr float kGlowFadeSeconds = 2;
constexpr float kBurstSeconds = 1;
constexpr float kBurstFadeSeconds = 5;
constexpr int kTagShake = 12389;
// Ten days, so in practice the shake runs until setSpinTableShake(false) stops it by its tag.
constexpr float kShakeSeconds = 864000;
constexpr float kShakeStrength = 2;
constexpr int kHaloZ = 4;
constexpr std::string_view kGlowName = "spinProgressBgAnim";
constexpr std::string_view kHaloName = "SpinTableHalo";
constexpr std::string_view kSpeedUpName = "SpinSpeedUpHalo";
constexpr std::string_view kLeavesName = "EffectShuYe";
constexpr int kSpeedUpZ = 9;
constexpr int kSpeedUpFrames = 7;
constexpr float kSpeedUpFrameSeconds = 0.03f;
constexpr int kSeqFirstFrame = 6;
constexpr int kSeqLastFrame = 29;

// The constructor adds this list and the destructor removes the same one, so a sheet entered here
// is handled at both ends.
std::vector<std::string> sheets()
{
    std::vector<std::string> names;
    for (int n = 1; n <= 7; ++n)
        names.push_back(fmt::format("room_17_item_seqani_{}.plist", n));
    names.emplace_back("room_17_item_seqani_special.plist");
    names.emplace_back("room17_speedup_halo.plist");
    names.emplace_back("icon_product.plist");
    return names;
}

bool isDiamond(int type) { return type >= kCellSpecial1 && type <= kCellSpecial3; }

// Each step sprite keeps its bet type as text in its node name. from_chars leaves the variable
// untouched when it fails, so an unreadable name yields kMissingType.
int stepType(const Sprite* step)
{
    const std::string_view name = step->getName();
    int type = kMissingType;
    std::from_chars(name.data(), name.data() + name.size(), type);
    return type;
}
} // namespace

CGameLayer2::CGameLayer2()
{
    spriteFrames().addSheet("main_menu.plist");
    Node* scene = CGameConfig::createNode("ccb/ui_game2.ccbi", this);

    CMainMenu* bar = CMainMenu::createLayer();
    m_nodeMainMenu->addChild(bar);
    bar->setMentType_New(kSceneSlotMachine);
    CGameConfig::setMainMenu(bar);
    addAutoSpinNode();
    m_layerEffect->setZOrder(2);
    // The sheets are registered before buildScreen, because decorateCell and the halo ask for
    // frames by name.
    for (const std::string& sheet : sheets())
        spriteFrames().addSheet(sheet);
    buildScreen(scene);
    // Here the auto-spin button gives way under the finger like the others.
    GameUtils::setButtonSelectImage(m_btnAutoSpin, GameUtils::kButtonShrinks, false);
    CGameConfig::playSoundWithRoomID(1);
    m_betDesc = CBetDesc2::createBetDescLayer();

    CGameData* data = CGameData::data();
    // If the flag is clear on entry, this visit shows no bet tip. It is set just below, so the
    // next visit does show one, 1.5 seconds in, unless something clears the flag in between.
    if (data->slotEntryIntro)
        scheduleOnce("betTips", 1.5f, [this] { showBetDescLayer(true); });
    data->slotEntryIntro = true;

    checkForCanCollectedAwardAlert();
    m_btnSpinDebugInput->setVisible(false);
    CGhostActivity::config()->createGhostSprite(this, CGameConfig::autoPosition(200, 320));
}

CGameLayer2::~CGameLayer2()
{
    for (const std::string& sheet : sheets())
        spriteFrames().removeSheet(sheet);
    CWarehouseSystem::config()->setWarehouseNode(nullptr);
    CGhostActivity::config()->releaseGhostActivity();
}

void CGameLayer2::bind(SceneBindings& scene)
{
    bindShared(scene);
    scene.member("m_spriteProgressBg", m_spriteProgressBg);
    scene.member("m_btnSpinDebugInput", m_btnSpinDebugInput);
    scene.onTap("onSpinDebugMenu", [this] { onSpinDebugMenu(); });
    scene.onTap("onSpinDebugInput", this, &CGameLayer2::onSpinDebugInput);
}

// Does more than build the grid: it also adds the leaves layer and restores the saved meter. The
// order counts, since resetFlyEffect finds the layer by name, and initSpinProgress may then
// replace the neutral theme with fire or ice.
SpinTable* CGameLayer2::createTable(Size frame)
{
    // The symbols fill the whole frame, with no margin.
    SpinTable* table = SpinTable::create(frame, frame, kRows, kColumns, 1);
    CSceneEffectShuYe* leaves = CSceneEffectShuYe::createLayer();
    leaves->setName(kLeavesName);
    m_layerEffect->addChild(leaves, 1);
    resetFlyEffect(0);
    initSpinProgress();
    return table;
}

CLineLayer* CGameLayer2::createLineLayer(Size frame)
{
    return CLineLayer2::createWithSize(frame, m_machine->getRowNum(), m_machine->getColNum(), m_machine);
}

void CGameLayer2::onEnter()
{
    CSlotScreen::onEnter();
    showTaskButton();
}

// Mode 0 is the neutral theme, 1 is fire and 2 is ice. In neutral, activity types 4 and 5 give
// hearts; otherwise the machine's FID decides, so 17 gives leaves and 18 gives petals. Any other
// mode leaves the current theme alone.
void CGameLayer2::resetFlyEffect(int mode)
{
    auto* leaves = m_layerEffect->getChildByName<CSceneEffectShuYe>(kLeavesName);
    if (!leaves)
        return;
    switch (mode) {
    case 0:
        if (std::ranges::find(kHeartEventTypes, CFarmActivitySystem::config()->getActivityType()) !=
            std::end(kHeartEventTypes))
            leaves->setParticleImageType(kThemeHearts);
        else
            leaves->setParticleImageType(m_machine->getFID() % 2 ? kThemeLeaves : kThemePetals);
        break;
    case 1: leaves->setParticleImageType(kThemeFire); break;
    case 2: leaves->setParticleImageType(kThemeIce); break;
    default: break;
    }
}

// The grid's questions

SpinTableCell* CGameLayer2::getCell(SpinTable* /*table*/, int row, int column)
{
    SpinTableCell* cell = SpinTableCell::createWithCellType(m_machine->getCellTypeWithCol(row, column));
    cell->setShowCellFrameEffect(false);
    decorateCell(cell);
    return cell;
}

// Must run again after each change of a cell's type, as the animation is chosen from the type at
// this moment. Type 3 gets the prefix "room_17_item_seqani_3_", while all the diamonds share one
// sequence.
void CGameLayer2::decorateCell(SpinTableCell* cell)
{
    const int type = cell->getCellType();
    if (type >= 1 && type <= 7)
        cell->setSeqAniSprite(fmt::format("room_17_item_seqani_{}_", type), kSeqFirstFrame, kSeqLastFrame);
    else if (isDiamond(type))
        cell->setSeqAniSprite("room_17_item_seqani_special_", kSeqFirstFrame, kSeqLastFrame);
    else
        cell->setSeqAniSprite({}, 0, 0);
}

void CGameLayer2::cellWillSpinInTableAndShowResult(SpinTable* /*table*/, SpinTableCell* cell, int index, int column)
{
    // The column is moved to its target before the type is read, so that the cell takes its symbol
    // from the result.
    m_machine->setToTargetWithCol(column);
    cell->setCellType(m_machine->getCellTypeWithCol(index, column));
    decorateCell(cell);
}

void CGameLayer2::onSpinStarted()
{
    m_specialReward = 0;
    // Without this reset, diamonds counted in the last spin would keep the sum above zero and slow
    // the reels from the first stop on.
    m_specialColumns = {};
}

void CGameLayer2::onNewCell(SpinTableCell* cell)
{
    // Nothing goes to the warehouse from this machine: a product only lights up.
    if (cell->getCellType() == kCellProduct)
        cell->showBonusEffect(true, false);
}

void CGameLayer2::columnSpinOver(SpinTable* table, int column)
{
    for (int type = kCellSpecial1; type <= kCellSpecial3; ++type)
        if (table->checkColumnHasWithType(type, column))
            ++m_specialColumns[type - kCellSpecial1];
    // Once a diamond has come, the reels after it turn longer and faster, under the halo.
    if (std::accumulate(m_specialColumns.begin(), m_specialColumns.end(), 0) > 0) {
        // Derived from Spin_Base and not from the current timing, so running this again for each
        // later reel does not double the duration again.
        m_timing.columnDuration = 2 * Spin_Base.columnDuration;
        m_timing.velocity = Spin_Free.velocity;
        playReelLoop("duration2.mp3");
        showSpinSpeedUpHalo(column + 1);
    }
    // Has to stay below the block above, which on the last reel may have just restarted the loop
    // and placed the halo one column past the grid. Both are taken away here.
    if (column == table->getColumns() - 1) {
        stopReelLoop();
        hideSpinSpeedUpHalo();
    }
    CGameConfig::playStopSoundWithColumnIndex(column);
}

void CGameLayer2::showSpinSpeedUpHalo(int column)
{
    // Takes the side from the value stored in the machine, which finishSpin writes after each spin
    // outside free spins. A meter at zero gets the fire look.
    const bool ice = m_machine->getSpinProgress() < 0;
    // One sprite serves the whole spin: it is created at the first diamond and afterwards just
    // moved to the next column.
    auto* halo = m_spriteMask->getChildByName<Sprite>(kSpeedUpName);
    if (!halo) {
        halo = Sprite::create(fmt::format("room_speedup_{}_1.png", ice ? "ice" : "fire"));
        halo->setName(kSpeedUpName);
        halo->setAnchorPoint({0.5f, 0.5f});
        if (ice)
            halo->setScale(0.88f, 0.96f);
        halo->runAction(repeatForever(GameUtils::getAnimationWitheFileName(
            fmt::format("room_speedup_{}_", ice ? "ice" : "fire"), 1, kSpeedUpFrames, kSpeedUpFrameSeconds)));
        m_spriteMask->addChild(halo, kSpeedUpZ);
    }
    const Size frame = m_tableRectLayer->getContentSize();
    const float columnWidth = frame.width / kColumns;
    // The centre of the column in table coordinates: with columns 100 wide, column 2 lies at 50 +
    // 200 = 250. The halo's parent is the mask, hence the detour through world space below.
    const Vec2 local{columnWidth * 0.5f + columnWidth * static_cast<float>(column),
                     frame.height * 0.5f + CGameConfig::autoLength(6)};
    Vec2 position = m_spriteMask->convertToNodeSpace(m_tableRectLayer->convertToWorldSpace(local));
    if (ice)
        position.y += CGameConfig::autoLength(3);
    halo->setPosition(position);
}

void CGameLayer2::hideSpinSpeedUpHalo()
{
    if (Node* halo = m_spriteMask->getChildByName(kSpeedUpName))
        halo->removeFromParent();
}

// The result

void CGameLayer2::spinOverShowResult(SpinTable* table)
{
    CGameData* data = CGameData::data();
    beginResult(table);
    std::vector<CLine> lines;
    const int64_t lineWin = readLines(table, &lines);
    // Kept in a member because checkSpecialWin, checkBigWin and updateSpinProgress all need the
    // diamond share separately from lastWin.
    m_specialReward = m_machine->calculateSpecialCellRewards(table->getWindow());
    const int64_t win = lineWin + m_specialReward;
    if (win > 0)
        CGameConfig::playSoundWithName("Win.mp3");
    // Lines and diamonds go in together: 500 from lines and 200 from diamonds add 700. Later steps
    // subtract m_specialReward to get back to the lines.
    data->lastWin += win;
    if (m_freeSpinMode)
        m_machine->addFreeSpinWin(win);
    // The pause is there for the winning lines; a win from diamonds alone goes on without it.
    finishResult(win, lines.empty() ? 0 : kResultDelay);
}

void CGameLayer2::upLevelCB()
{
    checkSpinOver2();
    CGameConfig::checkLevelLocked();
    offerTaskButton();
}

void CGameLayer2::checkSpecialWin()
{
    // With no diamond reward the chain moves straight on; otherwise checkBigWin is handed to the
    // popup as its callback. Exactly one of the two paths must continue the chain, or the spin
    // would stall or be finished twice.
    if (m_specialReward <= 0) {
        checkBigWin();
        return;
    }
    for (int column = 0; column < m_table->getColumns(); ++column)
        for (int row = 0; row < m_table->getRows(); ++row)
            if (SpinTableCell* cell = m_table->tableCellAt(row + 1, column); cell && isDiamond(cell->getCellType()))
                cell->showBonusEffect(true);
    CDiamondWinLayer::showDiamondWinLayerWithType(countDiamondPoints(m_table->getWindow()), m_specialReward,
                                                  Callback(this, &CGameLayer2::checkBigWin));
}

void CGameLayer2::checkBigWin()
{
    // The diamonds had their own celebration; only the lines count towards a big win.
    const int64_t lastWin = CGameData::data()->lastWin;
    // With lastWin at 700 and 200 of it from diamonds, the size is judged on 500, while the popup
    // below is given the full 700.
    const int type = takeBigWinType(lastWin - m_specialReward);
    if (type == 0) {
        // The zero delay lets the current call return before the meter moves.
        scheduleOnce("spinProgress", 0, [this] { updateSpinProgress(); });
        return;
    }
    m_ghostHook = false;
    slot_popups::showWin(this, type, lastWin, Callback(this, &CGameLayer2::updateSpinProgress));
}

void CGameLayer2::finishSpin()
{
    // Free spins leave the meter as it was, so nothing is stored and the theme does not change.
    if (!m_freeSpinMode) {
        const int value = getSpinProgressValue();
        m_machine->setSpinProgress(value);
        saveSpinProgressTypes();
        // The sign picks the theme: three fire steps give 3 and mode 1, two ice steps give -2 and
        // mode 2, and an empty meter goes back to neutral.
        resetFlyEffect(value > 0 ? 1 : value < 0 ? 2 : 0);
    }
    spinCheckFinish();
}

// The meter

std::string CGameLayer2::getSpinProgressHintSpriteName(int step, int type)
{
    // The sign of the step is ignored, so both sides share pictures. Step 1 of type 3 gives
    // "spin_progress_3_1.png"; the last step of the meter gets the ending 2 instead.
    return fmt::format("spin_progress_{}_{}.png", type, std::abs(step) <= kMeterSteps - 1 ? 1 : 2);
}

// Types count from 1, so type 4 reads index 3 and gives 30. Anything outside 1 to 8 gives 0 and
// never reaches the array.
int CGameLayer2::getGemsForProgressType(int type)
{
    return type >= 1 && type <= kGemTypes ? kGemsPerType[type - 1] : 0;
}

int64_t CGameLayer2::getFreeBetForProgressType(int type) const
{
    // Meter types are one higher than bet types, as getCurSpinProgressType adds 1. The clamp keeps
    // a stray type within the bet range.
    return CSlotGameConfig::config()->getTotalBetWithType(std::clamp(type - 1, 0, kHighestBetType), m_lineCount);
}

// Averages the types and then looks up the gems: an average of 3.4 rounds to 3 and pays 15, while
// 3.5 rounds to 4 and pays 30. It divides by kMeterSteps, so the list must come from a full meter.
int CGameLayer2::getFireRewardGems(const std::vector<int>& types)
{
    const int sum = std::accumulate(types.begin(), types.end(), 0);
    return getGemsForProgressType(static_cast<int>(std::lround(static_cast<double>(sum) / kMeterSteps)));
}

// Unlike the fire reward, this averages the bets themselves and not the types. Both divisions drop
// the remainder: an average total bet of 1000 over 30 lines gives 33 a line. With no lines the
// result is 0, and the value is capped before it is narrowed to int.
int CGameLayer2::getIceFreeSpinBet(const std::vector<int>& types) const
{
    int64_t sum = 0;
    for (int type : types)
        sum += getFreeBetForProgressType(type);
    const int64_t lineBet = m_lineCount > 0 ? sum / kMeterSteps / m_lineCount : 0;
    return static_cast<int>(std::min<int64_t>(lineBet, std::numeric_limits<int>::max()));
}

int CGameLayer2::getCurSpinProgressType() { return CGameData::data()->betType + 1; }

// Positive for fire, negative for ice, zero when empty. One signed number is enough because the
// two sides are never filled together.
int CGameLayer2::getSpinProgressValue() const
{
    if (!m_fireSteps.empty())
        return static_cast<int>(m_fireSteps.size());
    return -static_cast<int>(m_iceSteps.size());
}

std::vector<int> CGameLayer2::getSpinProgressTypes() const
{
    std::vector<int> types;
    for (const auto& step : m_fireSteps.empty() ? m_iceSteps : m_fireSteps)
        types.push_back(stepType(step));
    return types;
}

void CGameLayer2::initSpinProgress()
{
    m_spriteProgressBg->setZOrder(1);
    for (Node* child : m_spriteProgressBg->getChildren())
        child->setVisible(false);
    m_fireSteps.clear();
    m_iceSteps.clear();
    const int value = m_machine->getSpinProgress();
    // An empty or full value restores nothing, so the lists stay empty and the neutral theme
    // remains.
    if (value == 0 || std::abs(value) >= kMeterSteps)
        return;
    const std::string saved = m_machine->getSpinProgressTypes();
    std::vector<std::string_view> pieces;
    // The bound is <= so that a trailing comma still yields an empty last piece. For "3,5" the
    // starts are 0 and 2, and the next one, 4, ends the loop. The pieces are views into saved,
    // which must outlive them.
    for (size_t start = 0; start <= saved.size() && !saved.empty();) {
        const size_t comma = std::min(saved.find(',', start), saved.size());
        pieces.emplace_back(saved.data() + start, comma - start);
        start = comma + 1;
    }
    const bool fire = value > 0;
    for (int i = 0; i < std::abs(value); ++i) {
        int type = kMissingType;
        if (i < std::ssize(pieces))
            std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), type);
        auto* step = dynamic_cast<Sprite*>(m_spriteProgressBg->getChildByTag(i + (fire ? kTagFireStep : kTagIceStep)));
        if (!step)
            continue;
        step->setPicture(getSpinProgressHintSpriteName(i + 1, type));
        step->setName(fmt::format("{}", type));
        step->setVisible(true);
        (fire ? m_fireSteps : m_iceSteps).emplace_back(step);
    }
    resetFlyEffect(fire ? 1 : 2);
    // One step short of full, the halo and the shake come back, as updateSpinProgress had them
    // when that step was reached.
    if (std::abs(value) == kMeterSteps - 1) {
        setShowHalo(true, value);
        setSpinTableShake(true);
    }
    showSpinProgressBgAnim(fire ? 1 : 0);
}

// The length of the list gives the tag of the next sprite, so steps fill up in order. If that
// sprite is missing, the list does not grow and the caller will not see a full meter.
void CGameLayer2::addStep(bool fire, int type)
{
    auto& steps = fire ? m_fireSteps : m_iceSteps;
    const int n = static_cast<int>(steps.size());
    auto* step = dynamic_cast<Sprite*>(m_spriteProgressBg->getChildByTag(n + (fire ? kTagFireStep : kTagIceStep)));
    if (!step)
        return;
    step->setPicture(getSpinProgressHintSpriteName(fire ? n + 1 : -(n + 1), type));
    step->setName(fmt::format("{}", type));
    step->setVisible(true);
    steps.emplace_back(step);
}

void CGameLayer2::updateSpinProgress()
{
    if (m_freeSpinMode) {
        finishSpin();
        return;
    }
    // The diamonds alone are no line win.
    const bool lineWin = CGameData::data()->lastWin - m_specialReward > 0;
    auto& growing = lineWin ? m_fireSteps : m_iceSteps;
    auto& shrinking = lineWin ? m_iceSteps : m_fireSteps;
    // A side grows only when the other is empty; otherwise the other side loses its last step.
    // From two fire steps, three spins without a line win give one fire step, then none, then the
    // first ice step.
    if (!growing.empty() || shrinking.empty()) {
        addStep(lineWin, getCurSpinProgressType());
        if (std::ssize(growing) == kMeterSteps) {
            if (lineWin)
                spinProgressReachTop();
            else
                spinProgressReachBottom();
            // The two reach methods call finishSpin at the end of their own animation, so falling
            // through would finish the spin twice.
            return;
        }
    } else {
        shrinking.back()->setVisible(false);
        shrinking.pop_back();
    }

    if (!m_fireSteps.empty() || !m_iceSteps.empty()) {
        const bool fire = !m_fireSteps.empty();
        const int count = static_cast<int>(fire ? m_fireSteps.size() : m_iceSteps.size());
        showSpinProgressBgAnim(fire ? 1 : 0);
        if (count == kMeterSteps - 1) {
            showSpinProgressFullScreenAnim(fire ? 6 : -6);
            setSpinTableShake(true);
            setShowHalo(true, fire ? 6 : -6);
        } else if (count == kMeterSteps - 2) {
            setSpinTableShake(false);
            setShowHalo(false, 0);
        }
    } else {
        hideSpinProgressBgAnim();
    }
    finishSpin();
}

void CGameLayer2::spinProgressReachTop()
{
    // Worked out while the steps are still in the list and then carried by value into the last
    // callback, which credits the gems after the steps have left.
    const int gems = getFireRewardGems(getSpinProgressTypes());
    CSpecialWinLayer2* popup = CSpecialWinLayer2::createLayer();
    const Size area = m_layerEffect->getContentSize();
    popup->showWithParent(m_layerEffect, {area.width / 2, area.height / 2}, "icon_gems.png", {});
    popup->setCount(gems);
    showSpinProgressFullScreenAnim(kMeterSteps);
    setSpinTableShake(false);
    setShowHalo(false, 0);
    showRewardParticle("part_fire.plist", 0);
    CGameConfig::playSoundWithName("fire.mp3");

    std::vector<Action*> steps{delay(kRewardSeconds), call(this, &CGameLayer2::stopRewardParticle)};
    for (const auto& held : m_fireSteps) {
        // A counted copy for the callback, which runs long after the loop reference is gone and
        // must not depend on m_fireSteps.
        Ref<Sprite> step = held;
        steps.push_back(delay(kStepSeconds));
        steps.push_back(call(Callback(this, [step] {
            step->setVisible(false);
            Scene* scene = director().getRunningScene();
            if (!scene || !step->getFrame())
                return;
            Sprite* copy = Sprite::create(step->getFrame());
            const Vec2 start = step->getWorldPosition();
            const Vec2 end = CGameConfig::getGemsWorldPos();
            // Both control points are the same, at half the midpoint's coordinates: from (100,
            // 400) to (500, 800) it is (150, 300), which bends the flight towards the origin.
            const Vec2 control = (start + end) / 4;
            copy->setPosition(start);
            scene->addChild(copy, std::numeric_limits<int>::max());
            copy->runAction(sequence(bezierTo(kStepFlySeconds, control, control, end), removeSelf()));
        })));
    }
    steps.push_back(call(Callback(this, [this, gems] {
        CGameData::data()->addGems(gems);
        updateGemsNum(true);
        // Cleared before finishSpin, which would otherwise store a full meter in the machine.
        m_fireSteps.clear();
        finishSpin();
    })));
    runAction(sequence(steps));
}

void CGameLayer2::spinProgressReachBottom()
{
    showSpinProgressFullScreenAnim(-kMeterSteps);
    setSpinTableShake(false);
    setShowHalo(false, 0);
    showRewardParticle("part_ice.plist", 180);
    CGameConfig::playSoundWithName("ice.mp3");

    std::vector<Action*> steps{delay(kRewardSeconds), call(this, &CGameLayer2::stopRewardParticle)};
    for (const auto& held : m_iceSteps) {
        Ref<Sprite> step = held;
        steps.push_back(delay(kStepSeconds));
        steps.push_back(call(Callback(this, [step] { step->setVisible(false); })));
    }
    steps.push_back(call(Callback(this, [this] {
        // The types are read from m_iceSteps, so the bet has to be computed before the list is
        // cleared. It goes both to the screen and to the machine.
        m_freeSpinBet = getIceFreeSpinBet(getSpinProgressTypes());
        m_machine->setFreeSpinBet(m_freeSpinBet);
        m_iceSteps.clear();
        showFreeSpinTip();
        finishSpin();
    })));
    runAction(sequence(steps));
}

// Writes the types oldest first, such as "3,3,5", the form that initSpinProgress splits again on
// the next visit.
void CGameLayer2::saveSpinProgressTypes()
{
    std::string text;
    for (int type : getSpinProgressTypes())
        text += (text.empty() ? "" : ",") + fmt::format("{}", type);
    m_machine->setSpinProgressTypes(text);
}

void CGameLayer2::showRewardParticle(std::string_view file, float rotation)
{
    stopRewardParticle();
    m_rewardParticle = GameUtils::createParticleWithFile(file);
    if (!m_rewardParticle)
        return;
    m_rewardParticle->setRotation(rotation);
    m_rewardParticle->setPosition(m_spriteProgressBg->getContentSize().center());
    m_rewardParticle->setAutoRemoveOnFinish(true);
    m_spriteProgressBg->addChild(m_rewardParticle, 1);
}

void CGameLayer2::stopRewardParticle()
{
    if (m_rewardParticle)
        m_rewardParticle->stop();
    // Stopping ends the emission only. The particles already out fade in the scene, and the
    // auto-remove flag set at creation then takes the node away.
    m_rewardParticle = nullptr;
}

void CGameLayer2::showSpinProgressBgAnim(int side)
{
    Node* parent = m_spriteProgressBg->getParent();
    if (parent->getChildByName(kGlowName))
        return;
    ParticleSystem* glow = GameUtils::createParticleWithFile(side == 1 ? "part_fire_l.plist" : "part_ice_l.plist");
    if (!glow)
        return;
    glow->setName(kGlowName);
    glow->setPosition(m_spriteProgressBg->getPosition());
    if (side == 0)
        glow->setRotation(180);
    // Added beside the meter background and not inside it, so the background's own position can be
    // used unchanged.
    parent->addChild(glow);
}

void CGameLayer2::hideSpinProgressBgAnim()
{
    auto* glow = m_spriteProgressBg->getParent()->getChildByName<ParticleSystem>(kGlowName);
    // A glow that has stopped emitting is already on its way out; the check keeps a second removal
    // from being queued.
    if (!glow || !glow->isEmitting())
        return;
    glow->stop();
    glow->runAction(sequence(delay(kGlowFadeSeconds), removeSelf()));
}

// The full values pick the larger bursts and one short of full on the ice side has its own; any
// other value falls back to the first fire burst.
void CGameLayer2::showSpinProgressFullScreenAnim(int value)
{
    std::string_view file = "part_fire_full_1.plist";
    if (value == kMeterSteps)
        file = "part_fire_full_2.plist";
    else if (value == -kMeterSteps)
        file = "part_ice_full_2.plist";
    else if (value == -(kMeterSteps - 1))
        file = "part_ice_full_1.plist";
    ParticleSystem* burst = GameUtils::createParticleWithFile(file);
    if (!burst)
        return;
    burst->setPosition(m_nodeSpinTable->getContentSize().width / 2, 0);
    m_nodeSpinTable->addChild(burst, 3);
    Ref<ParticleSystem> held = burst;
    // The sequence runs on the screen and not on the burst: emission stops after 1 second and the
    // node goes after 6. The held reference keeps the burst valid until then.
    runAction(sequence(delay(kBurstSeconds), call(Callback(this, [held] { held->stop(); })), delay(kBurstFadeSeconds),
                       call(Callback(this, [held] { held->removeFromParent(); }))));
}

// Only the sign of value matters, and only when a halo is created; one already shown is left as it
// is. The picture is stretched to the effect layer, each axis by itself, and a picture without
// size skips the division.
void CGameLayer2::setShowHalo(bool on, int value)
{
    if (!on) {
        if (Node* halo = m_layerEffect->getChildByName(kHaloName))
            halo->removeFromParent();
        return;
    }
    if (m_layerEffect->getChildByName(kHaloName))
        return;
    Sprite* halo = Sprite::create(value > 0 ? "room_halo_17_1.png" : "room_halo_17_0.png");
    halo->setName(kHaloName);
    const Size area = m_layerEffect->getContentSize();
    const Size size = halo->getContentSize();
    if (size.width > 0 && size.height > 0)
        halo->setScale(area.width / size.width, area.height / size.height);
    halo->setPosition(area.center());
    m_layerEffect->addChild(halo, kHaloZ);
}

void CGameLayer2::setSpinTableShake(bool on)
{
    if (!on) {
        m_nodeSpinTable->stopActionByTag(kTagShake);
        return;
    }
    // A second shake under the same tag would pile up on the first, so a running one is kept.
    if (m_nodeSpinTable->getActionByTag(kTagShake))
        return;
    const float strength = CGameConfig::autoLength(kShakeStrength);
    Shake* shake = Shake::create(kShakeSeconds, {strength, strength});
    shake->setTag(kTagShake);
    m_nodeSpinTable->runAction(shake);
}

// Buttons and flights

void CGameLayer2::showBetDescLayer(bool up)
{
    // The tip is created with the screen but joins the scene at first use. Later calls just
    // refresh its content with the step picture of the current bet.
    if (!m_betDesc->getParent()) {
        addChild(m_betDesc, kBetTipsZ);
        m_betDesc->initShow();
    }
    m_betDesc->setContentAndTitle(getSpinProgressHintSpriteName(1, getCurSpinProgressType()), "bet_des_title.png", up,
                                  kBetTipsScale);
}

void CGameLayer2::onSpinDebugInput()
{
    // One box for the visit, so that what was typed stays for the next spin.
    if (!m_debugEditBox)
        m_debugEditBox = CSpinDebugEditBox::createLayer();
    m_debugEditBox->setDelegate(this);
    if (!m_debugEditBox->getParent())
        addChild(m_debugEditBox, kBetTipsZ + 1);
}

void CGameLayer2::onSpinDebugEditBoxStart()
{
    // Pressing start during a spin does nothing; both the screen state and the reels must be at
    // rest.
    if (m_spinState == kSpinIdle && !m_table->isSpinning())
        onSpin();
}
