/*
 * Shows what a paid spin has won and, on OK, has the prize paid out. The constructor loads the
 * scene, setResultInfo fills the labels, and onOK closes the layer, starts the flying icons and
 * hands over to CIapWheelSystem. The amounts held here are for display; the sum paid is the one
 * the system recorded.
 */
#include "store/wheel/CIapWheelResultLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/scene/Director.h"
#include "store/wheel/CIapWheelSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFlyEffectLayer2.h"

using namespace engine;

namespace {
constexpr int kFlyingIcons = 50;

/// Above this many chips the labels are shown at their full size, since they are shrunk to fit anyway.
constexpr int64_t kLargeBalance = 10'000'000;
} // namespace

CIapWheelResultLayer::CIapWheelResultLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_iapwheel_result.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btnOK);
    appear();
    // The widths are read before any text is set, since they are the limits that setResultInfo
    // later fits the balances into.
    m_previousWidth = m_labelPrevious->getContentSize().width;
    m_balanceWidth = m_labelBalance->getContentSize().width;
}

void CIapWheelResultLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_btnOK", m_btnOK);
    scene.member("m_sprIapType", m_sprIapType);
    scene.member("m_labelPrevious", m_labelPrevious);
    scene.member("m_labelBought", m_labelBought);
    scene.member("m_labelBeiValue", m_labelBeiValue);
    scene.member("m_labelCoupon", m_labelCoupon);
    scene.member("m_labelBalance", m_labelBalance);
    scene.onTap("onOK", this, &CIapWheelResultLayer::onOK);
}

void CIapWheelResultLayer::setResultInfo(bool isGems, int64_t amount, int64_t total)
{
    m_isGems = isGems;
    // Read while the prize is still unpaid, so that this is the old balance and adding the total
    // gives the new one. With 500 held, a pack of 100 and a multiplier of 3, the labels get 500,
    // 100 X3, 300 and 800.
    const int64_t balance = isGems ? CGameData::data()->getGems() : CGameData::data()->getCoins();
    Label* const labels[] = {m_labelPrevious, m_labelBought, m_labelCoupon, m_labelBalance};
    if (isGems) {
        m_sprIapType->setPicture("iapw_gems.png");
        for (Label* label : labels)
            label->setFont("font_gems_new_25.fnt");
    } else if (balance > kLargeBalance) {
        for (Label* label : labels)
            label->setScale(1);
    }
    GameUtils::setFormatValueWithLabel(m_labelPrevious, balance, m_previousWidth);
    m_labelBought->setText(
        fmt::format("{} X{}", GameUtils::getFormatWithValue(amount), CIapWheelSystem::config()->getIapWheelBeiValue()));
    GameUtils::setFormatValueWithLabel(m_labelCoupon, total);
    GameUtils::setFormatValueWithLabel(m_labelBalance, balance + total, m_balanceWidth);
}

void CIapWheelResultLayer::onOK()
{
    // The flag is set by the first tap, so further taps while the layer disappears do nothing.
    if (std::exchange(m_isPaid, true))
        return;
    disappear();
    if (Scene* scene = director().getRunningScene()) {
        CFlyEffectLayer2* fly = CFlyEffectLayer2::createLayer();
        // Added to the scene and not to this layer, which is already on its way out. Without a
        // running scene the icons are skipped but the prize is still paid.
        scene->addChild(fly);
        fly->flyAnimate(m_isGems ? kFlyGems : kFlyChips, kFlyingIcons,
                        m_isGems ? CGameConfig::getGemsWorldPos() : CGameConfig::getCoinsWorldPos());
    }
    CGameConfig::playSoundWithName("Freecoins.mp3");
    // The system pays the prize it recorded when the spin was paid for, and only once.
    CIapWheelSystem::config()->collectPrize();
}
