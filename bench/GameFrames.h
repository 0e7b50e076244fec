#pragma once

#include "bench/GlWindow.h"
#include "desktop/Session.h"

#include <benchmark/benchmark.h>

#include <functional>

/// Frames of the game's window, each timed whole and then its drawing alone, by playing its GL calls again without
/// their uploads. What is left, the frame less its drawing, is what the game did in it: updates, the host's work, the
/// draw list, decoding and uploading pictures. The budget: no frame over 16 ms of that.
struct GameFrames {
    static constexpr double kBudgetMs = 16;

    std::vector<double> game;    ///< The whole frame less its drawing.
    std::vector<double> drawing; ///< The driver's.
    /// The part before the draw list: the event, the director's step and the host's end of frame. No subtraction
    /// blurs it, and what the game does besides listing and uploading pictures is all in it.
    std::vector<double> update;
    std::vector<double> updateThread; ///< The same in the processor time of the game's thread.

    /// One frame. `event` comes first in it, as the host's events and the player's taps do. Answers the frame less its
    /// drawing.
    double run(desktop::Session& session, GlWindow& window, const std::function<void()>& event = {});

    /// The counters, and an error when a frame is over budget; `more` follows the error's text.
    void report(benchmark::State& state, std::string_view more = {}) const;
};
