/*
 * Declares a popup whose nodes come from a scene file: bind() is the hook through which that
 * file's nodes reach the members. Music and sound each have a setter that takes the wanted state,
 * while updaeSettingState() keeps the visible buttons in line with the settings. The layer can be
 * opened with a delegate or placed in a scene of its own through createScene().
 */
#pragma once

#include "core/Delegates.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/TouchBlockLayer.h"

/// The settings: music and sound, rating, support, invitations, the Facebook login, the save's serial number and free
/// chips for signing up by e-mail; with the player's id and the version.
class CSettingLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    static CSettingLayer* showSettingLayerWithDelegate(CGameSettingDelegate* delegate);
    // Passes no delegate, and neither does createScene(); a caller that needs one set calls
    // setDelegate() afterwards.
    static CSettingLayer* createLayer() { return engine::create<CSettingLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CSettingLayer();
    ~CSettingLayer() override;

    void setDelegate(CGameSettingDelegate* delegate) { m_delegate = delegate; }
    void show();
    void hide();

    /// Shows the button of each switch that matches its setting.
    void updaeSettingState();

private:
    void bind(engine::SceneBindings& scene) override;
    void hideNotificationRow();
    void disableLogin();
    void setMusic(bool on);
    void setSound(bool on);

    engine::Ref<engine::Node> m_content;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteNotifictions;
    engine::Ref<engine::Sprite> m_spriteMusic;
    engine::Ref<engine::Sprite> m_spriteSound;
    engine::Ref<engine::Sprite> m_spriteRate;
    engine::Ref<engine::Sprite> m_spriteContact;
    engine::Ref<engine::Sprite> m_spriteUID;
    engine::Ref<engine::Label> m_labelUserID;
    engine::Ref<engine::Label> m_labelVersion;
    // A switch is two separate buttons, not one button with two states. The On and Off items of a
    // pair must therefore be updated together, or both could show at once.
    engine::Ref<engine::MenuItem> m_btnNotifOn;
    engine::Ref<engine::MenuItem> m_btnNotifOff;
    engine::Ref<engine::MenuItem> m_btnMusicOn;
    engine::Ref<engine::MenuItem> m_btnMusicOff;
    engine::Ref<engine::MenuItem> m_btnSoundOn;
    engine::Ref<engine::MenuItem> m_btnSoundOff;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnQAEmail;
    engine::Ref<engine::MenuItem> m_btnRate;
    engine::Ref<engine::MenuItem> m_btnGameCenter;
    engine::Ref<engine::MenuItem> m_btnInviteEmail;
    engine::Ref<engine::MenuItem> m_btnLoginFB;
    engine::Ref<engine::MenuItem> m_btnSerialNum;
    engine::Ref<engine::MenuItem> m_btnFreeChips;

    // Weak, where the nodes above are held by Ref: the layer refers to its delegate without owning
    // it.
    engine::Weak<CGameSettingDelegate> m_delegate;
    bool m_isHiding = false;
};
