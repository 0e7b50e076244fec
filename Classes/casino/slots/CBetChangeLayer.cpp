/*
 * Passes the player's answer about a bet change to the slot screen. The buttons answer at once and
 * remove the layer, while hiding goes through the closing animation and leaves the confirmation to
 * the override at the end of this file. The closed flag, set by whichever route comes first, shuts
 * out the others until the layer is opened anew.
 */
#include "casino/slots/CBetChangeLayer.h"

#include "core/CGameConfig.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
constexpr float kSmallDeviceShare = 0.9f;
} // namespace

CBetChangeLayer::CBetChangeLayer()
{
    setSwallowsTouches(false);
    addChild(CGameConfig::createNode("ccb/ui_bet_change.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btn_Cancel);
    GameUtils::setButtonSelectImage(m_btn_Change);
}

void CBetChangeLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spr_Icon", m_spr_Icon);
    scene.member("m_btn_Cancel", m_btn_Cancel);
    scene.member("m_btn_Change", m_btn_Change);
    scene.onTap("onCancel", this, &CBetChangeLayer::onCancel);
    scene.onTap("onChange", this, &CBetChangeLayer::onChange);
}

void CBetChangeLayer::setOperationState(bool up)
{
    m_up = up;
    m_closed = false;
    m_spriteBg->setVisible(true);
    appear({}, kSmallDeviceShare);
}

void CBetChangeLayer::onChange()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_screen)
        m_screen->selectAddBet(m_up);
    // Removal comes last, since it may release the layer itself.
    removeFromParent();
}

void CBetChangeLayer::onCancel()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_screen)
        m_screen->cancelAddBet(m_up);
    removeFromParent();
}

void CBetChangeLayer::hide()
{
    if (m_closed)
        return;
    m_closed = true;
    // The flag is already set, so a tap during the closing animation cannot send a second answer.
    disappear();
}

void CBetChangeLayer::disappearOver()
{
    if (m_screen)
        m_screen->selectAddBet(m_up);
    ScaleInLayer::disappearOver();
}
