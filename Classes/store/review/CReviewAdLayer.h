#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// The host's review advertisement, in place of the notices while the host is in review mode. A tap anywhere shows the
/// advertisement and closes the popup; the close button only closes it.
class CReviewAdLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CReviewAdLayer* create() { return engine::create<CReviewAdLayer>(); }
    static CReviewAdLayer* createLayer() { return create(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    CReviewAdLayer();

    void onTouchEnded(const engine::Touch& touch) override;

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::MenuItem> m_btnClose;
};
