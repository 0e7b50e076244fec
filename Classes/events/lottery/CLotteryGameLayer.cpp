/*
 * Runs the wheel screen from the tap on the spin button to the alert that names the prize. A tap
 * only sends a draw; CLotteryRequests spends the ticket when the answer comes and then calls
 * onDrawn(), which turns the level into a wheel segment and starts the spin. The frame update
 * drives the spin until it reports its segment, the slot is marked, and a delayed alert unlocks
 * the buttons again. The level kept in m_wonLevel links these steps: it names the prize in the
 * alert and finds the old marker at the next spin.
 */
#include "events/lottery/CLotteryGameLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "events/lottery/CLotteryGetTicketLayer.h"
#include "events/lottery/CLotterySystem.h"
#include "events/wheel/CWheelSystem.h"
#include "store/facebook/CFBSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CGameAlert.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/popups/RunningScene.h"
#include "ui/popups/ScaleInLayer.h"

#include <fmt/printf.h>

using namespace engine;
using namespace engine::action;

namespace {
// Equal to the tag below without a clash: this one is looked up among the children of a wheel
// slot, while the other is passed along with the spin button.
constexpr int kLandingTag = 100;
constexpr int kParticleTag = 100;
constexpr int kLandingZ = 100;
constexpr float kAlertDelay = 0.5f;
// Has to match the number of entries in Lottery_Turntable_AwardLevelIdx. onDrawn() limits the
// level with it before indexing, so a larger count would read past the array.
constexpr int kLevelCount = 10;
constexpr int kMaxTickets = CLotterySystem::kMaxTickets;

std::string localized(std::string_view key) { return CGameConfig::getLocalizedString(key); }
} // namespace

CLotteryGameLayer* CLotteryGameLayer::showWheelLayer()
{
    CLotteryGameLayer* layer = addToRunningScene(createLayer());
    layer->show();
    return layer;
}

CLotteryGameLayer::CLotteryGameLayer()
{
    // Loading the scene with this layer as its owner runs bind(), which fills the member
    // references. They are null until then, so nothing that uses them can move above this line.
    addChild(CGameConfig::createNode("ccb/ui_lottery_game.ccbi", this));
    setTouchEnabled(true);
    GameUtils::setButtonSelectImage(m_btnClose);
    // The spin needs the wheel and line sprites, which exist only after the scene is loaded. That
    // is why it is an optional filled here and not an ordinary member.
    m_spin.emplace(m_spirteWhell, m_spriteLine);
    m_btnSpin->setTouchDelay(0);
    setSpinButtonState(true);
    m_btnAddLottery->setVisible(false);

    spriteFrames().addSheet("icon_product.plist");
    CWheelSystem& cargoWheel = *CWheelSystem::config();
    cargoWheel.resetWheelRewadData(CWheelSystem::kNoSlot, true);
    GameUtils::setButtonSelectImage(m_btnSpin, 1, false);
    if (CGameConfig::isSmallDevice()) {
        // The glow goes with the wheel that it lights.
        for (Node* node : {static_cast<Node*>(m_spriteWheelNode.get()), m_spriteGuangNode.get()}) {
            // Multiplies the scale from the scene file instead of replacing it: a node at 0.5 ends
            // at 0.35.
            node->setScale(0.7f * node->getScale());
            node->setPosition(node->getPosition() - Vec2{0, CGameConfig::autoLength(30)});
        }
    }

    wheel_look::light(m_spriteLight, m_spriteGuangNode);

    updateLotteryNum();
    // Index 0 gives 360 degrees, the same picture as 0, and each higher index turns the wheel one
    // slot further the other way.
    m_spirteWhell->setRotation(360 - WheelSpin::kSlotDegrees * static_cast<float>(cargoWheel.getLastIndex()));

    // Joins the listeners before asking, so the answer finds this screen. The number returned
    // identifies the request; if one is still awaited, its number is shared and no second request
    // goes out.
    CLotteryRequests::config()->addListener(this);
    m_levelsAnswer = CLotteryRequests::config()->requestAwardLevels();
    scheduleUpdate();
    m_label_desc->setFontSize(m_label_desc->getFontSize() - 2);
    // Stays empty until onAwardLevels() fills it.
    m_label_desc->setText("");
}

CLotteryGameLayer::~CLotteryGameLayer()
{
    // Also covers a layer that is destroyed without onClose(). After onClose() it finds nothing to
    // erase and does no harm.
    CLotteryRequests::config()->removeListener(this);
    spriteFrames().removeSheet("ui_lottery_game.plist");
    textures().removeUnused();
}

