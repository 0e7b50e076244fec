#pragma once

#include "tests/support/game/GameTest.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Targets.h"

/// A game test that also plays lines of a driver script, and fails if a resource was missing or a binding failed:
///
///     TEST_F(Paytable, Closes)
///     {
///         startGameWithoutTutorial();
///         CPaytableLayer::popLayer(1);
///         ASSERT_TRUE(play("wait 1 \n tap onClose \n await gone CPaytableLayer"));
///     }
class PlayTest : public GameTest {
protected:
    void TearDown() override;

    void startGameWithoutTutorial(std::string_view changes = {});

    [[nodiscard]] testing::AssertionResult play(std::string_view script);

    /// Opens slot machine `fid` through the loading screen, as the lobby does, until the machine's screen, of class
    /// `screenClass`, shows; then answers what pops up over it.
    void openMachine(int fid, std::string_view screenClass = "CGameLayer");

    /// Answers the host's notices, such as the lobby's, and closes a level-up, which waits for the player.
    void dismissPopups();

    /// Writes the frame as NAME.png into the folder that PLOWREEL_SHOTS names, if that is set.
    void shot(std::string_view name);

    /// The front-most node that the player can see under that name; null when there is none of that type.
    template <class T = engine::Node>
    static T* shown(std::string_view target)
    {
        return dynamic_cast<T*>(drive::findShown(target));
    }
};
