/*
 * Builds two popups about serial numbers. The first hands its taps to UserDocumentManager, and a
 * restore's answer comes back to the static onRestoreAnswer, which logs out of Facebook on
 * success. The second explains the choice and leads to the settings. Both get their members bound
 * during load, so the constructors may touch labels and buttons only after it.
 */
#include "store/account/CSaveDataDialog.h"

#include "core/CGameConfig.h"
#include "core/cloud/UserDocumentManager.h"
#include "store/facebook/CFBSystem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

CSaveDataDialog::CSaveDataDialog()
{
    load("ccb/ui_savedata_dialog.ccbi");
    for (MenuItem* button : {_btnClose, _btnView, _btnRetrieve})
        GameUtils::setButtonSelectImage(button);
    _labelDesc->setText(CGameConfig::getLocalizedString(
        "Here you can view your serial number, or use a serial number to link another device to this one."));
    _labelSubDesc->setText(CGameConfig::getLocalizedString("To start, tap one:"));
}

void CSaveDataDialog::bind(SceneBindings& scene)
{
    bindPanel(scene);
    scene.member("_spriteTitle", _spriteTitle);
    scene.member("_labelDesc", _labelDesc);
    scene.member("_labelSubDesc", _labelSubDesc);
    scene.member("_btnClose", _btnClose);
    scene.member("_btnView", _btnView);
    scene.member("_btnRetrieve", _btnRetrieve);
    scene.onTap("onClose", [this] { disappear(); });
    scene.onTap("onView", [] { UserDocumentManager::getInstance()->showPassportMessageBox(); });
    // The handler is static and captures nothing, so the answer may arrive after this dialog has
    // gone.
    scene.onTap("onRetrieve", [] { UserDocumentManager::getInstance()->restoreDocument(&onRestoreAnswer); });
}

void CSaveDataDialog::onRestoreAnswer(int status, const Record& answer)
{
    const Value& failure = answer.get("ret");
    // Success needs status 0 and no message in "ret": a missing, empty or non-string "ret" passes,
    // while any text there leaves the login as it is.
    if (status != 0 || (failure.isString() && !failure.asString().empty()))
        return;
    CFBSystem::config()->logout();
}

CSaveDataGuideDialog::CSaveDataGuideDialog()
{
    load("ccb/ui_savedata_guide_dialog.ccbi");
    GameUtils::setButtonSelectImage(_btnClose);
    GameUtils::setButtonSelectImage(_btnSetUp);
    _labelDesc->setText(
        CGameConfig::getLocalizedString("You can still login to Facebook on the settings screen to save your progress, "
                                        "or you can accomplish the same thing by using a serial number."));
}

void CSaveDataGuideDialog::bind(SceneBindings& scene)
{
    bindPanel(scene);
    scene.member("_labelDesc", _labelDesc);
    scene.member("_btnClose", _btnClose);
    scene.member("_btnSetUp", _btnSetUp);
    scene.onTap("onClose", [this] { disappear(); });
    scene.onTap("onSetUp", [this] {
        CGameConfig::showSettingLayerWithDelegate(nullptr);
        disappear();
    });
}