void CLotteryGameLayer::bind(SceneBindings& scene)
{
    scene.member("m_btnSpin", m_btnSpin);
    scene.member("m_btnAddLottery", m_btnAddLottery);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spirteWhell", m_spirteWhell);
    scene.member("m_spriteWheelNode", m_spriteWheelNode);
    scene.member("m_spriteLight", m_spriteLight);
    scene.member("m_spriteLine", m_spriteLine);
    scene.member("m_spinPosNode", m_spinPosNode);
    scene.member("m_spriteGuangNode", m_spriteGuangNode);
    scene.member("m_labelLotteryNum", m_labelLotteryNum);
    scene.member("m_label_Instrustion", m_label_Instrustion);
    scene.member("m_label_desc", m_label_desc);
    scene.onTap("onSpin", this, &CLotteryGameLayer::onSpin);
    scene.onTap("onAddLottery", this, &CLotteryGameLayer::onAddLottery);
    scene.onTap("onClose", this, &CLotteryGameLayer::onClose);
}

void CLotteryGameLayer::show() { wheel_look::popIn(m_layerBg, m_spriteBg); }

void CLotteryGameLayer::onClose()
{
    // A second tap during the fade would otherwise start another fade and call popLayer() again.
    if (m_closing)
        return;
    m_closing = true;
    // Leaves the listeners at once, not when the fade ends. A draw still under way is not
    // cancelled: its answer spends the ticket all the same, and the ticket screen refreshes its
    // count.
    CLotteryRequests::config()->removeListener(this);
    fadeAway(m_layerBg, m_spriteBg, [this] { removeFromParent(); });
    CLotteryGetTicketLayer::popLayer();
}

void CLotteryGameLayer::updateLotteryNum()
{
    m_labelLotteryNum->setText(fmt::sprintf("%i/%i", CLotterySystem::config()->getTickets(), kMaxTickets));
}

void CLotteryGameLayer::setSpinButtonState(bool ready) { wheel_look::setSpinReady(m_btnSpin, ready, kParticleTag); }

void CLotteryGameLayer::showAlert(std::string_view message, const Callback& onConfirm)
{
    CGameAlert* alert = CGameAlert::create();
    alert->setTitle(localized("提示"));
    alert->setMessage(message);
    alert->setShowCancelButton(false);
    alert->setShowCloseButton(false);
    alert->setConfirmButtonType(CGameAlert::kOKButton);
    alert->setConfirmCallBack(onConfirm);
    alert->show();
}

void CLotteryGameLayer::onSpin()
{
    // One draw at a time: a tap while the server draws, or while the wheel turns, is not another spin.
    CLotteryRequests& requests = *CLotteryRequests::config();
    // isWaiting() covers the time until the answer and the spin state the time after it. Since
    // isWaiting() gives up after kLostSeconds, a later tap can pass this test and is then turned
    // down by requestDraw().
    if (m_closing || requests.isWaiting(CLotteryRequests::kDraw) || m_spin->getState() != WheelSpin::kIdle)
        return;
    // Nothing is deducted here. The ticket goes when the answer arrives, so a draw that fails
    // costs none.
    if (CLotterySystem::config()->getTickets() < 1) {
        CResDialogLayer::showDialog(localized("您的彩票不足!"), {{kResTypeOnlineTicket, 1}}, {}, {});
        return;
    }
    const std::string uid = CGameConfig::getUID();
    // atoll() yields 0 for empty or non-numeric text, so this stops those ids as well as zero and
    // negative ones.
    if (std::atoll(uid.c_str()) < 1) {
        showAlert(localized("帳號訊息錯誤，請重新登錄遊戲！"));
        return;
    }
    if (SNSFunction_sessionIsOpen()) {
        // A draw given up as lost still has no answer, and is the only one: the player hears why nothing turns.
        if (!requests.requestDraw(uid, SNSFunction_getFacebookUid()))
            showNetworkAlert(false);
        return;
    }
    // Confirming only starts the login. No draw is sent from here, so the player has to tap the
    // spin button again.
    CGameAlert* alert = CGameAlert::create();
    alert->setTitle(localized("提示"));
    alert->setMessage(localized("歡喜大輪盤需要登入FACEBOOK功能喔！是否立即登入？"));
    alert->setShowCloseButton(false);
    alert->setConfirmCallBack(Callback([] { CFBSystem::connectFB(); }));
    alert->show();
}

