#include "casino/slots/CBetChangeLayer.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr uint8_t kShadeOpacity = 156;
constexpr float kShadeSeconds = 0.5f;
constexpr float kStartScale = 0.4f;
constexpr float kSmallDeviceScale = 0.9f;
constexpr float kCloseSeconds = 0.2f;
} // namespace

CBetChangeLayer::CBetChangeLayer()
{
    setTouchEnabled(true);
    setSwallowsTouches(false);
    addChild(CGameConfig::createNode("ccb/ui_bet_change.ccbi", this));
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
    m_layerBg->setOpacity(0);
    m_layerBg->runAction(fadeTo(kShadeSeconds, kShadeOpacity));
    m_spriteBg->setScale(kStartScale);
    m_spriteBg->runAction(easeElasticOut(scaleTo(1, CGameConfig::isSmallDevice() ? kSmallDeviceScale : 1), 1));
}

void CBetChangeLayer::onChange()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_screen)
        m_screen->selectAddBet(m_up);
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
    m_spriteBg->setVisible(false);
    m_layerBg->runAction(sequence(fadeTo(kCloseSeconds, 0), call([this] {
                                      if (m_screen)
                                          m_screen->selectAddBet(m_up);
                                      hideOver();
                                  })));
}
