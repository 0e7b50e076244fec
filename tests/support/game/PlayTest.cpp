#include "tests/support/game/PlayTest.h"

#include "core/CGameConfig.h"

#include <iostream>

void PlayTest::TearDown() { EXPECT_EQ(drive::Driver::checkContent(), std::nullopt); }

void PlayTest::startGameWithoutTutorial(std::string_view changes)
{
    CGameConfig::setIsCloseGameGuide(true);
    startGame(changes);
}

testing::AssertionResult PlayTest::play(std::string_view script)
{
    const drive::Problem problem = drive::Driver(session(), std::cout).run(script);
    return problem ? testing::AssertionFailure() << *problem : testing::AssertionSuccess();
}

void PlayTest::shot(std::string_view name)
{
    if (const char* folder = std::getenv("PLOWREEL_SHOTS")) {
        EXPECT_TRUE(play(fmt::format("shot \"{}/{}.png\"", folder, name)));
    }
}
