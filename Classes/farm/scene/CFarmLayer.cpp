/*
 * Runs the farm screen: it loads the frame from a scene file, puts the map under it and reacts to
 * the buttons. A timer started at set-up redraws the free-chip clock, and collecting the chips
 * restarts that clock through the same update. The machine panel is held weakly and belongs to
 * this layer's children, while the map is scrolled to suit it. Tutorial steps are chained through
 * callbacks: scroll to a building, show an overlay or alert, then look up the next step, ending in
 * the lobby when none is left. The frame has to be loaded before the map, and the map before any
 * tutorial step.
 */
#include "farm/scene/CFarmLayer.h"

#include "casino/lobby/CMainMenu.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/bridge/SNSFunction.h"
#include "core/debug/CDebugSettingLayer.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "farm/guide/CFarmGuideLayers.h"
#include "farm/machines/CFarmMachineLayer.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/objects/CFarmMachine.h"
#include "farm/warehouse/CWarehouseLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFlyEffectLayer2.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/popups/RunningScene.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kPanelScrollSeconds = 0.2f;

/// The middle of a machine's look, in the window.
Vec2 machineCentre(const CFarmMachine& machine)
{
    const Record& row = machine.getObjectDataInfo();
    const Size size = machine.getContentSize();
    const Vec2 anchor{row.getFloat("AnchorPointX", 0.5f), row.getFloat("AnchorPointY", 0.5f)};
    const Vec2 middle = machine.getPosition() + Vec2{size.width * (0.5f - anchor.x), size.height * (0.5f - anchor.y)};
    const Node* parent = machine.getParent();
    return parent ? parent->convertToWorldSpace(middle) : middle;
}

constexpr int kLastClockFace = 8;
constexpr int kBonusChildTag = 1;
constexpr int kFlyingChips = 30;
constexpr float kInterstitialDelay = 2.0f;
constexpr float kHideSeconds = 0.25f;
constexpr float kPanelHide = 140;
constexpr float kButtonMargin = 10;
constexpr float kGuideScrollSeconds = 1.0f;
constexpr float kNextGuideDelay = 2.0f;
constexpr int kFirstSlotBuilding = 11;
constexpr int kFirstMachine = 4;

// Steps come in pairs that share a building: 41 and 46, 42 and 47. Other steps give -1, which
// moveToTargetObjectAddCheckGameGuide() takes as nothing to scroll to.
int targetOfStep(int step)
{
    switch (step) {
    case 41:
    case 46: return kFirstSlotBuilding;
    case 42:
    case 47: return kFirstMachine;
    default: return -1;
    }
}

CGameGuideSystem* guide() { return CGameGuideSystem::config(); }
} // namespace

CFarmLayer* CFarmLayer::create(std::string_view mapType) { return engine::create<CFarmLayer>(mapType); }

CFarmLayer::CFarmLayer(std::string_view mapType) : m_mapType(mapType)
{
    CGameData::data()->farmSceneMark = kSceneFarm;
    // Fills the bound members, among them m_nodeRoom, which addFarmMap() uses as the map's parent.
    initLobby();
    addFarmMap(mapType);

    checkForAddGameGuide(41);
    // Steps 46 and 47 are started directly, because checkForAddGameGuide() acts on 41 and 42
    // alone. They scroll to the building and then pop an alert instead of an overlay.
    if (guide()->isOpen(46))
        moveToTargetObjectAddCheckGameGuide(46);
    checkForAddGameGuide(42);
    if (guide()->isOpen(47))
        moveToTargetObjectAddCheckGameGuide(47);
    // Taken while the button still stands where the scene file put it; hideUI() sends it back here
    // when the frame returns.
    if (m_btnHideUI)
        m_hideButtonHome = m_btnHideUI->getPosition();
}

CFarmLayer::~CFarmLayer()
{
    forgetInstance();
    if (m_mapType == "normal")
        CFarmMachineSystem::config()->resetAddedCompletedProducts();
}

// The strings must match the names in the scene file, odd spellings included. m_spriteBounsBg and
// m_spriteBonusBg are two different sprites: the first is the panel that hideUI() slides away, the
// second shows the clock face.
void CFarmLayer::bind(SceneBindings& scene)
{
    scene.member("m_labelCollectBonus", m_labelCollectBonus);
    scene.member("m_btnAd", m_btnAd);
    scene.member("m_btnOrder", m_btnOrder);
    scene.member("m_btnBonus", m_btnBonus);
    scene.member("m_btnWarehouse", m_btnWarehouse);
    scene.member("m_btn_DebugSetting", m_btn_DebugSetting);
    scene.member("m_btnHideUI", m_btnHideUI);
    scene.member("m_layerEffect", m_layerEffect);
    scene.member("m_nodeRoom", m_nodeRoom);
    scene.member("m_nodeMainMenu", m_nodeMainMenu);
    scene.member("m_spriteBounsBg", m_spriteBounsBg);
    scene.member("m_spriteBonusBg", m_spriteBonusBg);
    scene.onTap("onCollectBouns", this, &CFarmLayer::onCollectBouns);
    scene.onTap("onAd", this, &CFarmLayer::onAd);
    scene.onTap("onOrder", this, &CFarmLayer::onOrder);
    scene.onTap("onWarehouse", this, &CFarmLayer::onWarehouse);
    scene.onTap("onDebugSetting", this, &CFarmLayer::onDebugSetting);
    scene.onTap("onBtnHideUI", this, &CFarmLayer::onBtnHideUI);
}

