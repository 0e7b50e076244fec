/*
 * Builds the top bar from its scene file and keeps its counters, VIP button, level lock and
 * shortcuts up to date. The constructor loads the scene, which fills the fields through `bind`,
 * then measures the labels and fills in the numbers without animation. `setMentType_New` has to
 * follow: it hides what the scene does not use and starts the per-frame `update`. Counter
 * refreshes read their totals from `CGameData` and pass through `runCounter`, which also restarts
 * the idle count that `update` uses to flash the icons. Shortcut taps open a popup or hand over to
 * the loading layer.
 */
#include "casino/lobby/CMainMenu.h"

#include "casino/popups/CLevelUpLayer.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "store/review/CReviewAdLayer.h"
#include "store/vip/CVipLayer.h"
#include "store/vip/CVipSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimNode.h"

#include <span>
#include <utility>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kVipGuideStep = 39;
constexpr int kFarmBadgeStep = 19;
constexpr int kSpinGuideStep = 12;
constexpr int kSecondSpinGuideStep = 49;
constexpr int kWarehouseFullStep = 34;
// The tutorial steps that a tap on the farm button completes, whichever of them is open at the
// time.
constexpr int kFarmTutorialSteps[] = {12, 49, 19, 28, 34};

constexpr float kLobbyVipScale = 1.3f;
// In layout units: it goes through `autoPosition` before use, both for the tutorial's badge and
// for the reward badge, so the two stay on the same corner.
constexpr engine::Vec2 kVipBadgeOffset{54, 22};
constexpr float kHiddenOffset = 90;
constexpr float kSlideSeconds = 0.25f;
constexpr float kBounceScale = 1.3f;
constexpr float kBounceSeconds = 0.25f;
constexpr int kMaxShownNotices = 9;

/// Frames of the idle cycle at which one counter icon flashes, in turn.
constexpr int kIdleFirstFlash = 300;
constexpr int kIdleFlashStep = 20;
constexpr float kFlashFrameSeconds = 0.08f;

const char* const kAnimationName = "Animation0";

// Makes an animation node centred on `on` without starting it. `parent` must be `on` itself or the
// parent of `on`: in the first case the centre is taken in the node's own space, in the second the
// position of `on` is already in the right space. Any other parent would put the burst in the
// wrong place.
neanim::NEAnimNode* addBurst(std::string_view file, Node* on, Node* parent, int z = 0)
{
    if (!on || !parent)
        return nullptr;
    auto* node = neanim::NEAnimNode::createNodeFromFile(file);
    node->setSmoothPlaying(true);
    node->setPosition(parent == on ? Vec2(on->getContentSize().center()) : on->getPosition());
    parent->addChild(node, z);
    return node;
}

// Accepts null because `addBurst` returns null when its icon or parent is missing.
void play(neanim::NEAnimNode* node)
{
    if (node)
        node->playAnimation(kAnimationName);
}

void flash(Sprite* icon, std::string_view prefix)
{
    if (icon)
        GameUtils::playAnimationWithSprite(icon, prefix, 1, 5, kFlashFrameSeconds, false);
}
} // namespace

