/*
 * Builds the advertisement's popup, which starts to appear as soon as it is constructed, and
 * passes a tap on to the host.
 */
#include "store/review/CReviewAdLayer.h"

#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

CReviewAdLayer::CReviewAdLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_review_ad.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btnClose);
    appear();
}

void CReviewAdLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_btnClose", m_btnClose);
    scene.onTap("onClose", [this] { disappear(); });
}

void CReviewAdLayer::onTouchEnded(const Touch& /*touch*/)
{
    // A popup that is already closing ignores touches, so closing it does not bring up the
    // advertisement as well.
    if (isDisappearing())
        return;
    SNSFunction_ShowReviewAd();
    removeFromParent();
}
