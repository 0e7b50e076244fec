#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// What the account dialogs share: a scene file with "_layerBg" and "_spriteBg".
class AccountPopup : public ScaleInLayer, public engine::SceneOwner {
protected:
    void load(std::string_view file);
    void bindPanel(engine::SceneBindings& scene);

    engine::Ref<engine::LayerColor> _layerBg;
    engine::Ref<engine::Sprite> _spriteBg;
};
