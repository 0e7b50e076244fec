/*
 * Runs one dialog in several forms picked by m_type, which show and the button handlers read, so
 * setLoginDialogType belongs before show. The host keeps a lasting mark for each of the two
 * one-time dialogs: the invitation's is written as it appears, the congratulation's only when OK
 * is tapped. Login leads on to Facebook, and cancelling an invitation leads to the serial number
 * guide.
 */
#include "store/account/CLoginDialog.h"

#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "store/account/CSaveDataDialog.h"
#include "store/facebook/CFBSystem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
constexpr std::string_view kShownKey = "kLoginDialogShowed";
constexpr std::string_view kFinishedKey = "kLoginDialogFinished";

/// Yes when the host has no mark under the key and this run has not yet said yes.
bool canShowOnce(std::string_view key, bool& shownThisRun)
{
    // The yes is used up by asking, whether or not the caller then shows the dialog. The flag
    // belongs to the caller, so the two dialogs are limited separately.
    if (shownThisRun || !SNSFunction_getNSDefaultString(key).empty())
        return false;
    shownThisRun = true;
    return true;
}
} // namespace

bool CLoginDialog::isFirstDialogCanShow()
{
    static bool shownThisRun = false;
    return canShowOnce(kShownKey, shownThisRun);
}

bool CLoginDialog::isFinishedDialogCanShow()
{
    static bool shownThisRun = false;
    return canShowOnce(kFinishedKey, shownThisRun);
}

CLoginDialog::CLoginDialog()
{
    load("ccb/ui_login_dialog.ccbi");
    for (MenuItem* button : {_btnOK, _btnCancel, _btnLogin})
        GameUtils::setButtonSelectImage(button);
    // Both pictures stay hidden until setLoginDialogType chooses one; the default m_type alone
    // shows neither.
    _spriteGirl->setVisible(false);
    _spriteLady->setVisible(false);
}

void CLoginDialog::bind(SceneBindings& scene)
{
    bindPanel(scene);
    scene.member("_spriteTitle", _spriteTitle);
    scene.member("_labelDesc", _labelDesc);
    scene.member("_btnOK", _btnOK);
    scene.member("_btnCancel", _btnCancel);
    scene.member("_btnLogin", _btnLogin);
    scene.member("_spriteGirl", _spriteGirl);
    scene.member("_spriteLady", _spriteLady);
    scene.onTap("onOK", this, &CLoginDialog::onOK);
    scene.onTap("onLogin", this, &CLoginDialog::onLogin);
    scene.onTap("onCancel", this, &CLoginDialog::onCancel);
}

void CLoginDialog::setLoginDialogType(int type)
{
    m_type = type;
    _spriteGirl->setVisible(type != kLadyOnly);
    _spriteLady->setVisible(type == kLadyOnly);
}

void CLoginDialog::show(Node* parent)
{
    switch (m_type) {
    case kInvitation:
        _labelDesc->setText(
            CGameConfig::getLocalizedString("Login with Facebook to save your game and get even more friends."));
        _btnOK->setVisible(false);
        _btnCancel->setVisible(true);
        _btnLogin->setVisible(true);
        break;
    case kCongratulation:
        _spriteTitle->setPicture("text_congratulations.png");
        _labelDesc->setText(CGameConfig::getLocalizedString(
            "You’ve logged in with your Facebook account. You can now access your farm on any device that’s also "
            "logged in with your Facebook account."));
        _btnOK->setVisible(true);
        _btnCancel->setVisible(false);
        _btnLogin->setVisible(false);
        break;
    // kLadyOnly and any unknown value end here, without text or buttons.
    default:
        for (Node* node : std::initializer_list<Node*>{_labelDesc, _btnOK, _btnCancel, _btnLogin})
            node->setVisible(false);
        break;
    }
    AccountPopup::show(parent);
    if (m_type == kInvitation)
        SNSFunction_setNSDefaultString(kShownKey, "1");
}

void CLoginDialog::onOK()
{
    if (isDisappearing())
        return;
    // Until this mark is written, isFinishedDialogCanShow says yes again in the next run.
    if (m_type == kCongratulation)
        SNSFunction_setNSDefaultString(kFinishedKey, "1");
    disappear();
}

void CLoginDialog::onLogin()
{
    // Without this, a second tap during the closing would call connectFB again.
    if (isDisappearing())
        return;
    disappear();
    if (m_type != kCongratulation)
        CFBSystem::connectFB();
}

void CLoginDialog::onCancel()
{
    if (isDisappearing())
        return;
    disappear();
    if (m_type == kInvitation)
        CSaveDataGuideDialog::create()->show(nullptr);
}
