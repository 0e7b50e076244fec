/*
 * Maps the share of time between two keys to the share of the change, by easing type and then by
 * curve; steps, triggers and unknown numbers give 0, which stays at the start.
 */
#include "ui/neanim/NEEaseInterpolate.h"

#include <cmath>
#include <numbers>

namespace neanim {

namespace {
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
}

float NEEaseInterpolate::getValue(NEEaseType type, NEEaseClass curve, float u)
{
    switch (type) {
    case kLinear: return u;
    case kSlowFast: return getSlowFast(curve, u);
    case kFastSlow: return getFastSlow(curve, u);
    default: return 0;
    }
}

float NEEaseInterpolate::getSlowFast(NEEaseClass curve, float u)
{
    switch (curve) {
    case kSine: return std::sin(u * kQuarterTurn);
    case kQuadratic:
    case kCubic:
    case kQuartic:
    // The enum's number is the exponent: `kQuadratic` is 2, so a `u` of 0.25 gives 0.5, and 0.0625
    // in `getFastSlow`.
    case kQuintic: return std::pow(u, 1 / static_cast<float>(curve));
    // The formula only reaches about 0.999 at the end, hence the exact 1.
    case kExponential: return u == 1 ? 1 : 1 - std::exp2(-10 * u);
    case kCircular: return std::sqrt(1 - (u - 1) * (u - 1));
    default: return 0;
    }
}

float NEEaseInterpolate::getFastSlow(NEEaseClass curve, float u)
{
    switch (curve) {
    case kSine: return 1 - std::cos(u * kQuarterTurn);
    case kQuadratic:
    case kCubic:
    case kQuartic:
    case kQuintic: return std::pow(u, static_cast<float>(curve));
    case kExponential: return u == 0 ? 0 : std::exp2(10 * (u - 1)) - 0.001f;
    case kCircular: return 1 - std::sqrt(1 - u * u);
    default: return 0;
    }
}

} // namespace neanim
