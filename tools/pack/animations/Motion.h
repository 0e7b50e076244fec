#pragma once

#include "tools/pack/source/Element.h"

#include <functional>

namespace pack {

/// How one part of an animation looks at one moment. Lengths are in points, angles in clockwise degrees.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skew = 0;
    double opacity = 1;
    Colour tint{255, 255, 255};
    bool visible = true;
    std::string picture;
};

/// Changes a pose for a moment, given in seconds. Motions add up: each works on what those before it left.
using Motion = std::function<void(Pose& pose, double time)>;

bool isMotion(const Element& element);

/// The motion that the element describes, within an animation of that length.
Motion readMotion(const Element& element, double seconds);

/// An attribute of one number or two; one stands for both.
std::pair<double, double> readPair(const Element& element, std::string_view attribute, double x, double y);

} // namespace pack
