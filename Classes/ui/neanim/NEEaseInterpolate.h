#pragma once

#include "ui/neanim/NEFrame.h"

namespace neanim {

/// The curves between two keyframes: from the share of the time, `u`, to the share of the way.
struct NEEaseInterpolate {
    static float getValue(NEEaseType type, NEEaseClass curve, float u);

    // The names are the file format's: it is `getSlowFast` that starts fast.
    static float getSlowFast(NEEaseClass curve, float u);
    static float getFastSlow(NEEaseClass curve, float u);
};

} // namespace neanim
