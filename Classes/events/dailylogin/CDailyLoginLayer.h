/*
 * Declares the daily gift popup, whose widgets are filled by bind while the scene file loads and
 * then set by initShow. A collect passes from onClollectReward through callback_DelayTime to
 * disappearOver, which pays.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "ui/neanim/NEAnimCallback.h"
#include "ui/popups/ScaleInLayer.h"

class CLobbyLayer;

/// The gift of the day for playing on consecutive days. Collecting marks it taken at once; the lobby pays the chips
/// when the popup has gone.
class CDailyLoginLayer : public ScaleInLayer, public engine::SceneOwner, public neanim::NEAnimCallback {
public:
    static CDailyLoginLayer* create() { return engine::create<CDailyLoginLayer>(); }
    static CDailyLoginLayer* createLayer() { return create(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CDailyLoginLayer();
    ~CDailyLoginLayer() override;

    /// The lobby to pay, or none: then closing pays nothing.
    void setLobby(CLobbyLayer* lobby) { m_lobby = lobby; }
    void show(engine::Node* parent);

    // Reads the bound widgets, so the scene must be loaded before it is called.
    void initShow();
    // Only starts the closing; the payment waits for disappearOver.
    void callback_DelayTime();

    int64_t getRewardToPay() const { return m_reward; }

    // The glow's end asks for nothing, but the listener interface wants an answer.
    void animationEnded(neanim::NEAnimNode*, std::string_view) override {}

private:
    void bind(engine::SceneBindings& scene) override;
    void disappearOver() override;
    void onClollectReward();

    // Weak, because the popup does not own the lobby and may outlive it.
    engine::Weak<CLobbyLayer> m_lobby;
    // Today's chips with the VIP increase, set by initShow.
    int64_t m_reward = 0;
    // True from the tap on collect until the payment; a popup closed without collecting leaves it
    // false and pays nothing.
    bool m_payOnClose = false;
    engine::Weak<engine::Node> m_anim;

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Label> m_label_loginDesc;
    engine::Ref<engine::Label> m_label_CurReward;
    engine::Ref<engine::Sprite> m_spr_curVipIcon;
    engine::Ref<engine::Label> m_label_VipRate;
    engine::Ref<engine::Label> m_label_RealityChip;
    engine::Ref<engine::ControlButton> m_btn_Collect;
    // One entry for each reward day, at the index of the day less one.
    std::array<engine::Ref<engine::Label>, 7> m_label_RewardDay;
    std::array<engine::Ref<engine::Sprite>, 7> m_spr_Right;
    std::array<engine::Ref<engine::Sprite>, 7> m_spr_BgDay;
};
