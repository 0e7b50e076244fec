/*
 * Declares two screens that block the touches beneath them, the rating prompt and the purchase's
 * success screen. Each can be created as a layer, to be added to a running scene, or already
 * wrapped in a scene of its own.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/TouchBlockLayer.h"

/// A prompt to rate the game. Any answer but yes lets it go.
class CGameRateLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    static CGameRateLayer* createLayer() { return engine::create<CGameRateLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CGameRateLayer();

    void onEnter() override;
    // Fades the prompt out and then removes it, whereas removeMe takes it away at once.
    void hideLayer();
    void removeMe() { removeFromParent(); }
    void onContinue() { removeMe(); }
    void onYes() {}
    void onNo() { removeMe(); }
    void onRate() { removeMe(); }

private:
    void bind(engine::SceneBindings& scene) override;

    // Filled by bind while the constructor loads the scene file, so they can be used from the
    // constructor's next line on.
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Label> m_labelLike;
    engine::Ref<engine::MenuItem> m_btnYes;
    engine::Ref<engine::MenuItem> m_btnNo;
    engine::Ref<engine::MenuItem> m_btnRate;
    engine::Ref<engine::MenuItem> m_btnContinue;
};

/// The screen of a purchase that went through.
class CIapSuccessLayer : public TouchBlockLayer {
public:
    static CIapSuccessLayer* createLayer() { return engine::create<CIapSuccessLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CIapSuccessLayer();
};
