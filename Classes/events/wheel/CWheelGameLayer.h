#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/Reward.h"
#include "events/wheel/WheelSpin.h"
#include "ui/popups/TouchBlockLayer.h"

/// The prize wheel on which the ship's tickets are spent: one ticket a spin, and the prize of the slot it stops at.
/// The wheel speeds up for four turns and then slows to its slot, frame by frame.
class CWheelGameLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    enum SpinState { kIdle = WheelSpin::kIdle, kSpeedingUp, kSlowingDown, kStopped };

    static constexpr float rotateAcc = WheelSpin::kAcceleration;

    /// Without the opening; the bonus game's scene shows it so.
    static CWheelGameLayer* createLayer() { return engine::create<CWheelGameLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }
    /// Opens over the running scene.
    static CWheelGameLayer* showWheelLayer();

    CWheelGameLayer();

    void show();
    void hide();

    void onSpin();
    void onClose() { hide(); }
    void onDesc();
    void onAddLottery() {}
    void onRefresh();

    int getSpinState() const { return m_spin ? static_cast<int>(m_spin->getState()) : kIdle; }
    engine::Sprite* getWheel() const { return m_spirteWhell; }
    engine::ControlButton* getSpinButton() const { return m_btnSpin; }
    engine::Node* getSlot(int slot) const;

private:
    void bind(engine::SceneBindings& scene) override;
    void initLayer();
    void updateLayer();
    void setWheelItemWithIndex(int slot, int kind, int amount);
    void updateLotteryNum();
    void setSpinButtonState(int state);
    void collectOver2();
    void showLotteryTip();
    void setSpinAngleWithIndex(int slot);
    void update(float seconds) override;
    /// One frame of the spin: the wheel turns per frame, not per second.
    void updateSpin();
    void onRewardWithIndex(int slot);
    void setCollectWithIndex(int slot, const Reward& prize);

    engine::Ref<engine::Node> m_spinPosNode;
    engine::Ref<engine::ControlButton> m_btnSpin;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spirteWhell;
    engine::Ref<engine::Sprite> m_spriteLight;
    engine::Ref<engine::Sprite> m_spriteLine;
    engine::Ref<engine::Sprite> m_spriteWheelNode;
    engine::Ref<engine::Label> m_labelSpin;
    engine::Ref<engine::Label> m_labelLotteryNum;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnDesc;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Node> m_spriteGuangNode;
    engine::Ref<engine::Label> m_label_Instrustion;
    engine::Ref<engine::Label> m_label_desc;
    engine::Ref<engine::ControlButton> m_btnAddLottery;
    engine::Ref<engine::ControlButton> m_btnRefresh;

    std::optional<WheelSpin> m_spin;
    bool m_closing = false;
};

/// How the prize wheel is played. A touch that ends on it closes it.
class CWheelGameDescLayer : public TouchBlockLayer {
public:
    static CWheelGameDescLayer* create() { return engine::create<CWheelGameDescLayer>(); }

    CWheelGameDescLayer();

    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Ref<engine::Sprite> m_background;
};