void CLotteryGameLayer::onAwardLevels(const std::optional<std::vector<lottery_answers::AwardLevel>>& levels)
{
    // Answers are numbered in the order of the requests. If request 1 was given up and this wheel
    // sent request 2, the late answer 1 is ignored here and answer 2 is used. An answer that
    // nobody was waiting for has number 0.
    if (CLotteryRequests::config()->getLevelsAnswer() != m_levelsAnswer)
        return;
    if (!levels) {
        showNetworkAlert(true);
        return;
    }
    std::string text;
    for (const lottery_answers::AwardLevel& level : *levels) {
        if (!text.empty())
            text += '\n';
        // The key includes the colon: level 3 looks up "LotteryAwardLevel3:", a different entry
        // from the "LotteryAwardLevel3" used in the landing alert.
        text += fmt::sprintf("%s %s", localized(fmt::sprintf("LotteryAwardLevel%i:", level.level)), level.name);
    }
    m_label_desc->setText(text);
}

// With closes set, confirming the alert also leaves the wheel, as when the award levels cannot be
// loaded. A failed draw leaves the screen open for another try.
void CLotteryGameLayer::showNetworkAlert(bool closes)
{
    showAlert(localized("歡喜大輪盤需要連接網路才能使用喔！請確認網路連線！"),
              closes ? Callback(this, &CLotteryGameLayer::onClose) : Callback());
}

void CLotteryGameLayer::onDrawn(std::optional<int> level)
{
    if (!level) {
        showNetworkAlert(false);
        return;
    }
    // The ticket is already spent. A second answer while the wheel turns only counts it: its award waits in the list.
    updateLotteryNum();
    if (m_spin->getState() != WheelSpin::kIdle)
        return;
    // Takes the marker of the previous win off its slot, so this must run before m_wonLevel is
    // overwritten. After a win at level 2 it looks in segment 5. Before the first win it looks in
    // segment 0, where there is no marker to remove.
    if (Node* previous =
            m_spirteWhell->getChildByTag(Lottery_Turntable_AwardLevelIdx[m_wonLevel > 0 ? m_wonLevel - 1 : 0]))
        if (Node* landing = previous->getChildByTag(kLandingTag))
            landing->removeFromParent();
    setSpinButtonState(true);
    // Stays off until showLandedAlert(), so the player cannot close the screen between the answer
    // and the alert.
    m_btnClose->setEnabled(false);
    GameUtils::playParticleWithFile("part_spin_hou.plist", m_spinPosNode, -2, {});
    // Keeps the array index below within 0 to 9. A level of 12 would count as 10 and land on
    // segment 6.
    m_wonLevel = std::clamp(*level, 1, kLevelCount);
    setSpinAngleWithIndex(Lottery_Turntable_AwardLevelIdx[m_wonLevel - 1]);
}

// Reached when the level in the answer cannot be read or when no ticket is left to spend. In both
// cases no ticket is taken and the wheel does not turn.
void CLotteryGameLayer::onDrawRefused() { showAlert(localized("獎勵信息錯誤！無法獲得獎勵！")); }

void CLotteryGameLayer::setSpinAngleWithIndex(int segment)
{
    if (m_spin->start(segment))
        setSpinButtonState(false);
}

void CLotteryGameLayer::update(float /*seconds*/)
{
    // Empty on every frame except the one in which the spin reports where it landed. The
    // scheduleUpdate() call in the constructor keeps this running.
    if (const std::optional<int> segment = m_spin->update())
        onRewardWithIndex(*segment);
}

void CLotteryGameLayer::onRewardWithIndex(int segment)
{
    m_spin->finish();
    // Slots are found by tag, so the wheel's children in the scene file need the segment numbers 0
    // to 9 as tags. Without a match only the marker is left out; the alert still follows.
    if (Node* node = m_spirteWhell->getChildByTag(segment))
        wheel_look::markSlot(node, kLandingTag, kLandingZ);
    CWheelSystem::config()->resetWheelRewadData(segment, false);
    // Lets the marked slot be seen before the alert covers it. Both buttons stay locked in the
    // meantime.
    scheduleOnce("landed", kAlertDelay, [this] { showLandedAlert(); });
}

// Only announces the level and unlocks the screen. The award is not paid out here; the player
// collects it from the list of won prizes.
void CLotteryGameLayer::showLandedAlert()
{
    setSpinButtonState(true);
    m_btnClose->setEnabled(true);
    CGameAlert* alert = CGameAlert::create();
    alert->setTitle(localized("恭喜您！"));
    alert->setMessage(localized(fmt::sprintf("獲得%s\n\n請盡快到獲獎訊息功能中領取好禮吧！",
                                             localized(fmt::sprintf("LotteryAwardLevel%i", m_wonLevel)))));
    alert->setShowCancelButton(false);
    alert->setShowCloseButton(false);
    alert->setConfirmButtonType(CGameAlert::kOKButton);
    alert->show();
}