void CFarmLayer::initLobby()
{
    m_bonusReady = false;
    m_sceneRoot = CGameConfig::createNode("ccb/ui_farm.ccbi", this);
    addChild(m_sceneRoot);
    if (m_btn_DebugSetting)
        m_btn_DebugSetting->setVisible(false);
    spriteFrames().addSheet("main_menu.plist");
    m_mainMenu = CMainMenu::createLayer();
    (m_nodeMainMenu ? m_nodeMainMenu.get() : static_cast<Node*>(this))->addChild(m_mainMenu);
    m_mainMenu->setMentType_New(kSceneFarm);
    CGameConfig::setMainMenu(m_mainMenu);
    GameUtils::setButtonSelectImage(m_btnBonus);
    m_flyLayer = CFlyEffectLayer2::createLayer();
    if (m_layerEffect)
        m_layerEffect->addChild(m_flyLayer);
    // Called once by hand so that the clock is right at once, without waiting for the timer.
    updateBonusTime();
    schedule(&CFarmLayer::updateBonusTime, Timing(1.0f));
}

void CFarmLayer::addFarmMap(std::string_view mapType)
{
    m_map = CFarmMap::create(mapType);
    if (m_nodeRoom)
        m_nodeRoom->addChild(m_map);
    else
        addChild(m_map, -1);
}

void CFarmLayer::onExit()
{
    CGameConfig::stopMusic();
    TouchBlockLayer::onExit();
}

void CFarmLayer::onIapPurchaseSucceed(int result)
{
    if (result == 0)
        return;
    CGameConfig::updateCoins(true);
    CGameConfig::updateGems(true);
}

void CFarmLayer::onMusicStateUpdate(bool on)
{
    if (on)
        CGameConfig::playMusicWithName(CGameConfig::getBackMusicFile(CGameConfig::kLobbyMusic));
}

// The free chips

void CFarmLayer::updateBonusTime(float /*seconds*/)
{
    // Widened to 64 bits before the subtraction, so the difference is not computed in a narrower
    // type.
    const int64_t elapsed = int64_t{CGameConfig::getCurrentTime()} - CGameData::data()->freeBonusTime;
    if (elapsed < Free_Bonus_Time_Count) {
        if (m_btnBonus)
            m_btnBonus->setVisible(false);
        if (m_labelCollectBonus) {
            const int64_t left = Free_Bonus_Time_Count - elapsed;
            m_labelCollectBonus->setVisible(true);
            // Minutes and seconds, two digits each: 125 seconds left reads "02:05".
            m_labelCollectBonus->setText(fmt::format("{:02d}:{:02d}", left / 60 % 60, left % 60));
        }
        if (m_spriteBonusBg)
            m_spriteBonusBg->setPicture("lobby_bonus_time0.png");
        return;
    }
    m_bonusReady = true;
    if (m_btnBonus)
        m_btnBonus->setVisible(true);
    if (m_labelCollectBonus)
        m_labelCollectBonus->setVisible(false);
    // Whole waiting periods since the last collection, at least 1 on this path. Two and a half
    // periods give face 2; twelve are capped to face 8, the highest picture number used.
    const int64_t periods = elapsed / Free_Bonus_Time_Count;
    const int face = static_cast<int>(std::min<int64_t>(periods, kLastClockFace));
    if (m_spriteBonusBg)
        m_spriteBonusBg->setPicture(fmt::format("lobby_bonus_time{}.png", face));
    // Starts with the eighth full period, together with the last face. The flag is set before the
    // file is loaded, so the timer neither stacks a new sparkle on each tick nor retries a load
    // that failed.
    if (periods > 7 && !m_sparkleShown && m_spriteBonusBg && m_spriteBonusBg->getParent()) {
        m_sparkleShown = true;
        if (ParticleSystem* sparkle = GameUtils::createParticleWithFile("part_choumatixing.plist")) {
            sparkle->setPosition(CGameConfig::autoPosition(140, 70));
            m_spriteBonusBg->getParent()->addChild(sparkle, -1, kSparkleTag);
        }
    }
}

