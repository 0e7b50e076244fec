#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/OpenInstance.h"
#include "ui/guide/StoryGuideLayer.h"
#include "ui/popups/ScaleInLayer.h"

/// Explains a part of the farm at a tutorial step: where resources come from, or what machines are for.
class CFarmGuideAlertLayer : public ScaleInLayer, public engine::SceneOwner, public OpenInstance<CFarmGuideAlertLayer> {
public:
    static constexpr int kStepResources = 46;
    static constexpr int kStepMachines = 47;

    /// The open one, or a new one on the running scene.
    static CFarmGuideAlertLayer* popLayer(int step, const engine::Callback& onClose);
    static CFarmGuideAlertLayer* create(int step, const engine::Callback& onClose)
    {
        return engine::create<CFarmGuideAlertLayer>(step, onClose);
    }

    CFarmGuideAlertLayer(int step, const engine::Callback& onClose);

    int getGameGuideFID() const { return m_step; }
    void setGameGuideFID(int step) { m_step = step; }
    void setOnCloseCallFunc(const engine::Callback& onClose) { m_onClose = onClose; }

    void onClose();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Node> m_nodeWheatLand;
    engine::Ref<engine::Node> m_nodeMill;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnOK;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Label> m_labelDesc1;
    engine::Ref<engine::Label> m_labelDesc2;
    engine::Ref<engine::Sprite> m_spriteDesc;
    int m_step = -1;
    engine::NodeCallback m_onClose{this};
};

/// Hands the player free chips for a finished tutorial step; the collect button closes it.
class CFarmGuideAwardLayer : public ScaleInLayer, public engine::SceneOwner, public OpenInstance<CFarmGuideAwardLayer> {
public:
    /// The open one, or a new one on the running scene.
    static CFarmGuideAwardLayer* popLayer();
    static CFarmGuideAwardLayer* create() { return engine::create<CFarmGuideAwardLayer>(); }

    CFarmGuideAwardLayer();

    void onCollect();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::MenuItem> m_btnCollect;
    engine::Ref<engine::Label> m_labelDesc;
};

/// Shows, again and again, how a product is dragged onto a machine; it can be closed once it has played through.
class CFarmMachineGuideLayer : public StoryGuideLayer, public OpenInstance<CFarmMachineGuideLayer> {
public:
    static constexpr int kStep = 43;

    static CFarmMachineGuideLayer* popLayer();
    static CFarmMachineGuideLayer* create() { return engine::create<CFarmMachineGuideLayer>(); }

    CFarmMachineGuideLayer();

private:
    void closing() override { forgetInstance(); }
};
