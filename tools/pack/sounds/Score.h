#pragma once

#include "tools/pack/source/Element.h"

namespace pack {

/// The notes of a `<sound>`, with their times in seconds.
struct Score {
    struct Note {
        double start;
        double length;
        int key;
        int velocity;
        /// By how many semitones it slides while it lasts.
        int glide = 0;
    };

    struct Voice {
        /// None for the drums.
        std::optional<int> instrument;
        /// From -1, left, to 1.
        double pan = 0;
        Location where;
        std::vector<Note> notes;
    };

    static constexpr int kWidestGlide = 24;

    static Score read(const Element& sound);

    std::vector<Voice> voices;
    /// To the end of the longest voice, rests included.
    double length = 0;
    double reverb = 0;
};

} // namespace pack
