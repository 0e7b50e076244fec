/*
 * Declares the bet question and the interface through which it answers. The screen sets itself as
 * delegate, then opens the question with a direction, and gets that same direction back with the
 * answer.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// The slot screen's answers to a bet change.
class CBetChangeDelegate {
public:
    virtual void selectAddBet(bool up) = 0;
    virtual void cancelAddBet(bool up) = 0;

protected:
    // Protected and not virtual, so nobody can delete a screen through this interface.
    ~CBetChangeDelegate() = default;
};

/// Asks whether to change the bet.
class CBetChangeLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CBetChangeLayer* create() { return engine::create<CBetChangeLayer>(); }

    CBetChangeLayer();

    void setCurrentGameLayer(CBetChangeDelegate* screen) { m_screen = screen; }
    void setOperationState(bool up);

    /// Confirms the change, then closes.
    void hide();

private:
    void bind(engine::SceneBindings& scene) override;
    void onChange();
    void onCancel();
    void disappearOver() override;

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spr_Icon;
    engine::Ref<engine::MenuItem> m_btn_Cancel;
    engine::Ref<engine::MenuItem> m_btn_Change;
    // Not owned: the screen must outlive the layer or be set to null, in which case answers are
    // dropped.
    CBetChangeDelegate* m_screen = nullptr;
    bool m_up = false;
    bool m_closed = false;
};