// The order matters: the scene file fills the bound fields, and almost every line after it uses
// them without a null check.
CMainMenu::CMainMenu()
{
    spriteFrames().addSheet("main_menu.plist");
    addChild(CGameConfig::createNode("ccb/main_menu.ccbi", this));

    // Measured before the first number is written, while the labels still have their size from the
    // scene file. Later refreshes pass these same widths, whatever text the label holds by then.
    m_coinsWidth = m_labelCoins->getContentSize().width;
    m_farmCoinsWidth = m_labelFarmCoins->getContentSize().width;
    m_gemsWidth = m_labelGems->getContentSize().width;

    for (MenuItem* button : {m_btnAddCoins, m_btnAddGems, m_btnSetting, m_btnFarm, m_btnLobby, m_btnMessage})
        GameUtils::setButtonSelectImage(button);
    for (MenuItem* button : {m_btnAddCoins, m_btnAddGems})
        button->onTap([] { CGameConfig::playSoundWithName("charge.mp3"); });

    // The scene type is still `kSceneNone`, so this sets the picture and takes the button's home
    // position but does not apply the lobby scale.
    setVipBtnShowInfo();
    Sprite* light = Sprite::create("sp_lightcircle.png");
    light->setScale(0.35f);
    light->runAction(repeatForever(rotateBy(5, 360)));
    m_sprVipLight->addChild(light);

    Sprite* bar = Sprite::create("menu_exp_progress.png");
    m_expBar = ProgressTimer::createBar(bar);
    // The bar fills from its left end and changes along x only, so its height stays the same at
    // every percentage.
    m_expBar->setMidpoint({0, 0});
    m_expBar->setBarChangeRate({1, 0});
    m_expBar->setPosition(m_nodeXpProgress->getContentSize().center());
    m_nodeXpProgress->addChild(m_expBar);

    // The burst nodes do not exist yet. Passing false takes the path that sets the numbers at once
    // and plays nothing.
    updateCoinsNum(false);
    updateGemsNum(false);
    updateFarmCoinsNum(false);
    updateExp(false);

    // Has to exist before `initLevelLocked`, which starts it when the level is locked. As a child
    // of the lock sprite it also disappears when that sprite is hidden.
    m_aniLevelLocked = addBurst("zhizhu_ani.ani", m_spriteLevelLocked, m_spriteLevelLocked);
    initLevelLocked();
    m_idleFrames = 0;
    // The counter bursts hang beside their icons, not under them, so the icon's bounce does not
    // scale the burst as well.
    m_aniExp = addBurst("xingxingchufa.ani", m_spriteIconExp, m_spriteIconExp->getParent());
    m_aniExpBar = addBurst("xingxingnengliangtiao.ani", m_nodeXpProgress, m_nodeXpProgress, 1);
    m_aniFarmCoins = addBurst("jinbichufa.ani", m_spriteIconCoins, m_spriteIconCoins->getParent());
    m_aniGems = addBurst("baoshichufa.ani", m_spriteIconGems, m_spriteIconGems->getParent());
    m_aniChips = addBurst("choumachufa.ani", m_spriteIconChips, m_spriteIconChips->getParent());
    updateMessageNum();
    CGameGuideSystem::config()->checkForAddGameGuide(kFarmBadgeStep, m_btnFarm, CGameConfig::autoPosition(50, 50));
}

// Unregisters only while the registered bar is still this one. If the next scene's bar has already
// taken the place, clearing it here would cut off the new bar.
CMainMenu::~CMainMenu()
{
    // A host grant may refresh the counters while the next scene is still being built.
    if (CGameConfig::getTopBar() == this)
        CGameConfig::setMainMenu(nullptr);
}

