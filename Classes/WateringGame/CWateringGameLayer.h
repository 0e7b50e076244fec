/*
 * Declares the layer that ties the watering game's scene, rules and crops together. A tap passes
 * from onLand01 to onClickeButton, which asks m_logic for the content and starts the can;
 * callback_DelayTimeAni then uncovers the crop and refreshes the total. clickSchedUpdate handles
 * the idle reminder and the end of the game.
 */
#pragma once

#include "WateringGame/CWateringLogic.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/neanim/NEAnimCallback.h"

#include <array>
#include <memory>

class CWateringGoods;

/// The watering bonus game: eight plots, each tap waters one and uncovers a seed crop worth points or the multiplier,
/// which multiplies the points and ends the game.
class CWateringGameLayer : public engine::Layer, public engine::SceneOwner, public neanim::NEAnimCallback {
public:
    static constexpr float kIdleHintSeconds = 5;
    // Counted from the moment the logic is over, which leaves time for the last crop to be seen
    // before the result opens.
    static constexpr float kGameOverSeconds = 3;

    static CWateringGameLayer* create() { return engine::create<CWateringGameLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    CWateringGameLayer();
    ~CWateringGameLayer() override;

    void onLand01(engine::Node* sender);
    // Ignored while another plot is being uncovered or when this plot was already taken.
    void onClickeButton(int plot, engine::Vec2 position);
    void clickSchedUpdate(float seconds);

    const CWateringLogic& getLogic() const { return *m_logic; }
    CWateringGoods* getGoods(int plot) const { return m_goods.at(plot); }
    engine::MenuItem* getPlotButton(int plot) const { return m_btnLand.at(plot); }
    bool isBusy() const { return m_busy; }

    // NEAnimCallback
    void animationEnded(neanim::NEAnimNode* /*node*/, std::string_view /*animationName*/) override {}

private:
    void bind(engine::SceneBindings& scene) override;
    void initCCB();
    bool onTapHintTouch(const engine::Touch& touch);
    void playTapMoveToAni();
    void callback_Tap_Ani();
    void playShuiHuAni();
    void callback_DelayTimeAni();
    void playkeepclickingAni();
    void playLeftGridAni();
    void refreshTotal();

    engine::Ref<engine::Node> m_touchNode;
    engine::Ref<engine::Sprite> m_sg1_spriteBg;
    engine::Ref<engine::Sprite> m_spriteTotal;
    engine::Ref<engine::Sprite> m_spriteKeepPicking;
    engine::Ref<engine::Sprite> m_spriteTap;
    std::array<engine::Ref<engine::MenuItem>, CWateringLogic::kPlotCount> m_btnLand;
    engine::Ref<engine::Label> m_labelTotalScore;
    engine::Ref<engine::Label> m_labelScore;
    // Calls back into this layer, so it must not outlive it.
    engine::Ref<engine::TouchListener> m_listener;

    std::unique_ptr<CWateringLogic> m_logic;
    std::array<engine::Ref<CWateringGoods>, CWateringLogic::kPlotCount> m_goods;
    engine::Ref<neanim::NEAnimNode> m_can;
    // True from an accepted tap until callback_DelayTimeAni.
    bool m_busy = false;
    int m_plot = -1;
    engine::Vec2 m_plotPosition;
    // Points into m_goods, which holds the reference; not owned here.
    CWateringGoods* m_uncovering = nullptr;
    // Seconds since the last tap on a plot, counted in whole ticks.
    float m_idleClock = 0;
    float m_gameOverClock = 0;
    bool m_finished = false;
    // Set once and never cleared, so the hint leaves only once.
    bool m_tapHintLeaving = false;
};
