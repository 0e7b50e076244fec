#pragma once

#include "store/account/AccountPopup.h"

/// Invites a player to log in with Facebook, so that the farm is safe on any device, and congratulates one who has.
class CLoginDialog : public AccountPopup {
public:
    enum Type { kInvitation = 1, kLadyOnly = 2, kCongratulation = 3 };

    static CLoginDialog* create() { return engine::create<CLoginDialog>(); }

    /// Each answers yes once a run, and never again once its dialog has done its work for good.
    static bool isFirstDialogCanShow();
    static bool isFinishedDialogCanShow();

    CLoginDialog();

    void setLoginDialogType(int type);
    int getLoginDialogType() const { return m_type; }
    void show(engine::Node* parent);

private:
    void bind(engine::SceneBindings& scene) override;
    void onOK();
    void onLogin();
    void onCancel();

    engine::Ref<engine::Sprite> _spriteTitle;
    engine::Ref<engine::Label> _labelDesc;
    engine::Ref<engine::MenuItem> _btnOK;
    engine::Ref<engine::MenuItem> _btnCancel;
    engine::Ref<engine::MenuItem> _btnLogin;
    engine::Ref<engine::Sprite> _spriteGirl;
    engine::Ref<engine::Sprite> _spriteLady;
    int m_type = kInvitation;
};