// The strings are the names used inside the scene file, so renaming one means changing both sides.
// A field that stays unbound is null, and most methods here use the fields without checking.
void CMainMenu::bind(SceneBindings& scene)
{
    scene.member("m_labelCoins", m_labelCoins);
    scene.member("m_labelFarmCoins", m_labelFarmCoins);
    scene.member("m_labelGems", m_labelGems);
    scene.member("m_labelLevel", m_labelLevel);
    scene.member("m_labelMessageNum", m_labelMessageNum);
    scene.member("m_btnAddCoins", m_btnAddCoins);
    scene.member("m_btnAddGems", m_btnAddGems);
    scene.member("m_btnSetting", m_btnSetting);
    scene.member("m_btnFarm", m_btnFarm);
    scene.member("m_btnLobby", m_btnLobby);
    scene.member("m_btnExp", m_btnExp);
    scene.member("m_btn_Vip", m_btn_Vip);
    scene.member("m_btnMessage", m_btnMessage);
    scene.member("m_btnLevelLockedTip", m_btnLevelLockedTip);
    scene.member("m_nodeXpProgress", m_nodeXpProgress);
    scene.member("m_spriteLevelLocked", m_spriteLevelLocked);
    scene.member("m_coinsPosNode", m_coinsPosNode);
    scene.member("m_farmCoinsPosNode", m_farmCoinsPosNode);
    scene.member("m_gemsPosNode", m_gemsPosNode);
    scene.member("m_expPosNode", m_expPosNode);
    scene.member("m_topBar", m_topBar);
    scene.member("m_settingBg", m_settingBg);
    scene.member("m_lobbyBg", m_lobbyBg);
    scene.member("m_sprVipLight", m_sprVipLight);
    scene.member("m_spriteIconChips", m_spriteIconChips);
    scene.member("m_spriteIconCoins", m_spriteIconCoins);
    scene.member("m_spriteIconGems", m_spriteIconGems);
    scene.member("m_spriteIconExp", m_spriteIconExp);
    scene.member("m_spriteMessageNumBg", m_spriteMessageNumBg);
    scene.onTap("onAddCoins", this, &CMainMenu::onAddCoins);
    scene.onTap("onAddGems", this, &CMainMenu::onAddGems);
    scene.onTap("onSetting", this, &CMainMenu::onSetting);
    scene.onTap("onFarm", this, &CMainMenu::onFarm);
    scene.onTap("onLobby", this, &CMainMenu::onLobby);
    scene.onTap("onExpClick", this, &CMainMenu::onExpClick);
    scene.onTap("onVip", this, &CMainMenu::onVip);
    scene.onTap("onMessage", this, &CMainMenu::onMessage);
    scene.onTap("onCloseLevelTip", this, &CMainMenu::closeLevelLockedTip);
}

// Layout

void CMainMenu::setMentType_New(int sceneType)
{
    // The VIP button, its light and its badge are hidden for every scene type first; of the cases
    // below only `kSceneLobby` shows them again, through `setVipBtnShowScale`.
    m_sceneType = sceneType;
    m_btn_Vip->setVisible(false);
    m_sprVipLight->setVisible(false);
    if (m_vipBadge)
        m_vipBadge->setVisible(false);

    switch (sceneType) {
    case kSceneLobby:
        m_lobbyBg->setVisible(false);
        m_btnFarm->setVisible(false);
        setVipBtnShowScale(kLobbyVipScale);
        // The tutorial's badge sits on the same corner as the reward badge, clear of the button's lettering.
        if (m_btn_Vip->isVisible())
            CGameGuideSystem::config()->checkForAddGameGuide(kVipGuideStep, m_btn_Vip->getParent(),
                                                             m_btn_Vip->getPosition() +
                                                                 CGameConfig::autoPosition(kVipBadgeOffset));
        break;
    case kSceneSlotMachine: {
        m_settingBg->setVisible(false);
        // The button's picture follows the world of the current machine: "ville" gives the town
        // picture and every other name the farm picture. `onFarm` looks up the same world to
        // choose where to go.
        const std::string world =
            CDataConfig::config()->getMachineBelongedFarmMapTypeWithFID(CGameData::data()->getSlotMachineFID());
        GameUtils::setButtonSelectImage(m_btnFarm, world == "ville" ? "m_btnToTown.png" : "m_btnToFarm.png",
                                        GameUtils::kButtonShrinks);
        break;
    }
    case kSceneSmallGame:
        // The lobby button's socket goes with it: left alone it is an empty ring at the bar's end.
        for (Node* node : std::initializer_list<Node*>{m_btnLobby, m_lobbyBg, m_settingBg, m_btnFarm})
            node->setVisible(false);
        // These stay on screen to show the numbers but take no taps during the small game.
        for (MenuItem* button : {m_btnAddCoins, m_btnAddGems, m_btnExp, m_btnMessage})
            button->setEnabled(false);
        break;
    case kSceneFarm:
        m_lobbyBg->setVisible(true);
        m_btnFarm->setVisible(false);
        break;
    default: m_lobbyBg->setVisible(false); break;
    }
    m_idleFrames = 0;
    // `update` starts running here, so the idle flashes begin only once the bar has been laid out
    // for a scene.
    scheduleUpdate();
}

