/*
 * Fills and runs the popup of the timed offer. The constructor loads the scene file, whose nodes
 * and taps bind connects to this class, and prepareToShow then puts in the current offer's reward,
 * prices and animations. A timer rewrites the time left every second. A tap on buy goes to
 * CIapActivitySystem, and the notification of a finished purchase reaches onBought, which closes
 * the popup and sends icons flying to the chips or gems. The offer is read from CIapActivitySystem
 * whenever it is needed and is not copied here.
 */
#include "store/offer/CIapActivityLayer.h"

#include "core/CGameConfig.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "store/offer/CIapActivitySystem.h"
#include "store/shop/IapPacks.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFlyEffectLayer2.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {
constexpr int kFlyingIcons = 50;
constexpr float kBuyGuardSeconds = 0.5f;
constexpr float kCountWidth = 360;
constexpr float kIconGap = 5;
constexpr float kClockReplaySeconds = 5;
constexpr Vec2 kStarPosition{82, 28};

constexpr std::string_view kTimeFont = "Arial-BoldMT";
constexpr float kTimeFontSize = 46;
constexpr Color kTimeFill{255, 255, 11};
constexpr Color kTimeOutline{133, 51, 11};
constexpr float kTimeOutlineWidth = 1;

std::string dollars(float price) { return fmt::sprintf("$%.2f", price); }
} // namespace

// Days are rounded down: 172800 seconds give "2 days", 172799 give "1 day" and 86399 give
// "23:59:59". A time that has run out stays at "00:00:00".
std::string CIapActivityLayer::timeLeftText(int64_t seconds)
{
    seconds = std::max<int64_t>(seconds, 0);
    if (seconds >= int64_t{2} * kSecondsPerDay)
        return fmt::format("{} days", seconds / kSecondsPerDay);
    if (seconds >= kSecondsPerDay)
        return "1 day";
    return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds / kSecondsPerMinute % 60, seconds % 60);
}

CIapActivityLayer::CIapActivityLayer()
{
    // Loading the scene sets the members through bind, so it has to come before the lines that use
    // them.
    addChild(CGameConfig::createNode("ccb/ui_iap_activity.ccbi", this));
    setBGNode(_layerBg, _spriteBg);
    GameUtils::setButtonSelectImage(_btnClose);
    GameUtils::setButtonSelectImage(_btnBuy);
    notifications().addObserver(this, CIapActivitySystem::kBoughtNotification, &CIapActivityLayer::onBought);
}

CIapActivityLayer::~CIapActivityLayer() { notifications().removeAllObservers(this); }

void CIapActivityLayer::bind(SceneBindings& scene)
{
    scene.member("_layerBg", _layerBg);
    scene.member("_spriteBg", _spriteBg);
    scene.member("_nodePosClock", _nodePosClock);
    scene.member("_nodePosTimeLeft", _nodePosTimeLeft);
    scene.member("_itemIcon", _itemIcon);
    scene.member("_labelCount", _labelCount);
    scene.member("_labelDesc", _labelDesc);
    scene.member("_labelCost", _labelCost);
    scene.member("_btnBuy", _btnBuy);
    scene.member("_btnClose", _btnClose);
    scene.onTap("onBuy", this, &CIapActivityLayer::onBuy);
    scene.onTap("onClose", this, &CIapActivityLayer::onClose);
}

void CIapActivityLayer::prepareToShow()
{
    CIapActivitySystem& offer = *CIapActivitySystem::config();
    updateTimeLeft();
    // The first text is set directly above, as the timer would otherwise leave the place empty for
    // a second.
    schedule("timeLeft", Timing(1), [this] { updateTimeLeft(); });

    const bool gems = offer.getRewardType() == kIapItemGems;
    _itemIcon->setPicture(gems ? "menu_gems_icon_1.png" : "menu_chips_icon_1.png");
    _labelCount->setFont(gems ? "font_gems_iap.fnt" : "font_chips_iap.fnt");
    GameUtils::setStrValueWithLabel(_labelCount, GameUtils::getFormatWithValue(offer.getRewardCount()),
                                    CGameConfig::autoLength(kCountWidth));
    // The label's left edge on screen. At x 200, with a width of 100, a scale of 1 and an anchor
    // of 0.5, it is 150. The font and the text must be set before this, because the width and the
    // scale follow from them.
    const float countLeft = _labelCount->getPosition().x - _labelCount->getContentSize().width *
                                                               _labelCount->getScale() *
                                                               _labelCount->getAnchorPoint().x;
    _itemIcon->setPosition({countLeft + CGameConfig::autoLength(kIconGap), _itemIcon->getPosition().y});

    _labelDesc->setText(
        GameUtils::fillText(CGameConfig::getLocalizedString("Used to be $%.2f"), offer.getOriginalCost()));
    _labelCost->setText(dollars(offer.getCurrentCost()));
    strikeOldPrice();

    m_clock = GameUtils::createAnimWithFile("iap_activity_clock.ani", _nodePosClock, 0, {});
    // The replay uses m_clock without a check, so it is scheduled only when the animation was
    // created.
    if (m_clock) {
        m_clock->playAnimation("Animation1");
        schedule("clock", Timing(kClockReplaySeconds), [this] { m_clock->playAnimation("Animation1"); });
    }
    m_star = GameUtils::playAnimWithFile("iap_activity_star.ani", _spriteBg, 5,
                                         CGameConfig::autoPosition(kStarPosition), true);
}

