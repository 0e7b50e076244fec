#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers: the 48-bit generator of POSIX's `lrand48`, with state of its own.
class Random {
public:
    explicit Random(int64_t seed = 0) { restart(seed); }

    /// For draws that decide something: reel stops, orders, prizes.
    static Random& rules();

    /// For draws that only change the picture, so that more sparks never change a win.
    static Random& effects();

    /// Makes the run repeatable: both streams start from `seed`, and `reseed` is ignored from now on.
    static void fixSeed(int64_t seed);

    void reseed(int64_t seed);

    /// From 0 to 2^31 - 1.
    int next();

    /// Both ends included; `low` when the range is empty.
    int between(int low, int high);
    float uniform(float low, float high);

private:
    void restart(int64_t seed);

    uint64_t m_state = 0;
};

} // namespace engine