void CMainMenu::hideUI(bool hide, bool animated)
{
    // Ends a slide that is still running, so that hiding and showing in quick succession does not
    // leave two moves pulling at the same node.
    m_topBar->stopAllActions();
    m_settingBg->stopAllActions();
    const float offset = hide ? CGameConfig::autoLength(kHiddenOffset) : 0;
    // Both targets are absolute: shown means y = 0 for both groups, hidden means the same distance
    // up for one and down for the other. Repeated calls therefore do not add up. The upper group
    // must rest at x = 0, while the lower one keeps its own x.
    const Vec2 top{0, offset};
    const Vec2 bottom{m_settingBg->getPosition().x, -offset};
    if (animated) {
        m_topBar->runAction(moveTo(kSlideSeconds, top));
        m_settingBg->runAction(moveTo(kSlideSeconds, bottom));
    } else {
        m_topBar->setPosition(top);
        m_settingBg->setPosition(bottom);
    }
}

// Counters

void CMainMenu::runCounter(Label* label, Sprite* icon, neanim::NEAnimNode* burst, int64_t value, float width,
                           bool animate, float duration)
{
    // A silent refresh: the number is set with a duration of 0, and neither the icon, the burst
    // nor the idle count is touched.
    if (!animate) {
        GameUtils::runLabelNumberTo(label, value, 0, width, true);
        return;
    }
    // A counter that has just moved draws the eye already, so the idle flashes wait their full
    // time again.
    m_idleFrames = 0;
    // The scales are absolute, so a bounce cut off at, say, 1.2 is replaced by one that again goes
    // to 1.3 and ends at 1.
    icon->stopAllActions();
    icon->runAction(sequence(scaleTo(kBounceSeconds, kBounceScale), scaleTo(kBounceSeconds, 1)));
    play(burst);
    GameUtils::runLabelNumberTo(label, value, duration, width, true);
}

void CMainMenu::updateCoinsNum(bool animate)
{
    // What the data calls coins is drawn with the chips icon; the coins icon belongs to the farm
    // coins below.
    runCounter(m_labelCoins, m_spriteIconChips, m_aniChips, CGameData::data()->getCoins(), m_coinsWidth, animate);
}

void CMainMenu::updateFarmCoinsNum(bool animate)
{
    runCounter(m_labelFarmCoins, m_spriteIconCoins, m_aniFarmCoins, CGameData::data()->getFarmCoins(), m_farmCoinsWidth,
               animate);
}

void CMainMenu::updateGemsNum(bool animate)
{
    runCounter(m_labelGems, m_spriteIconGems, m_aniGems, CGameData::data()->getGems(), m_gemsWidth, animate);
}

void CMainMenu::updateCoinsValue(float duration)
{
    // Unlike `updateCoinsNum(true)`, this lets the caller choose the counting time, and it neither
    // bounces the icon nor restarts the idle count.
    play(m_aniChips);
    GameUtils::runLabelNumberTo(m_labelCoins, CGameData::data()->getCoins(), duration, m_coinsWidth, true);
}

void CMainMenu::updateExp(bool animate)
{
    const CGameData* data = CGameData::data();
    // Reads the data when it is called, not when it is made, so the delayed call below shows the
    // level as it is by then. With 150 of 200 points the bar stands at 75; 250 of 200 is cut to
    // 100; a needed amount of 0 or less gives a full bar and avoids the division.
    const auto show = [this, data] {
        const int level = data->getLevel();
        const int64_t needed = data->getLevelUpExp(level);
        const double percent = needed > 0 ? static_cast<double>(data->curExp) * 100 / needed : 100;
        m_expBar->setPercentage(static_cast<float>(std::min(percent, 100.0)));
        GameUtils::setFormatValueWithLabel(m_labelLevel, level);
    };
    if (!animate) {
        show();
        return;
    }
    // Stopping the actions also drops the pending callback of an earlier refresh. Nothing is lost,
    // since the new sequence ends by showing the current values.
    m_spriteIconExp->stopAllActions();
    m_spriteIconExp->setScale(1);
    // Level and bar change only after both halves of the bounce, 0.5 seconds after the call,
    // together with the two bursts.
    m_spriteIconExp->runAction(
        sequence(scaleTo(kBounceSeconds, kBounceScale), scaleTo(kBounceSeconds, 1), call(Callback(this, [this, show] {
                     show();
                     play(m_aniExp);
                     play(m_aniExpBar);
                 }))));
}

