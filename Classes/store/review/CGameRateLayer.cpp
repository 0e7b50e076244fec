/*
 * Builds the rating prompt from its scene file, ties its buttons to the handlers and plays a sound
 * when it enters. It also builds the screen for a finished purchase, which has no handlers of its
 * own.
 */
#include "store/review/CGameRateLayer.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kFadeSeconds = 0.5f;
}

CGameRateLayer::CGameRateLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_rate.ccbi", this));
    for (MenuItem* button : {m_btnYes, m_btnNo, m_btnRate, m_btnContinue})
        GameUtils::setButtonSelectImage(button);
    // hideLayer fades this sprite alone, and the cascade makes everything inside it fade along.
    m_spriteBg->setCascadeOpacity(true);
}

void CGameRateLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_labelLike", m_labelLike);
    scene.member("m_btnYes", m_btnYes);
    scene.member("m_btnNo", m_btnNo);
    scene.member("m_btnRate", m_btnRate);
    scene.member("m_btnContinue", m_btnContinue);
    scene.onTap("onContinue", this, &CGameRateLayer::onContinue);
    scene.onTap("onYes", this, &CGameRateLayer::onYes);
    scene.onTap("onNo", this, &CGameRateLayer::onNo);
    scene.onTap("onRate", this, &CGameRateLayer::onRate);
}

void CGameRateLayer::onEnter()
{
    TouchBlockLayer::onEnter();
    CGameConfig::playSoundWithName("upgrade2.mp3");
}

void CGameRateLayer::hideLayer()
{
    // The removal is the last step of the sequence, so the layer keeps blocking touches until the
    // fade is over.
    m_spriteBg->runAction(sequence(fadeOut(kFadeSeconds), call([this] { removeMe(); })));
}

CIapSuccessLayer::CIapSuccessLayer()
{
    // One scene file is named for each kind of device. No owner is passed, so nothing in them is
    // bound to this class.
    addChild(CGameConfig::createNode("ccb/ui_game_iphone.ccbi", "ccb/ui_game_ipad.ccbi", nullptr));
}
