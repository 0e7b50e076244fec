/*
 * Plays a short "spent" animation: an icon with its count appears, drifts down, fades and removes
 * itself. The whole run is one action sequence set up in `create`, so the caller need not keep the
 * returned pointer. The list overload starts several from the same point, staggered in time.
 */
#include "ui/fly/CFarmConsumeResEffect.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kIconScale = 0.7f;
constexpr float kCountOffset = 0.6f; ///< In widths of the icon.
constexpr Vec2 kDrift{0, -150};
constexpr float kDriftSeconds = 0.8f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kSecondsApart = 0.5f;
} // namespace

CFarmConsumeResEffect* CFarmConsumeResEffect::create(int type, int amount, Vec2 from, Node* parent, float wait)
{
    auto* effect = engine::create<CFarmConsumeResEffect>(type, amount);
    effect->setPosition(from);
    // The effect is built transparent, so it stays unseen during `wait`; the zero-length fade then
    // shows it at once. Drift and fade end together: 0.8 seconds of movement, with the fade
    // filling the last 0.4.
    effect->runAction(sequence(delay(wait), fadeIn(0),
                               spawn(moveBy(kDriftSeconds, CGameConfig::autoPosition(kDrift)),
                                     sequence(delay(kDriftSeconds - kFadeSeconds), fadeOut(kFadeSeconds))),
                               call(effect, &CFarmConsumeResEffect::moveComplete)));
    parent->addChild(effect, std::numeric_limits<int>::max());
    return effect;
}

void CFarmConsumeResEffect::create(std::span<const int> types, std::span<const int> amounts, Vec2 from, Node* parent)
{
    // The third entry starts after 1 second, while the second, begun at 0.5, is still fading until
    // 1.3. Surplus entries of the longer list are ignored.
    for (size_t i = 0; i < std::min(types.size(), amounts.size()); ++i)
        create(types[i], amounts[i], from, parent, static_cast<float>(i) * kSecondsApart);
}

std::string CFarmConsumeResEffect::getResImgNameWithType(int type)
{
    return CDataConfig::getResSmallImgNameWithType(type);
}

CFarmConsumeResEffect::CFarmConsumeResEffect(int type, int amount)
{
    // Icon and count are children, so they follow the effect's opacity only with this set.
    setCascadeOpacity(true);
    setOpacity(0);

    Sprite* icon = Sprite::create(getResImgNameWithType(type));
    icon->setScale(kIconScale);
    addChild(icon);

    Label* count = Label::create(std::to_string(amount), "font_number_black_24.fnt");
    // Measured after scaling: an icon 100 wide shrinks to 70, which puts the count at x = 42.
    count->setPositionX(icon->getBoundingBox().size.width * kCountOffset);
    addChild(count);
}
