#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"

#include <cstdint>

namespace neanim {
class NEAnimNode;
}

/// Announces that free spins were won; when it goes away, by a tap or by itself, the slot screen starts them.
class CFreeSpinLayer : public engine::Layer, public engine::SceneOwner {
public:
    /// `count` is not shown: every win brings the same picture.
    static CFreeSpinLayer* showLayerWithNum(int count, const engine::Callback& onStart);

    static CFreeSpinLayer* createLayer() { return engine::create<CFreeSpinLayer>(); }
    static engine::Scene* createScene();

    CFreeSpinLayer();

    void showWithParent(engine::Node* parent, engine::Vec2 position, int count, const engine::Callback& onStart);
    bool isClosable() const { return m_closable; }
    void hideLayer() { removeMe(); }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void bind(engine::SceneBindings& scene) override;
    void nextAction();
    void onStart() { removeMe(); }
    void removeMe();

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<neanim::NEAnimNode> m_anim;
    engine::NodeCallback m_onStart{this};
    bool m_closable = false;
    bool m_removed = false;
};

/// Closes a run of free spins and counts up what it won. The slot screen pays the total when it opens this.
class CFreeSpinOverLayer : public engine::Layer, public engine::SceneOwner {
public:
    static CFreeSpinOverLayer* showLayerWithNum(int64_t total, const engine::Callback& onContinue);

    static CFreeSpinOverLayer* createLayer() { return engine::create<CFreeSpinOverLayer>(); }
    static engine::Scene* createScene();

    CFreeSpinOverLayer();

    void showWithParent(engine::Node* parent, engine::Vec2 position, int64_t total, const engine::Callback& onContinue);
    bool isClosable() const { return m_closable; }
    void hideLayer() {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void nextAction();
    void showMoreCoins() { m_coinBurstDue = true; }
    void updateParticle();
    void onContinue() { removeMe(); }
    void removeMe();

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Label> m_labelBonusTip;
    engine::Ref<engine::Node> m_area;
    engine::Ref<neanim::NEAnimNode> m_anim;
    engine::NodeCallback m_onContinue{this};
    int m_tick = 0;
    bool m_coinBurstDue = false;
    bool m_closable = false;
    bool m_removed = false;
};