void CFarmLayer::onCollectBouns()
{
    if (!m_bonusReady)
        return;
    CGameData* data = CGameData::data();
    // Must be read before resetFreeBonusTime(), because the amount depends on how long the player
    // has waited.
    const int64_t elapsed = int64_t{CGameConfig::getCurrentTime()} - data->freeBonusTime;
    const int64_t amount = CGameData::getFreeBonusWithLevel(data->getLevel(), elapsed);
    // The clock moves on first, so that a second press finds nothing ready.
    data->resetFreeBonusTime();
    m_bonusReady = false;
    // Hides the button and starts the countdown now rather than at the next tick. It relies on
    // m_bonusReady having been cleared above, as the countdown branch leaves that flag alone.
    updateBonusTime();
    data->addCoinsAndCheckBet(amount);
    CGameConfig::updateCoins(true);
    if (m_spriteBounsBg)
        m_spriteBounsBg->removeChildByTag(kBonusChildTag);
    // The sparkle was added beside the clock sprite, not under it, so it is removed from the
    // sprite's parent.
    if (m_spriteBonusBg && m_spriteBonusBg->getParent())
        m_spriteBonusBg->getParent()->removeChildByTag(kSparkleTag);
    if (m_flyLayer)
        m_flyLayer->flyAnimate(kFlyChips, kFlyingChips, CGameConfig::getCoinsWorldPos());
    CGameConfig::playSoundWithName("Freecoins.mp3");
    runAction(sequence(delay(kInterstitialDelay),
                       call([] { SNSFunction_showNGageIncentedInterstitialIfCan("Nice! You got a special bonus!"); })));
}

// Buttons

void CFarmLayer::onOrder() { onMiniGame(); }

void CFarmLayer::onMiniGame() { CLoadingLayer::showWithSmallGameType(kSmallGameGuessWhereIs); }

void CFarmLayer::onWarehouse() { addToRunningScene(CWarehouseLayer::create()); }

void CFarmLayer::onDebugSetting() { addToRunningScene(CDebugSettingLayer::createLayer()); }

void CFarmLayer::onBtnHideUI()
{
    hideUI(true);
    if (!m_btnHideUI)
        return;
    // hideUI() has already flipped m_uiHidden, so this is the new state: picture 2 while hidden, 1
    // while shown. All three button states get it, so that a press does not bring back the old
    // picture.
    const std::string picture = fmt::format("menu_hide_{}.png", m_uiHidden ? 2 : 1);
    for (ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled})
        m_btnHideUI->setPicture(state, picture);
}

void CFarmLayer::hideUI(bool animated)
{
    // Each call toggles; `animated` decides how the frame moves, not whether it ends up hidden.
    m_uiHidden = !m_uiHidden;
    if (m_mainMenu)
        m_mainMenu->hideUI(m_uiHidden, animated);
    // A move still under way would compete with the new one. The panel drops all its actions, the
    // button just its tagged move. As the targets below are fixed places and not offsets, quick
    // repeated presses don't make the frame drift.
    if (m_spriteBounsBg)
        m_spriteBounsBg->stopAllActions();
    if (m_btnHideUI)
        m_btnHideUI->stopActionByTag(kHideMoveTag);
    const Size window = director().getWindowSize();
    Vec2 panelTarget;
    Vec2 buttonTarget = m_hideButtonHome;
    if (m_spriteBounsBg)
        panelTarget = {m_spriteBounsBg->getPosition().x, m_uiHidden ? -CGameConfig::autoLength(kPanelHide) : 0};
    // The hidden frame leaves the button near the top edge: with a window 640 high, a button 60
    // wide and a scaled margin of 10, y becomes 640 - 30 - 10 = 600.
    if (m_btnHideUI && m_uiHidden)
        buttonTarget = {m_btnHideUI->getPosition().x, window.height - m_btnHideUI->getContentSize().width / 2 -
                                                          CGameConfig::autoLength(kButtonMargin)};
    if (animated) {
        if (m_spriteBounsBg)
            m_spriteBounsBg->runAction(moveTo(kHideSeconds, panelTarget));
        if (m_btnHideUI)
            m_btnHideUI->runAction(moveTo(kHideSeconds, buttonTarget), kHideMoveTag);
    } else {
        if (m_spriteBounsBg)
            m_spriteBounsBg->setPosition(panelTarget);
        if (m_btnHideUI)
            m_btnHideUI->setPosition(buttonTarget);
    }
}

void CFarmLayer::gotoNextGameGuide(int step) { checkForAddGameGuide(guide()->getNextGameGuide(step)); }

// The machine panel

