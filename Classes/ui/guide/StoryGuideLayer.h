#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/MenuItem.h"
#include "ui/neanim/NEAnimCallback.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/TouchBlockLayer.h"

/// A tutorial popup that tells its story with an animation, again and again with a pause between. Its close button
/// works once the story has played through, and closing completes the tutorial step. Its scene gives the shade
/// `m_layerBG`, the panel `m_spriteContainer`, the button `m_btnClose` (tap "onClose") and `m_spriteAni`, where the
/// story plays.
class StoryGuideLayer : public TouchBlockLayer, public engine::SceneOwner, public neanim::NEAnimCallback {
public:
    engine::LayerColor* getLayerBG() const { return m_layerBG; }
    bool canClose() const { return m_btnClose->isEnabled(); }

    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;
    void onClose();

protected:
    explicit StoryGuideLayer(int step) : m_step(step) {}

    /// Reads the scene file and the story, shown at `storyScale`, and springs up; the story starts once it has.
    void load(std::string_view sceneFile, std::string_view storyFile, float storyScale = 1);
    /// Called once, as the popup starts to close.
    virtual void closing() {}
    /// Called once the popup has faded out, just before it leaves the scene.
    virtual void closed() {}

private:
    void bind(engine::SceneBindings& scene) override;
    void play();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_spriteAni;
    engine::Ref<neanim::NEAnimNode> m_animation;
    int m_step;
    bool m_closing = false;
};