void CMainMenu::updateMessageNum()
{
    const int count = CGameConfig::getNewNoticeCount();
    // A count of 9 is still shown as "9"; from 10 on the label reads "9+", so the text stays
    // within two characters. At 0 the background sprite is hidden.
    m_labelMessageNum->setText(count > kMaxShownNotices ? "9+" : fmt::format("{}", count));
    m_spriteMessageNumBg->setVisible(count != 0);
}

// May be called repeatedly: it replaces the cap text, shows or hides the lock according to the
// current data, and folds the tip away.
void CMainMenu::initLevelLocked()
{
    // Only the text is made again: the button's own pictures are children of it too.
    if (m_levelCapText)
        m_levelCapText->removeFromParent();
    const Size tip = m_btnLevelLockedTip->getContentSize();
    Label* text = CGameConfig::getSystemLabelTTF(
        GameUtils::fillText(CGameConfig::getLocalizedString("The level cap in this version is level %i."),
                            CGameData::getGameMaxLevel()),
        CGameConfig::autoLength(20), tip * 0.9f, TextAlign::Center, VerticalAlign::Top);
    text->setColor(kBlack);
    text->setPosition(tip.width * 0.5f, tip.height * 0.23f);
    m_btnLevelLockedTip->addChild(text);
    m_levelCapText = text;

    const bool locked = CGameData::data()->isLevelLocked();
    m_spriteLevelLocked->setVisible(locked);
    // An animation that is already running is left alone, so a refresh does not make it jump back
    // to its start.
    if (locked && m_aniLevelLocked && !m_aniLevelLocked->isPlayingAnimation(kAnimationName))
        play(m_aniLevelLocked);
    // The tip is hidden by its zero scale, not by its visible flag, so it has to be disabled too
    // until `showLevelLockedTip` opens it.
    m_btnLevelLockedTip->setEnabled(false);
    m_btnLevelLockedTip->setScale(0);
}

// The tip grows for 0.2 seconds, stays for 2 and then closes itself. Another call while it is open
// drops the old timer and starts again from zero scale.
void CMainMenu::showLevelLockedTip()
{
    m_btnLevelLockedTip->stopAllActions();
    m_btnLevelLockedTip->setScale(0);
    m_btnLevelLockedTip->setEnabled(true);
    m_btnLevelLockedTip->runAction(
        sequence(scaleTo(0.2f, 1), delay(2), call(Callback(this, [this] { closeLevelLockedTip(); }))));
}

// Reached from a tap or from the timer. Stopping the actions cancels a timer still waiting after
// an early tap, and disabling comes first so that the shrinking tip takes no more taps.
void CMainMenu::closeLevelLockedTip()
{
    m_btnLevelLockedTip->stopAllActions();
    m_btnLevelLockedTip->setEnabled(false);
    m_btnLevelLockedTip->runAction(scaleTo(0.2f, 0));
}

// Sets a plain state and counts nothing: one call with true undoes any number of calls with false.
// The VIP button and the experience button are not affected.
void CMainMenu::enableButtonState(bool enable)
{
    for (MenuItem* button : {m_btnAddCoins, m_btnAddGems, m_btnSetting, m_btnFarm, m_btnLobby, m_btnMessage})
        button->setEnabled(enable);
}

