/*
 * Shows a picture and a text, and reports back when the dialog has finished closing. The
 * constructor does the whole setup and starts the opening; an OK tap only starts the closing, and
 * the callback waits for `disappearOver`.
 */
#include "ui/dialogs/CDialogIntroductionLayer.h"

#include "core/CGameConfig.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

CDialogIntroductionLayer* CDialogIntroductionLayer::popLayer(std::string_view pictureFrame, std::string_view text,
                                                             const Callback& onDone, int okStyle)
{
    return addToRunningScene(engine::create<CDialogIntroductionLayer>(pictureFrame, text, onDone, okStyle));
}

CDialogIntroductionLayer::CDialogIntroductionLayer(std::string_view pictureFrame, std::string_view text,
                                                   const Callback& onDone, int okStyle)
{
    m_onDone = onDone;
    addChild(CGameConfig::createNode("ccb/ui_dialog_introduction.ccbi", this));
    // Swapped before `setButtonSelectImage` below, so that call already finds the button with its
    // final picture.
    if (okStyle == kPlainOK)
        m_btnOK->setPicture("ui_btn_ok.png");
    GameUtils::setButtonSelectImage(m_btnOK);
    GameUtils::setButtonSelectImage(m_btnClose);
    setBGNode(m_layerBG, m_spriteContainer);
    m_spriteIntro->setPicture(pictureFrame);
    m_labelDesc->setText(text);
    // Last, so that the picture and text are in place when the opening starts.
    appear();
}

void CDialogIntroductionLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_spriteIntro", m_spriteIntro);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_btnOK", m_btnOK);
    scene.member("m_btnClose", m_btnClose);
    scene.onTap("onOK", this, &CDialogIntroductionLayer::onOK);
}

void CDialogIntroductionLayer::disappearOver()
{
    // Called before the base class finishes the close, so the callback runs ahead of whatever
    // clean-up happens there.
    m_onDone();
    ScaleInLayer::disappearOver();
}
