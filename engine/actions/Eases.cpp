/*
 * Builds easing wrappers, each pairing an inner action with a curve from elapsed fraction to
 * progress. The base curves run from 0 at 0 to 1 at 1, and the combinators rely on that: mirrored
 * swaps the slow end of a curve, twoSided plays it forwards and then backwards at half size. Every
 * wrapper goes through ease, which turns a null action into a null result.
 */
#include "engine/actions/Actions.h"

namespace engine::action {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

/// Makes a back ease overshoot by a tenth of the way.
constexpr float kOvershoot = 1.70158f;
// twoSided halves its curve and so halves the dip. This larger value doubles the dip first, from
// 0.1 to about 0.2, so that a tenth is left after halving.
constexpr float kTwoSidedOvershoot = kOvershoot * 1.525f;

// Each family is written as its "in" curve; the other two follow from that.

Curve mirrored(Curve in)
{
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

Curve twoSided(Curve in)
{
    // Both halves meet at 0.5, since in(1) is 1.
    return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float exponent)
{
    // A curve such as back can hand on a negative t, and a negative base with a fractional
    // exponent would give NaN.
    return [exponent](float t) { return std::pow(std::max(t, 0.0f), exponent); };
}

float sine(float t) { return 1 - std::cos(t * kPi / 2); }

// The formula alone gives 2^-10 at 0, a small jump at the start.
float exponential(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }

Curve back(float overshoot)
{
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

Curve elastic(float period)
{
    return [period](float t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

/// A fall and three rebounds, each a quarter as high as the one before.
float bounceOut(float t)
{
    constexpr float kSpan = 2.75f;
    const float time = t * kSpan;
    const auto arc = [time](float peakTime, float height) {
        return 1 - height + (time - peakTime) * (time - peakTime);
    };
    // Neighbouring arcs all meet at 1, the floor. At time 1 the second gives 1 - 1/4 + 0.5 * 0.5 =
    // 1.
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 1.0f / 4);
    return time < 2.5f ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}
} // namespace

Action* ease(Action* inner, Curve curve) { return inner ? create<EaseAction>(inner, std::move(curve)) : nullptr; }

Action* easeIn(Action* inner, float rate) { return ease(inner, power(rate)); }
// The inverse of easeIn, not its mirror image: at rate 2, a t of 0.25 gives 0.5, where mirrored
// would give 0.4375.
Action* easeOut(Action* inner, float rate) { return ease(inner, power(1 / rate)); }
Action* easeInOut(Action* inner, float rate) { return ease(inner, twoSided(power(rate))); }

Action* easeSineIn(Action* inner) { return ease(inner, sine); }
Action* easeSineOut(Action* inner) { return ease(inner, mirrored(sine)); }
Action* easeSineInOut(Action* inner) { return ease(inner, twoSided(sine)); }

Action* easeExponentialIn(Action* inner) { return ease(inner, exponential); }
Action* easeExponentialOut(Action* inner) { return ease(inner, mirrored(exponential)); }
Action* easeExponentialInOut(Action* inner) { return ease(inner, twoSided(exponential)); }

Action* easeBackIn(Action* inner) { return ease(inner, back(kOvershoot)); }
Action* easeBackOut(Action* inner) { return ease(inner, mirrored(back(kOvershoot))); }
Action* easeBackInOut(Action* inner) { return ease(inner, twoSided(back(kTwoSidedOvershoot))); }

Action* easeBounceIn(Action* inner) { return ease(inner, mirrored(bounceOut)); }
Action* easeBounceOut(Action* inner) { return ease(inner, bounceOut); }

Action* easeElasticIn(Action* inner, float period) { return ease(inner, elastic(period)); }
Action* easeElasticOut(Action* inner, float period) { return ease(inner, mirrored(elastic(period))); }
Action* easeElasticInOut(Action* inner, float period) { return ease(inner, twoSided(elastic(period))); }

} // namespace engine::action
