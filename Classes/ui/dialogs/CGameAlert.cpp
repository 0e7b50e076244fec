/*
 * Runs an alert whose look is decided in two stages: the setters store choices or change the
 * scene's nodes, and `show` then settles the layout and opens it. All three buttons end in
 * `closeWith`, each with its own callback.
 */
#include "ui/dialogs/CGameAlert.h"

#include "core/CGameConfig.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

CGameAlert::CGameAlert()
{
    addChild(CGameConfig::createNode("ccb/ui_gamealert.ccbi", this));
    setBGNode(_layerBg, _spriteBg);
    for (MenuItem* button : {_btnClose, _btnConfirm, _btnCancel})
        GameUtils::setButtonSelectImage(button);
}

void CGameAlert::bind(SceneBindings& scene)
{
    scene.member("_layerBg", _layerBg);
    scene.member("_spriteBg", _spriteBg);
    scene.member("_spriteTitle", _spriteTitle);
    scene.member("_labelTitle", _labelTitle);
    scene.member("_labelMessage", _labelMessage);
    scene.member("_btnConfirm", _btnConfirm);
    scene.member("_btnCancel", _btnCancel);
    scene.member("_btnClose", _btnClose);
    scene.onTap("onConfirm", [this] { closeWith(m_onConfirm); });
    scene.onTap("onCancel", [this] { closeWith(m_onCancel); });
    scene.onTap("onClose", [this] { closeWith(m_onClose); });
}

void CGameAlert::show()
{
    initShow();
    appear();
    addToRunningScene(this);
}

void CGameAlert::initShow()
{
    // With no cancel button beside it, the confirm button's parent moves to the middle: x is 300
    // on a background 600 wide.
    if (!_btnCancel->isVisible())
        _btnConfirm->getParent()->setPositionX(_spriteBg->getContentSize().width / 2);
    if (m_confirmButtonType == kOKButton)
        _btnConfirm->setPicture("ui_btn_ok.png");
    _spriteTitle->setVisible(m_titleType == kTitlePicture);
    _labelTitle->setVisible(m_titleType != kTitlePicture);
}

// The callback runs first, so the alert is still on screen and has not begun to close while it
// executes.
void CGameAlert::closeWith(const Callback& callback)
{
    callback();
    disappear();
}