Vec2 CMainMenu::getCoinsWorldPos() const { return m_coinsPosNode->getWorldPosition(); }
Vec2 CMainMenu::getFarmCoinsWorldPos() const { return m_farmCoinsPosNode->getWorldPosition(); }
Vec2 CMainMenu::getGemsWorldPos() const { return m_gemsPosNode->getWorldPosition(); }
Vec2 CMainMenu::getExpWorldPos() const { return m_expPosNode->getWorldPosition(); }

// VIP button

void CMainMenu::setVipBtnShowInfo()
{
    const std::string picture = fmt::format("menu_VIP_Icon{}.png", CVipSystem::config()->getCurVipID());
    // With VIP id 3 the name is "menu_VIP_Icon3.png". If no such picture is loaded, the button
    // keeps its old one, and neither its home nor its animation is touched.
    if (!spriteFrames().hasPicture(picture))
        return;
    m_btn_Vip->setPicture(picture);
    // The scale belongs to the button's state images, not to the button, so it is applied again
    // after the picture has changed.
    if (m_sceneType == kSceneLobby)
        setVipBtnShowScale(kLobbyVipScale);
    // The button jiggles about its home, so the home is taken once, before it first moves.
    if (!m_vipHomeTaken) {
        m_vipHome = m_btn_Vip->getPosition();
        m_vipHomeTaken = true;
    }
    playVipBtnAni();
}

void CMainMenu::setVipBtnShowScale(float scale)
{
    m_btn_Vip->setVisible(true);
    m_sprVipLight->setVisible(true);
    for (ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled})
        if (Node* image = m_btn_Vip->getImage(state))
            image->setScale(scale);
    // The badge is made on demand in `playVipBtnAni`, so it may not exist yet. When it does, it
    // shows only while a daily or level-up reward is waiting.
    if (m_vipBadge) {
        const CVipSystem* vip = CVipSystem::config();
        m_vipBadge->setVisible(vip->canGetDailyReward() || vip->canGetLevelUpReward());
    }
}

void CMainMenu::playVipBtnAni()
{
    // The button may be stopped in the middle of a jump, so it is put back to its home first;
    // otherwise it would stay off its place when no reward is left.
    m_btn_Vip->stopAllActions();
    if (m_vipHomeTaken)
        m_btn_Vip->setPosition(m_vipHome);
    const CVipSystem* vip = CVipSystem::config();
    if (!vip->canGetDailyReward() && !vip->canGetLevelUpReward()) {
        if (m_vipBadge) {
            m_vipBadge->stopAllActions();
            m_vipBadge->setVisible(false);
        }
        return;
    }
    // Each move aims at a height relative to the stored home, not to the current position, so
    // errors cannot build up over the repeats.
    const auto to = [this](float seconds, float dy) {
        return moveTo(seconds, m_vipHome + CGameConfig::autoPosition(0, dy));
    };
    // The swings shrink from 12 to 7 and end at home after 0.45 seconds; with the pause of 2
    // seconds one round takes 2.45.
    m_btn_Vip->runAction(
        repeatForever(sequence(to(0.08f, 12), to(0.16f, -12), to(0.1f, 7), to(0.08f, -7), to(0.03f, 0), delay(2))));

    // During the VIP tutorial step, and at level 1, the button still jiggles but gets no reward
    // badge from here. The tutorial's own badge uses the same corner.
    if (CGameGuideSystem::config()->isOpen(kVipGuideStep) || CGameData::data()->getLevel() <= 1)
        return;
    if (!m_vipBadge) {
        m_vipBadge = Sprite::create("tip_warning.png");
        // On the badge's corner, so that it does not hide the level.
        m_vipBadge->setPosition(m_vipHome + CGameConfig::autoPosition(kVipBadgeOffset));
        // Added beside the button, not under it, so the badge stays still while the button jumps;
        // the z order of 1 draws it on top.
        m_btn_Vip->getParent()->addChild(m_vipBadge, 1);
        m_vipBadgeScale = m_vipBadge->getScale();
    }
    // The pulse starts again from the scale that the badge was made with, not from where the last one left it.
    const float base = m_vipBadgeScale;
    m_vipBadge->stopAllActions();
    m_vipBadge->setVisible(true);
    // With a base of 1 the pulse runs between 0.85 and 1.15. It starts at the low end, where each
    // round also finishes, so the loop has no visible jump.
    m_vipBadge->setScale(base - 0.15f * base);
    m_vipBadge->runAction(
        repeatForever(sequence(scaleTo(0.8f, base + 0.15f * base), scaleTo(0.8f, base - 0.15f * base))));
}

