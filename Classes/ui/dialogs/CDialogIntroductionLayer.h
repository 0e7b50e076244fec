/*
 * Declares a dialog whose callback is tied to the end of the closing and not to the tap.
 * `popLayer` takes everything at once and returns a dialog that is already opening.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// A picture with a text, which calls back once it has closed.
class CDialogIntroductionLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    /// The `okStyle` whose button reads "OK"; any other keeps the scene file's.
    static constexpr int kPlainOK = 1;

    static CDialogIntroductionLayer* popLayer(std::string_view pictureFrame, std::string_view text,
                                              const engine::Callback& onDone, int okStyle);

    CDialogIntroductionLayer(std::string_view pictureFrame, std::string_view text, const engine::Callback& onDone,
                             int okStyle);

    // Replaces the callback given to `popLayer`. It is read only in `disappearOver`, so a change
    // made while the dialog is open or closing still takes effect.
    void setCompleteCallFuncO(const engine::Callback& onDone) { m_onDone = onDone; }
    engine::Callback getCompleteCallFuncO() const { return m_onDone; }

private:
    void bind(engine::SceneBindings& scene) override;
    // Does not call `m_onDone` itself; doing so would run the callback twice, as `disappearOver`
    // calls it too.
    void onOK() { disappear(); }
    void disappearOver() override;

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Sprite> m_spriteIntro;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::MenuItem> m_btnOK;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::NodeCallback m_onDone{this};
};