void CFarmLayer::addFarmMachineLayer(CFarmMachine* machine)
{
    if (!machine)
        return;
    closeFarmMachineLayer(nullptr);
    CFarmMachineLayer* panel = CFarmMachineLayer::create(machine, machineCentre(*machine));
    addChild(panel);
    // Set before reviseFarmMachineLayer(), which finds the panel through this member and would
    // otherwise do nothing.
    m_machineLayer = panel;
    reviseFarmMachineLayer();
}

void CFarmLayer::closeFarmMachineLayer(Node* keep)
{
    CFarmMachineLayer* panel = m_machineLayer.get();
    // With `keep` given, a panel whose machine is `keep` stays open; a null `keep` skips that
    // comparison.
    if (!panel || (keep && panel->getFarmMachine() == keep))
        return;
    panel->removeFromParent();
    m_machineLayer = nullptr;
}

void CFarmLayer::reviseFarmMachineLayer()
{
    CFarmMachineLayer* panel = m_machineLayer.get();
    if (!panel || !panel->getFarmMachine())
        return;
    // The panel stays inside the window; the map brings the machine to where the panel now expects it.
    CFarmScrollMap* scroll = m_map ? m_map->getScrollMap() : nullptr;
    if (!scroll)
        return;
    // The content offset is measured where the container stands, so the way to go is measured there too.
    const Node* space = scroll->getContainer()->getParent();
    // The way from the machine's middle to the spot the panel wants. If the panel wants x = 400
    // and the machine stands at 250, the offset grows by 150 and the map slides right. Both points
    // are converted before subtracting, so a scaled parent is allowed for: at scale 2 the same gap
    // is 75.
    const Vec2 correction = space->convertToNodeSpace(panel->revisePos()) -
                            space->convertToNodeSpace(machineCentre(*panel->getFarmMachine()));
    scroll->setContentOffsetInDuration(scroll->getContentOffset() + correction, kPanelScrollSeconds);
}

// The tutorial

int CFarmLayer::checkForAddGameGuide(int step)
{
    const int status = guide()->getGameGuideStatusWithFID(step);
    if (status != kGuideOpen)
        return status;
    if (step == 41) {
        CFarmObject* target = m_map ? m_map->getFarmObject(kFirstSlotBuilding) : nullptr;
        // Step 41 adds its overlay first and scrolls only if the guide accepted it. Step 42 works
        // the other way round: it scrolls first, and checkForAddGameGuideComplete() adds the
        // overlay on arrival.
        if (target &&
            guide()->checkForAddGameGuide(41, target, this, Callback(this, &CFarmLayer::onCompleteGameGuide, 41)))
            m_map->moveToTargetObject(kFirstSlotBuilding, -1);
    } else if (step == 42) {
        moveToTargetObjectAddCheckGameGuide(42);
    }
    return status;
}

void CFarmLayer::checkForAddGameGuideComplete(int step)
{
    CFarmObject* target = m_map ? m_map->getFarmObject(targetOfStep(step)) : nullptr;
    if (target)
        guide()->checkForAddGameGuide(step, target, this, Callback(this, &CFarmLayer::onCompleteGameGuide, step));
}

void CFarmLayer::moveToTargetObjectAddCheckGameGuide(int step)
{
    const int type = targetOfStep(step);
    if (!m_map || type < 0)
        return;
    // What follows the scroll depends on the step: 41 and 42 put an overlay on the building, while
    // 46 and 47 go straight to the alert.
    const bool addsOverlay = step == 41 || step == 42;
    const Callback next = addsOverlay ? Callback(this, &CFarmLayer::checkForAddGameGuideComplete, step)
                                      : Callback(this, &CFarmLayer::popGuideAlertLayer, step);
    m_map->moveToTargetObject(type, kGuideScrollSeconds, next);
}

void CFarmLayer::onCompleteGameGuide(int step)
{
    // A guide that reports back without being done must not move the chain on. After 41 or 42, the
    // following step's alert appears two seconds later.
    if (guide()->getGameGuideStatusWithFID(step) != kGuideDone)
        return;
    if (step != 41 && step != 42)
        return;
    const int next = guide()->getNextGameGuide(step);
    runAction(sequence(delay(kNextGuideDelay), call(this, &CFarmLayer::popGuideAlertLayer, next)));
}

// Shows the alert for `step` and decides now what its callback will do: with a further step it
// goes back into checkForAddGameGuide(), and with -1, the end of the chain, it leaves for the
// lobby.
void CFarmLayer::popGuideAlertLayer(int step)
{
    const int next = guide()->getNextGameGuide(step);
    if (next == -1)
        CFarmGuideAlertLayer::popLayer(step, Callback(this, &CFarmLayer::gotoLobby));
    else
        CFarmGuideAlertLayer::popLayer(step, Callback(this, &CFarmLayer::checkForAddGameGuide2, next));
}

void CFarmLayer::gotoLobby() { CLoadingLayer::showWithNexSceneType(kNextSceneLobby); }
