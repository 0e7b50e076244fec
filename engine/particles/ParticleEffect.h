#pragma once

#include "engine/base/Color.h"
#include "engine/render/SpriteFrame.h"

#include <optional>
#include <vector>

namespace engine {

/// One kind of particle and how it is thrown. Lengths are in points, times in seconds, angles in degrees.
struct ParticleEmitter {
    /// Each particle draws its own value from a range.
    struct Range {
        float low = 0;
        float high = 0;

        float at(float share) const { return low + (high - low) * share; }
    };

    /// Each particle takes one of the pictures and one of the colours; neither list is empty.
    std::vector<Ref<SpriteFrame>> pictures;
    std::vector<Color> colors;
    std::optional<Color> endColor;
    bool additive = false;

    int burst = 0;  ///< How many are born at the start.
    float rate = 0; ///< How many are born each second.
    Range life;

    Range x, y;
    Range angle;  ///< Of the throw, anticlockwise from the right.
    Range radius; ///< A head start in the direction of the throw.
    Range speed;
    float drag = 0; ///< The share of its speed that the throw loses each second.
    Vec2 gravity;
    Range sway; ///< How far it swings from side to side.

    Range size;   ///< Of the picture's longer side.
    Range growth; ///< The size at death, as a multiple of that at birth.
    Range rotation;
    Range spin;
    Range tumble;         ///< Turns a second about its own upright axis, as a tossed coin makes them.
    bool aligned = false; ///< The picture's right side points along the throw.

    Range opacity;
    float fadeIn = 0; ///< Both as shares of the life.
    float fadeOut = 0;
};

/// What a particle file holds.
struct ParticleEffect {
    /// Nothing, and a report, when the file or one of its pictures is absent or unsound.
    static std::optional<ParticleEffect> read(std::string_view file);

    float duration = 0; ///< Of the emission; below zero it never ends.
    std::vector<ParticleEmitter> emitters;
};

} // namespace engine
