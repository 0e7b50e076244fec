#pragma once

#include "core/Record.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"

/// Developers' panel of buttons that change the player's state directly: currencies, level, the clock, the debug
/// switches, test purchase totals and a reset of the save. A touch that no button takes closes it.
class CDebugSettingLayer : public engine::Layer, public engine::SceneOwner {
public:
    static CDebugSettingLayer* createLayer() { return engine::create<CDebugSettingLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CDebugSettingLayer();

    bool onTouchBegan(const engine::Touch& touch) override;

    /// Writes each key and value of the entries to the log, up to the first empty one.
    static void getRankingDataCallback(const std::vector<Record>& entries);

private:
    void bind(engine::SceneBindings& scene) override;

    // The names are crossed: "Coin" is the farm's coins, "FarmCoin" the chips.
    void onDebugSetCoin();
    void onDebugAddCoin();
    void onDebugSetFarmCoin();
    void onDebugAddFarmCoin();
    void onDebugSetGems();
    void onDebugAddGems();
    void onDebugAddLevel();
    void onDebugAddLevel01();
    void onDebugReduceLevel();
    void onDebugSetIap();
    void onDebugSetPayout();
    void onDebugUseCsv(engine::Node* sender);
    void onDebugSetGameGuide();
    void onDebugCleanSavedData();

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::ControlButton> m_btnIap;
    engine::Ref<engine::ControlButton> m_btnPayout;
    engine::Ref<engine::ControlButton> m_btnUseCsv;
    engine::Ref<engine::ControlButton> m_btnGameGuide;
};
