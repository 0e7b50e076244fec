/*
 * Declares a dialog that is shown either through `showDialog`, in the running scene, or through
 * `showWithParent`, at a chosen place under a given node.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/RunningScene.h"
#include "ui/popups/ScaleInLayer.h"

/// A choice of six of the host's offers of free currency.
class CDialogFreeLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CDialogFreeLayer* showDialog() { return addToRunningScene(engine::create<CDialogFreeLayer>()); }

    CDialogFreeLayer();

    void showWithParent(engine::Node* parent, engine::Vec2 position);

    /// Fades away.
    void hideLayer();

private:
    void bind(engine::SceneBindings& scene) override;
    void onSelect(engine::Node* sender);
    void removeMe() { removeFromParent(); }

    engine::Ref<engine::Sprite> m_spriteBg;
    // As many buttons as `kOfferTypes` has entries; a seventh would need its own entry and tag.
    std::array<engine::Ref<engine::MenuItem>, 6> m_btnSelect;
    engine::Ref<engine::MenuItem> m_btnClose;
};