// Tutorial

void CMainMenu::checkForAddGameGuide()
{
    // The farm badge step goes first, and if it is taken nothing else happens. Otherwise an open
    // spin step is tried, and the repeat check on the farm button begins in either case.
    CGameGuideSystem* guide = CGameGuideSystem::config();
    if (guide->checkForAddGameGuide(kFarmBadgeStep, m_btnFarm, CGameConfig::autoPosition(50, 50)))
        return;
    GuidedSlotScreen* slot = guide->getSlotScreen();
    // If both spin steps are open the first one wins; 0 means that neither is open.
    const int step = guide->isOpen(kSpinGuideStep)         ? kSpinGuideStep
                     : guide->isOpen(kSecondSpinGuideStep) ? kSecondSpinGuideStep
                                                           : 0;
    if (step && slot) {
        slot->stopAutoSpin();
        // The button is enabled just for the guide call and then gets its previous state back, so
        // a bar locked by `enableButtonState(false)` stays locked.
        const bool enabled = m_btnFarm->isEnabled();
        m_btnFarm->setEnabled(true);
        guide->checkForAddGameGuide(step, m_btnFarm);
        m_btnFarm->setEnabled(enabled);
    }
    guide->beginRepeatCheck(m_btnFarm, true);
}

void CMainMenu::onCompleteWarehouseFullGameGuide()
{
    CGameGuideSystem* guide = CGameGuideSystem::config();
    GuidedSlotScreen* slot = guide->getSlotScreen();
    // Without a slot screen, or while that screen does not allow a forced guide, the call has no
    // effect.
    if (!slot || !slot->isCanRunForcibleGameGuide())
        return;
    const bool enabled = m_btnFarm->isEnabled();
    m_btnFarm->setEnabled(true);
    guide->checkForAddGameGuide(kWarehouseFullStep, m_btnFarm);
    m_btnFarm->setEnabled(enabled);
}

bool CMainMenu::isFarmButtonEnabled() const { return m_btnFarm->isEnabled(); }

// Idle effect

void CMainMenu::update(float /*seconds*/)
{
    using Flash = std::pair<engine::Ref<engine::Sprite> CMainMenu::*, const char*>;
    // The slot screen has no farm-coin counter to flash.
    static constexpr Flash kPlayingCycle[] = {{&CMainMenu::m_spriteIconExp, "menu_exp_icon_"},
                                              {&CMainMenu::m_spriteIconGems, "menu_gems_icon_"},
                                              {&CMainMenu::m_spriteIconChips, "menu_chips_icon_"}};
    // The tables hold pointers to members, not sprites, so one constant table serves every bar and
    // the icon is looked up on the current object.
    static constexpr Flash kCycle[] = {{&CMainMenu::m_spriteIconExp, "menu_exp_icon_"},
                                       {&CMainMenu::m_spriteIconCoins, "menu_coins_icon_"},
                                       {&CMainMenu::m_spriteIconGems, "menu_gems_icon_"},
                                       {&CMainMenu::m_spriteIconChips, "menu_chips_icon_"}};
    ++m_idleFrames;
    const bool playing = m_sceneType == kSceneSlotMachine || m_sceneType == kSceneSmallGame;
    const std::span<const Flash> cycle =
        playing ? std::span<const Flash>(kPlayingCycle) : std::span<const Flash>(kCycle);
    // With three icons the flashes come at frames 300, 320 and 340; with four there is one more at
    // 360. The comparison is exact, so each icon flashes once per cycle.
    for (size_t i = 0; i < cycle.size(); ++i)
        if (m_idleFrames == kIdleFirstFlash + static_cast<int>(i) * kIdleFlashStep)
            flash(this->*cycle[i].first, cycle[i].second);
    // The count restarts on the frame of the last flash, so the next cycle begins 300 frames
    // later, about five seconds at 60 frames a second.
    if (m_idleFrames >= kIdleFirstFlash + static_cast<int>(cycle.size() - 1) * kIdleFlashStep)
        m_idleFrames = 0;
}

