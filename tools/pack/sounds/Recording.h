#pragma once

#include <string>
#include <vector>

namespace pack {

/// Stereo samples, left and right in turn, with full scale at 1.
struct Recording {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    static size_t samplesIn(double seconds);

    float peak() const;

    /// Drops the silence at both ends, and whatever comes after `longest` seconds, and fades the end out.
    void trim(double longest);
    /// Cuts it at that length and lays what rang on over the start, where it is heard when the loop comes round.
    void wrap(double seconds);
    /// Brings its loudest moment to that many decibels below full scale, or as near as it gets without clipping.
    void level(double decibels);

    /// An MP3 file that tells its exact length, so that it loops without a gap.
    std::string encode() const;

    std::vector<float> samples;
};

} // namespace pack
