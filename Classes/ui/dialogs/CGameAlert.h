/*
 * Declares an alert that stays out of the scene until `show`, unlike one that opens from its
 * constructor. The constructor loads the scene file, so the setters can write to its labels and
 * buttons straight away. Button and title types are only stored, and take effect in `show`.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// An alert with confirm, cancel and close buttons: create it, set it up, then `show` it. Each button calls back, if it
/// has a callback, and closes the alert.
class CGameAlert : public ScaleInLayer, public engine::SceneOwner {
public:
    enum ConfirmButtonType { kConfirmButton = 1, kOKButton = 2 };
    // The setter takes a plain int, and any value other than `kTitlePicture` shows the text title.
    enum TitleType { kTitleText = 1, kTitlePicture = 2 };

    static CGameAlert* create() { return engine::create<CGameAlert>(); }

    CGameAlert();

    void setTitle(std::string_view title) { _labelTitle->setText(title); }
    void setMessage(std::string_view message) { _labelMessage->setText(message); }
    void setTitleType(int type) { m_titleType = type; }
    void setConfirmButtonType(int type) { m_confirmButtonType = type; }
    // Call this before `show`, which checks the button's visibility once to decide whether to
    // centre the confirm button.
    void setShowCancelButton(bool show) { _btnCancel->setVisible(show); }
    void setShowCloseButton(bool show) { _btnClose->setVisible(show); }

    // The three callbacks are read at the tap, so they can still be replaced while the alert is
    // open.
    void setConfirmCallBack(const engine::Callback& callback) { m_onConfirm = callback; }
    void setCancelCallBack(const engine::Callback& callback) { m_onCancel = callback; }
    void setCloseCallBack(const engine::Callback& callback) { m_onClose = callback; }

    // Call once, after the setters: it applies the types, starts the opening and adds the alert to
    // the running scene.
    void show();

private:
    void bind(engine::SceneBindings& scene) override;
    void initShow();
    void closeWith(const engine::Callback& callback);

    engine::Ref<engine::LayerColor> _layerBg;
    engine::Ref<engine::Sprite> _spriteBg;
    engine::Ref<engine::Sprite> _spriteTitle;
    engine::Ref<engine::Label> _labelTitle;
    engine::Ref<engine::Label> _labelMessage;
    engine::Ref<engine::MenuItem> _btnConfirm;
    engine::Ref<engine::MenuItem> _btnCancel;
    engine::Ref<engine::MenuItem> _btnClose;
    engine::NodeCallback m_onConfirm{this};
    engine::NodeCallback m_onCancel{this};
    engine::NodeCallback m_onClose{this};
    int m_confirmButtonType = kConfirmButton;
    int m_titleType = kTitleText;
};
