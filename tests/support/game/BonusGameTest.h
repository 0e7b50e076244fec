#pragma once

#include "tests/support/game/PlayTest.h"

/// A game test that can play a bonus game through to its result, as a player who taps whatever there is to tap:
/// every plot, every mole that is up, the middle hen.
class BonusGameTest : public PlayTest {
protected:
    /// Runs frames until the condition holds, for at most a minute of the game's time.
    template <class Condition>
    bool until(Condition condition)
    {
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            if (condition())
                return true;
            step();
        }
        return condition();
    }

    /// Whether a bonus game's screen is shown.
    static bool bonusGameShown();

    /// Plays the open bonus game up to its result popup and answers the score that the game reached; -1 when none is
    /// open.
    int playToTheEnd();

    int water();
    int whackMoles();
    int guessHens();

private:
    static constexpr int kFramesPerMinute = 3600;
};
