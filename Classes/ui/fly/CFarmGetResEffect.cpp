/*
 * Flies an icon, with an optional count, along a curve to a target and then refreshes the matching
 * currency display. Goods bound for the warehouse head for the reminder's position instead of
 * `to`, and the reminder's number goes up on arrival. The effect removes itself at the end of the
 * flight.
 */
#include "ui/fly/CFarmGetResEffect.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "ui/fly/CFarmWarehouseReminder.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kIconWidth = 75;
constexpr float kFlightSeconds = 1;
constexpr float kFlightEaseRate = 2.5f;

/// How far the flight first bows away from its target and upwards, in widths of the window.
constexpr Vec2 kBow{0.2f, 0.1f};

constexpr int kFirstProductWithoutFlyIcon = 2000;
} // namespace

CFarmGetResEffect* CFarmGetResEffect::create(int type, int64_t amount, Vec2 from, Vec2 to, Node* parent,
                                             const Callback& done, bool useProductIcon, bool toWarehouse)
{
    if (!parent)
        return nullptr;
    auto* effect = engine::create<CFarmGetResEffect>(type, amount, useProductIcon);
    effect->setPosition(from);

    // Held weakly because the reminder may be gone before the flight ends; `countUp` checks it
    // again. Negative types never use the reminder, even with `toWarehouse`.
    const Weak<CFarmWarehouseReminder> reminder =
        type >= 0 && toWarehouse ? CFarmWarehouseReminder::getInstance() : nullptr;
    const Vec2 way = (reminder ? reminder->getTargetPos() : to) - from;
    // In a window 1000 wide, a target to the right gives a first control point 200 to the left and
    // 100 up, so the icon swings back before it heads over.
    const Vec2 bow = Vec2{to.x > from.x ? -kBow.x : kBow.x, kBow.y} * director().getWindowSize().width;
    const auto countUp = [reminder, amount] {
        if (reminder)
            reminder->addResNum(amount);
    };
    // `bezierBy` takes points relative to the start, so `way` serves as both the second control
    // point and the end.
    effect->runAction(sequence(easeIn(bezierBy(kFlightSeconds, bow, way, way), kFlightEaseRate),
                               call(effect, &CFarmGetResEffect::moveComplete), call(countUp), call(done)));
    parent->addChild(effect, std::numeric_limits<int>::max());
    return effect;
}

std::string CFarmGetResEffect::getResImgNameWithType(int type, bool useProductIcon)
{
    // Types 0 to 1999 have a flying picture of their own, such as "fly_product_12.png" for 12,
    // unless the caller asks for the product icon.
    if (type < 0 || type >= kFirstProductWithoutFlyIcon || useProductIcon)
        return CDataConfig::getResSmallImgNameWithType(type);
    return fmt::sprintf("fly_product_%d.png", type);
}

CFarmGetResEffect::CFarmGetResEffect(int type, int64_t amount, bool useProductIcon) : m_type(type)
{
    Sprite* icon = Sprite::create(getResImgNameWithType(type, useProductIcon));
    // Without a frame there is no picture width to divide by. Only the width is fitted, so a
    // picture 150 wide gets half size, before `autoLength`, and keeps its proportions.
    if (icon->getFrame())
        icon->setScale(CGameConfig::autoLength(kIconWidth) / icon->getContentSize().width);
    addChild(icon);

    // An amount of zero or less flies as an icon alone.
    if (amount > 0) {
        Label* count = Label::create(GameUtils::getFormatWithValue(amount), "font_number_black_24.fnt");
        // Anchored at its left edge, half an icon width from the middle, so longer numbers grow
        // away from the icon.
        count->setAnchorPoint({0, 0.5f});
        count->setPositionX(CGameConfig::autoLength(kIconWidth / 2));
        addChild(count);
    }
}

// Runs at the end of the flight, so the display changes as the icon arrives. Types other than
// these three currencies refresh nothing here.
void CFarmGetResEffect::moveComplete()
{
    if (m_type == kResTypeChips)
        CGameConfig::updateCoins(true);
    else if (m_type == kResTypeGems)
        CGameConfig::updateGems(true);
    else if (m_type == kResTypeFarmCoins)
        CGameConfig::updateFarmCoins(true);
    removeFromParent();
}
