/*
 * Builds a message box from a scene file and opens it in the running scene. The constructor loads
 * the file, which fills the members named in `bind`, then sets the title and text and starts the
 * opening, so `popLayer` returns an alert that is already on its way in. Only the OK tap runs the
 * stored callback; the close, yes and no taps just dismiss the alert.
 */
#include "ui/dialogs/CDialogAlertLayer.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

namespace {
constexpr Vec2 kRoomForPicture{0, 55};
constexpr float kMakeRoomSeconds = 0.1f;
} // namespace

CDialogAlertLayer* CDialogAlertLayer::popLayer(std::string_view titleFrame, std::string_view text)
{
    return addToRunningScene(create(titleFrame, text));
}

CDialogAlertLayer* CDialogAlertLayer::popLayer(std::string_view titleFrame, std::string_view iconFrame,
                                               std::string_view text)
{
    CDialogAlertLayer* alert = popLayer(titleFrame, text);
    // An empty name keeps the picture that the scene file gives the sprite.
    if (!iconFrame.empty())
        alert->sprite_dog->setPicture(iconFrame);
    alert->sprite_dog->setVisible(true);
    alert->m_labelDesc->runAction(action::moveBy(kMakeRoomSeconds, kRoomForPicture));
    return alert;
}

CDialogAlertLayer::CDialogAlertLayer(std::string_view titleFrame, std::string_view text)
{
    // This comes first because the members used below are empty until the scene file has been
    // loaded and bound.
    addChild(CGameConfig::createNode("ccb/ui_dialog_alert.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnOK);
    GameUtils::setButtonSelectImage(m_btnClose);
    m_spriteTitle->setPicture(titleFrame);
    m_labelDesc->setText(text);
    appear();
}

void CDialogAlertLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_spriteTitle", m_spriteTitle);
    scene.member("sprite_dog", sprite_dog);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnYes", m_btnYes);
    scene.member("m_btnNo", m_btnNo);
    scene.member("m_btnOK", m_btnOK);
    scene.member("m_labelDesc", m_labelDesc);
    scene.onTap("onOK", this, &CDialogAlertLayer::onOK);
    for (const char* handler : {"onClose", "onYes", "onNo"})
        scene.onTap(handler, this, &CDialogAlertLayer::onClose);
}

void CDialogAlertLayer::appear()
{
    // The alert sounds the opening once more than other popups.
    ScaleInLayer::appear();
    CGameConfig::playSoundWithName("carte.mp3");
}

void CDialogAlertLayer::onOK()
{
    m_onOK();
    // Clearing the callback lets it run at most once, even if OK is tapped again while the alert
    // is still closing.
    m_onOK = nullptr;
    disappear();
}
