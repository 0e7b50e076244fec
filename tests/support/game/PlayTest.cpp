/*
 * Runs lines of driver script against the game's session and turns the driver's optional problem
 * into a test result. The helpers that open a machine, clear popups and take pictures build on
 * that. When a test ends, the driver's content check must have nothing to report.
 */
#include "tests/support/game/PlayTest.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "tests/support/engine/Stage.h"

#include <iostream>

void PlayTest::TearDown() { EXPECT_EQ(drive::Driver::checkContent(), std::nullopt); }

void PlayTest::startGameWithoutTutorial(std::string_view changes)
{
    // Set before the launch, since startGame already runs the game up to its first screen.
    CGameConfig::setIsCloseGameGuide(true);
    startGame(changes);
}

testing::AssertionResult PlayTest::play(std::string_view script)
{
    const drive::Problem problem = drive::Driver(session(), std::cout).run(script);
    return problem ? testing::AssertionFailure() << *problem : testing::AssertionSuccess();
}

void PlayTest::openMachine(int fid, std::string_view screenClass)
{
    CGameData::data()->setSlotMachineWithFID(fid);
    CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
    EXPECT_TRUE(play(fmt::format("await shown {} \n await gone CLoadingLayer", screenClass)));
    dismissPopups();
}

void PlayTest::dismissPopups()
{
    // Asks again after each answer, as another notice can stand behind the one just closed.
    while (session().alert())
        session().answerAlert(1);
    if (shown("onContinue"))
        tapAt(drive::locate("onContinue").value());
}

void PlayTest::shot(std::string_view name)
{
    if (const char* folder = std::getenv("PLOWREEL_SHOTS")) {
        EXPECT_TRUE(play(fmt::format("shot \"{}/{}.png\"", folder, name)));
    }
}
