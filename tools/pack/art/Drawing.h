#pragma once

#include "tools/pack/art/Svg.h"
#include "tools/pack/source/Element.h"

namespace pack {

class Job;

/// The widest and highest texture that every device takes.
constexpr int kLargestTexture = 4096;

/// A `<picture>` as plain SVG, at that many pixels per point: its icons, texts, inserted pictures, gradient
/// shorthands and effects are all worked out.
Svg drawPicture(const Element& picture, double density, Job& job);

} // namespace pack