void CIapActivityLayer::updateTimeLeft()
{
    // The time is worked out from the clock at every tick and not counted down, so a late or lost
    // tick does no harm.
    const int64_t left = CIapActivitySystem::config()->getEndTime() - CGameConfig::getCurrentTime();
    if (!m_timeLeft) {
        m_timeLeft = Label::create("", kTimeFont, CGameConfig::autoLength(kTimeFontSize));
        m_timeLeft->setColor(kTimeFill);
        m_timeLeft->setOutline(kTimeOutline, CGameConfig::autoLength(kTimeOutlineWidth));
        _nodePosTimeLeft->addChild(m_timeLeft);
    }
    m_timeLeft->setText(timeLeftText(left));
}

/// Lays a line diagonally over the old price, which stands at the end of the description.
void CIapActivityLayer::strikeOldPrice()
{
    // This label is never shown. It measures how much room the price takes up at the end of the
    // description.
    Label* measure = Label::create(dollars(CIapActivitySystem::config()->getOriginalCost()), "font_text_white.fnt");
    const float scale = _labelDesc->getScale();
    const float width = measure->getContentSize().width * scale;
    const float height = measure->getContentSize().height * scale;
    // A price without height would give an angle of 0, and the division by its sine below would
    // fail.
    if (width <= 0 || height <= 0)
        return;

    Sprite* line = Sprite::create("iap_activity_text_line.png");
    // The line is the diagonal of the price's box. For a box 40 wide and 30 high the angle is
    // about 37 degrees and the length 50.
    const float angle = std::atan2(height, width);
    const float diagonal = height / std::sin(angle);
    line->setScaleX(diagonal / line->getContentSize().width);
    line->setRotation(-angle * 180 / std::numbers::pi_v<float>);
    const Vec2 at = _labelDesc->getPosition();
    // The middle of the price lies half its width before the end of the text. With the text
    // starting at 100, 300 long, and a price of 40, that is 380. This counts on a description
    // anchored at its left edge.
    line->setPosition({at.x + _labelDesc->getContentSize().width * scale - width / 2, at.y});
    _labelDesc->getParent()->addChild(line);
}

void CIapActivityLayer::onBought()
{
    const int type = CIapActivitySystem::config()->getRewardType();
    disappear();
    if (type != kIapItemChips && type != kIapItemGems)
        return;
    // The icons are added to the scene and not to this popup, which is already on its way out.
    if (Scene* scene = director().getRunningScene()) {
        CFlyEffectLayer2* fly = CFlyEffectLayer2::createLayer();
        scene->addChild(fly);
        const bool gems = type == kIapItemGems;
        fly->flyAnimate(gems ? kFlyGems : kFlyChips, kFlyingIcons,
                        gems ? CGameConfig::getGemsWorldPos() : CGameConfig::getCoinsWorldPos());
    }
    CGameConfig::playSoundWithName("Freecoins.mp3");
}

void CIapActivityLayer::onBuy()
{
    // A second tap before the host's store has opened is the same purchase.
    if (std::exchange(m_isAsking, true))
        return;
    // The guard opens again by itself, so the player can try once more if doBuy had nothing to ask
    // the host for.
    scheduleOnce("buyGuard", kBuyGuardSeconds, [this] { m_isAsking = false; });
    CIapActivitySystem::config()->doBuy();
}

void CIapActivityLayer::onClose()
{
    // Ends the hold on the offer, so that reloadData may choose again.
    CIapActivitySystem::config()->cancelBuy();
    disappear();
}
