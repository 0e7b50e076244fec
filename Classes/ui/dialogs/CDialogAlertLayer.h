/*
 * Declares an alert that shows itself: `popLayer` creates it and adds it to the running scene, and
 * the constructor already starts the opening. The callback for OK is handed over afterwards,
 * through the setter on the returned pointer.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// A message under a title picture, with an OK button.
class CDialogAlertLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CDialogAlertLayer* popLayer(std::string_view titleFrame, std::string_view text);

    /// With a picture under the text: the dog, unless `iconFrame` names another.
    static CDialogAlertLayer* popLayer(std::string_view titleFrame, std::string_view iconFrame, std::string_view text);

    // Builds the alert without adding it to a scene; the caller has to do that, as `popLayer`
    // does.
    static CDialogAlertLayer* create(std::string_view titleFrame, std::string_view text)
    {
        return engine::create<CDialogAlertLayer>(titleFrame, text);
    }

    CDialogAlertLayer(std::string_view titleFrame, std::string_view text);

    // Replaces any earlier callback. It is dropped after one run, so it has to be set again for
    // another.
    void setOnOKCallFunc(const engine::Callback& callback) { m_onOK = callback; }
    engine::Callback getOnOKCallFunc() const { return m_onOK; }

private:
    void bind(engine::SceneBindings& scene) override;
    void appear();
    void onOK();
    // Serves the yes and no taps too, and leaves `m_onOK` uncalled.
    void onClose() { disappear(); }

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Sprite> m_spriteTitle;
    engine::Ref<engine::Sprite> sprite_dog;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnYes;
    engine::Ref<engine::MenuItem> m_btnNo;
    engine::Ref<engine::MenuItem> m_btnOK;
    engine::Ref<engine::Label> m_labelDesc;
    engine::NodeCallback m_onOK{this};
};
