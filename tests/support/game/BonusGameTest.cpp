/*
 * Plays whichever bonus game is open by tapping through it as frames run, until its result popup
 * shows. playToTheEnd picks the routine by the screen that is shown. For moles and hens the score
 * is added up tap by tap and compared with the game's own total; for watering the game's total is
 * taken as it stands.
 */
#include "tests/support/game/BonusGameTest.h"

#include "BeatMoleGame/CBeatMoleGameLayer.h"
#include "WateringGame/CWateringGameLayer.h"
#include "casino/guesswhereis/CGuessWhereIs.h"
#include "casino/smallgame/CSmallGameResultLayer.h"
#include "tests/support/engine/Stage.h"

#include <fmt/format.h>

namespace {
bool resultShown() { return drive::findShown("CSmallGameResultLayer") != nullptr; }

/// The first hole whose mole can be hit, or -1.
int moleUp(const CBeatMoleGameLayer& game)
{
    for (int hole = 0; hole < CBeatMoleLogic::kHoleCount; ++hole)
        if (const CMoleInfo* mole = game.getLogic().getMole(hole); mole && mole->judgeCanClick())
            return hole;
    return -1;
}
} // namespace

bool BonusGameTest::bonusGameShown()
{
    return shown("CWateringGameLayer") || shown("CGuessWhereIs") || shown("CBeatMoleGameLayer");
}

int BonusGameTest::playToTheEnd()
{
    if (shown("CWateringGameLayer"))
        return water();
    if (shown("CGuessWhereIs"))
        return guessHens();
    if (shown("CBeatMoleGameLayer"))
        return whackMoles();
    return -1;
}

int BonusGameTest::water()
{
    auto* game = shown<CWateringGameLayer>("CWateringGameLayer");
    // Tapped only when shown, since the script is expected to succeed.
    if (shown("m_spriteTap"))
        EXPECT_TRUE(play("tap m_spriteTap \n wait 1"));
    // The buttons are numbered from 01, and the game may be over before the last plot is reached.
    for (int plot = 1; plot <= CWateringLogic::kPlotCount && !game->getLogic().IsGameOver(); ++plot)
        EXPECT_TRUE(play(fmt::format("tap m_btnLand{:02} \n wait 1.2", plot)));
    EXPECT_TRUE(until(resultShown));
    return game->getLogic().getTotalScore();
}

int BonusGameTest::whackMoles()
{
    auto* game = shown<CBeatMoleGameLayer>("CBeatMoleGameLayer");
    EXPECT_TRUE(play("tap m_spriteTap \n wait 0.6"));
    int expected = 0;
    // Waits for a mole or the result, whichever comes first; the loop also ends when a minute
    // brings neither.
    while (until([&] { return resultShown() || moleUp(*game) >= 0; }) && !resultShown()) {
        const int hole = moleUp(*game);
        // Read before the tap, which may change the mole.
        expected += game->getLogic().getMole(hole)->getScore();
        tapAt(game->getHoleWorldPosition(hole));
        step();
    }
    EXPECT_EQ(game->getLogic().getTotalScore(), expected);
    return expected;
}

int BonusGameTest::guessHens()
{
    CGuessWhereIs* game = CGuessWhereIs::getInstance();
    EXPECT_TRUE(play("wait 0.5 \n tap m_tapToContinue"));
    int expected = 0;
    while (until([&] { return resultShown() || game->getState() == CGuessWhereIs::kStatePicking; }) && !resultShown()) {
        CGuessWhereIsCell* hen = game->getCells().at(1);
        tapAt(hen->convertToWorldSpace({0, 60}));
        // The value is dealt again at the pick: it is known only now.
        if (hen->isHaveReward())
            expected += hen->getValue();
        // Lets a frame pass after the pick before the state is looked at again.
        step();
    }
    EXPECT_EQ(game->getTotalScore(), expected);
    return expected;
}
