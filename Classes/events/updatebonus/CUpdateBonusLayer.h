/*
 * Declares the popup that shows the update notes and pays the bonus. Most members are filled by
 * `bind` from the scene file while the constructor runs.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "ui/popups/ScaleInLayer.h"

/// The notes of the new version, with its gift of gems.
class CUpdateBonusLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CUpdateBonusLayer* showUpdateBonusLayer();
    static CUpdateBonusLayer* create() { return engine::create<CUpdateBonusLayer>(); }
    static CUpdateBonusLayer* createLayer() { return create(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CUpdateBonusLayer();
    ~CUpdateBonusLayer() override;

    // Called by the constructor once the scene is loaded. It adds new labels and a new scroll view
    // each time, so it is meant to run once per layer.
    void initShow();
    engine::ScrollView* getScrollView() const { return m_scroll; }

private:
    void bind(engine::SceneBindings& scene) override;
    void onClose();
    void onCollectReward();

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::ControlButton> m_btnCollect;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Node> m_layerScrollRect;
    engine::Ref<engine::Node> m_gemPos;
    // Created by `initShow`, not bound from the scene file.
    engine::Ref<engine::ScrollView> m_scroll;
};
