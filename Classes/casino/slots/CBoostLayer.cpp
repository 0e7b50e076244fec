/*
 * Lets the player pick a boost and passes the choice to the delegate, which has to apply it. The
 * panel stores no choice itself: its buttons are redrawn from the boost type in the game data. A
 * tap that the player's gems do not cover turns into a request to buy gems.
 */
#include "casino/slots/CBoostLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kSlideSeconds = 0.5f;
}

CBoostLayer::CBoostLayer()
{
    m_root = CGameConfig::createNode("ccb/boost_node.ccbi", this);
    m_root->setPosition({0, 0});
    addChild(m_root);
    updateButtonState();
}

void CBoostLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    // The array starts at the lowest boost, so index 0 holds the 2x button and index 3 the 5x one.
    scene.members("m_btnBoost{}x", m_btnBoost, kLowestBoost);
    scene.member("m_btnBuyGems", m_btnBuyGems);
    scene.onTap("onBoost", this, &CBoostLayer::onBoost);
    scene.onTap("onBuyGems", this, &CBoostLayer::onBuyGems);
}

void CBoostLayer::show()
{
    m_shown = true;
    m_spriteBg->stopAllActions();
    m_spriteBg->runAction(moveTo(kSlideSeconds, {0, m_bannerHeight + m_spriteBg->getContentSize().height}));
}

void CBoostLayer::hide()
{
    m_shown = false;
    m_spriteBg->stopAllActions();
    m_spriteBg->runAction(moveTo(kSlideSeconds, {}));
}

void CBoostLayer::updateButtonState()
{
    const int current = CGameData::data()->boostType;
    for (int boost = kLowestBoost; boost <= kHighestBoost; ++boost)
        GameUtils::setButtonSelectImage(m_btnBoost[boost - kLowestBoost],
                                        fmt::format("boost_{}x_{}.png", boost, boost == current ? "on" : "off"),
                                        GameUtils::kButtonShrinks);
    GameUtils::setButtonSelectImage(m_btnBuyGems);
}

void CBoostLayer::onBoost(Node* sender)
{
    // Without a sender the multiplier is 0.
    int multiplier = sender ? sender->getTag() : 0;
    CGameData* data = CGameData::data();
    if (!data->hasGems(multiplier, false, nullptr)) {
        onBuyGems();
        return;
    }
    // Tapping the boost already in force switches it off, and the delegate is told 1.
    if (data->boostType == multiplier) {
        data->resetBoostType();
        multiplier = 1;
    }
    if (m_delegate)
        m_delegate->onBoostSelected(multiplier);
    // Comes after the delegate call, because the lit button is read from the data that the
    // delegate changes.
    updateButtonState();
}

void CBoostLayer::onBuyGems()
{
    if (m_delegate)
        m_delegate->onBoostBuyGems();
}
