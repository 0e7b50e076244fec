#pragma once

#include "core/Record.h"
#include "store/account/AccountPopup.h"

/// Shows the player's serial number, or restores a save from another device by its serial number.
class CSaveDataDialog : public AccountPopup {
public:
    static CSaveDataDialog* create() { return engine::create<CSaveDataDialog>(); }

    CSaveDataDialog();

    /// A restore that went through signs the player out of Facebook: the farm now belongs to the other device.
    static void onRestoreAnswer(int status, const Record& answer);

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> _spriteTitle;
    engine::Ref<engine::Label> _labelDesc;
    engine::Ref<engine::Label> _labelSubDesc;
    engine::Ref<engine::MenuItem> _btnClose;
    engine::Ref<engine::MenuItem> _btnView;
    engine::Ref<engine::MenuItem> _btnRetrieve;
};

/// Follows a refused invitation to log in, and points to the settings.
class CSaveDataGuideDialog : public AccountPopup {
public:
    static CSaveDataGuideDialog* create() { return engine::create<CSaveDataGuideDialog>(); }

    CSaveDataGuideDialog();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Label> _labelDesc;
    engine::Ref<engine::MenuItem> _btnClose;
    engine::Ref<engine::MenuItem> _btnSetUp;
};
