/*
 * Shows the settings and turns their taps into calls to the audio player, the host and other
 * popups. The constructor loads the scene, whose nodes bind ties to the members, and then sets
 * what depends on the player, such as the login and the user ID. Music and sound each have a pair
 * of buttons of which one shows. AudioPlayer holds their state: a tap changes it there, and
 * updaeSettingState reads it back. show and hide run the animations, and hide removes the layer
 * when its own has ended.
 */
#include "store/settings/CSettingLayer.h"

#include "core/AudioPlayer.h"
#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "store/account/CSaveDataDialog.h"
#include "store/email/CSendingioLayer.h"
#include "store/email/CSendingioSystem.h"
#include "store/facebook/CFBSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/ScaleInLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kSmallScreenScale = 0.9f;

/// The rows below the notifications' row take its place.
constexpr float kNotificationRowHeight = 70;
} // namespace

// Answers null when no scene is running, so callers have to check before they use the result. The
// delegate may be null too; it is told about the music.
CSettingLayer* CSettingLayer::showSettingLayerWithDelegate(CGameSettingDelegate* delegate)
{
    Scene* scene = director().getRunningScene();
    if (!scene)
        return nullptr;
    CSettingLayer* settings = createLayer();
    settings->setDelegate(delegate);
    scene->addChild(settings);
    settings->show();
    return settings;
}

CSettingLayer::CSettingLayer()
{
    m_content = CGameConfig::createNode("ccb/ui_setting.ccbi", this);
    addChild(m_content);
    for (MenuItem* button :
         {m_btnNotifOn, m_btnNotifOff, m_btnMusicOn, m_btnMusicOff, m_btnSoundOn, m_btnSoundOff, m_btnClose,
          m_btnQAEmail, m_btnRate, m_btnGameCenter, m_btnInviteEmail, m_btnLoginFB, m_btnSerialNum, m_btnFreeChips})
        GameUtils::setButtonSelectImage(button);

    // A user who is already confirmed gets no button for the free chips.
    if (CSendingioSystem::getInstance()->isUserConfirmed())
        m_btnFreeChips->setVisible(false);
    if (CFBSystem::isLogin())
        disableLogin();
    // The button is hidden for everybody, though its tap stays bound.
    m_btnGameCenter->setVisible(false);
    updaeSettingState();

    m_labelVersion->setText(
        fmt::format("{}: {}", CGameConfig::getLocalizedString("Version"), CGameConfig::getVersion()));
    m_labelUserID->setText(CGameConfig::getUID());
    // A login can succeed while the settings are open, and the button then turns grey without a
    // reopening.
    notifications().addObserver(this, "fbLoginSuccess", &CSettingLayer::disableLogin);
    hideNotificationRow();
}

// Without this the login notification could still call a layer that is gone.
CSettingLayer::~CSettingLayer() { notifications().removeAllObservers(this); }

void CSettingLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteNotifictions", m_spriteNotifictions);
    scene.member("m_spriteMusic", m_spriteMusic);
    scene.member("m_spriteSound", m_spriteSound);
    scene.member("m_spriteRate", m_spriteRate);
    scene.member("m_spriteContact", m_spriteContact);
    scene.member("m_spriteUID", m_spriteUID);
    scene.member("m_labelUserID", m_labelUserID);
    scene.member("m_labelVersion", m_labelVersion);
    scene.member("m_btnNotifOn", m_btnNotifOn);
    scene.member("m_btnNotifOff", m_btnNotifOff);
    scene.member("m_btnMusicOn", m_btnMusicOn);
    scene.member("m_btnMusicOff", m_btnMusicOff);
    scene.member("m_btnSoundOn", m_btnSoundOn);
    scene.member("m_btnSoundOff", m_btnSoundOff);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnQAEmail", m_btnQAEmail);
    scene.member("m_btnRate", m_btnRate);
    scene.member("m_btnGameCenter", m_btnGameCenter);
    scene.member("m_btnInviteEmail", m_btnInviteEmail);
    scene.member("m_btnLoginFB", m_btnLoginFB);
    scene.member("m_btnSerialNum", m_btnSerialNum);
    scene.member("m_btnFreeChips", m_btnFreeChips);
    // The buttons are named for the state they show, not for what a tap does: the "on" button is
    // seen while the switch is on, and tapping it turns the switch off. The same goes for music
    // and sound below.
    scene.onTap("onNotifOn", [this] {
        SNSFunction_setNotificationStatus(false);
        updaeSettingState();
    });
    scene.onTap("onNotifOff", [this] {
        SNSFunction_setNotificationStatus(true);
        updaeSettingState();
    });
    scene.onTap("onMusicOn", [this] { setMusic(false); });
    scene.onTap("onMusicOff", [this] { setMusic(true); });
    scene.onTap("onSoundOn", [this] { setSound(false); });
    scene.onTap("onSoundOff", [this] { setSound(true); });
    scene.onTap("onRate", [] { SNSFunction_showRatingHint(); });
    scene.onTap("onQAEmail", [] { SNSFunction_writeEmailToSupport(); });
    scene.onTap("onInviteEmail", [] { SNSFunction_showInviteFriends(); });
    scene.onTap("onLoginGameCenter", [] { SNSFunction_showGameCenter(); });
    scene.onTap("onLoginFB", [] {
        // Asked again at the tap, since the state may have changed after the button was set up.
        if (!CFBSystem::isLogin())
            CFBSystem::connectFB();
    });
    scene.onTap("onSerialNum", [] { CSaveDataDialog::create()->show(nullptr); });
    scene.onTap("onFreeChipsByEmail", [] { CSendingioLayer::create()->show(nullptr); });
    scene.onTap("onClose", this, &CSettingLayer::hide);
}

// Must run once for each layer: the rows move relative to where they stand, so a second call would
// lift them by another 70.
void CSettingLayer::hideNotificationRow()
{
    for (Node* node : std::initializer_list<Node*>{m_spriteNotifictions, m_btnNotifOn, m_btnNotifOff})
        node->setVisible(false);
    const Vec2 up{0, CGameConfig::autoLength(kNotificationRowHeight)};
    for (Node* node : std::initializer_list<Node*>{m_spriteMusic, m_spriteSound})
        node->setPosition(node->getPosition() + up);
    // Each button moves its own parent: the scene gives every switch button a parent of its own.
    for (MenuItem* button : {m_btnMusicOn, m_btnMusicOff, m_btnSoundOn, m_btnSoundOff})
        if (Node* parent = button->getParent())
            parent->setPosition(parent->getPosition() + up);
}

void CSettingLayer::disableLogin()
{
    GameUtils::setNodeGray(m_btnLoginFB);
    m_btnLoginFB->setEnabled(false);
}

// Shows the button of each pair that matches the stored state. The notification buttons are hidden
// here again, because this runs after every switch and must not bring back the row that was taken
// out.
void CSettingLayer::updaeSettingState()
{
    const bool sound = AudioPlayer::getSoundOn();
    const bool music = AudioPlayer::getMusicOn();
    m_btnSoundOn->setVisible(sound);
    m_btnSoundOff->setVisible(!sound);
    m_btnMusicOn->setVisible(music);
    m_btnMusicOff->setVisible(!music);
    m_btnNotifOn->setVisible(false);
    m_btnNotifOff->setVisible(false);
}

void CSettingLayer::setMusic(bool on)
{
    // The player has to be switched first, because the next line reads the state back from it.
    AudioPlayer::setMusicOn(on);
    updaeSettingState();
    if (m_delegate)
        m_delegate->onMusicStateUpdate(on);
}

// Unlike the music, a change of the sound is not passed on to the delegate.
void CSettingLayer::setSound(bool on)
{
    AudioPlayer::setSoundOn(on);
    updaeSettingState();
}

// The popup springs up to its full size, with a smaller scale given for small screens.
void CSettingLayer::show() { springUp(m_layerBg, m_spriteBg, 1, kSmallScreenScale); }

void CSettingLayer::hide()
{
    // The layer stays until the fade has ended, so close can be tapped again meanwhile. The flag
    // keeps a second tap from starting another fade and another removal.
    if (std::exchange(m_isHiding, true))
        return;
    fadeAway(m_layerBg, m_spriteBg, [this] { removeFromParent(); });
}