// Buttons

void CMainMenu::onAddCoins() { CGameConfig::showIapLayerWithType(kIapShopChips, this); }
// Here and in `onAddCoins` the bar passes itself as the delegate, which is how a purchase comes
// back to `onIapPurchaseSucceed`.
void CMainMenu::onAddGems() { CGameConfig::showIapLayerWithType(kIapShopGems, this); }
void CMainMenu::onSetting() { CGameConfig::showSettingLayerWithDelegate(this); }

void CMainMenu::onFarm()
{
    CGameGuideSystem* guide = CGameGuideSystem::config();
    // All steps are completed before the scene changes, so that none of them points at this button
    // again after the player has followed it.
    for (int step : kFarmTutorialSteps)
        guide->completeGameGuide(step);
    // Ends the repeat check that `checkForAddGameGuide` may have begun on this button.
    CGameGuideSystem::stopRepeatCheck(m_btnFarm);
    const std::string world =
        CDataConfig::config()->getMachineBelongedFarmMapTypeWithFID(CGameData::data()->getSlotMachineFID());
    // "normal" leads to the farm and "ville" to the town; with any other world name no scene is
    // loaded.
    if (world == "normal")
        CLoadingLayer::showWithNexSceneType(kNextSceneFarm);
    else if (world == "ville")
        CLoadingLayer::showWithNexSceneType(kNextSceneTown);
}

void CMainMenu::onLobby()
{
    // From a slot machine the spin count is collected before the loading layer is shown. From the
    // farm the change starts directly, and in other scene types the tap does nothing.
    if (m_sceneType == kSceneSlotMachine) {
        CGameData::data()->collectMachineSpinNum(false);
        CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    } else if (m_sceneType == kSceneFarm) {
        CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    }
}

void CMainMenu::onExpClick()
{
    const int level = CGameData::data()->getLevel();
    // The question is about the next level: a player at level 20 gets the tip if 21 is locked, and
    // otherwise the level-up layer for 21.
    if (CGameData::isLevelLocked(level + 1))
        showLevelLockedTip();
    else
        CLevelUpLayer::showLayerWithLevel(level + 1, true, {});
}

void CMainMenu::onVip()
{
    CGameGuideSystem::config()->completeGameGuide(kVipGuideStep);
    // The layer is added to the running scene, not to the bar, so it does not move with or depend
    // on this node. Without a running scene nothing opens.
    if (Scene* scene = director().getRunningScene())
        scene->addChild(CVipLayer::create());
}

void CMainMenu::onMessage()
{
    if (SNSFunction_isInReviewMode() && CGameConfig::getNewNoticeCount() == 0) {
        addChild(CReviewAdLayer::create());
        return;
    }
    CGameConfig::showNoticePopup();
    updateMessageNum();
}

void CMainMenu::onIapPurchaseSucceed(int /*amount*/)
{
    // The amount is not used: both counters read their totals from `CGameData`, so the purchase
    // must be recorded there before this call.
    updateCoinsNum(true);
    updateGemsNum(true);
}

void CMainMenu::onMusicStateUpdate(bool on)
{
    // Starts the background music again in the lobby and on the farm only. When music is switched
    // off, nothing is done here.
    if (on && (m_sceneType == kSceneLobby || m_sceneType == kSceneFarm))
        CGameConfig::playMusicWithName(CGameConfig::getBackMusicFile(0));
}
