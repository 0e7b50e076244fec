#include "engine/scene/Director.h"
#include "tests/support/game/PlayTest.h"
#include "ui/popups/TouchBlockLayer.h"

using namespace testing;

namespace {

class FreePlayer : public PlayTest {};

TEST_F(FreePlayer, StopsWhenNoOrderCanEverBeFilled)
{
    // Bacon comes from a machine of level 20; nothing at level 2 replaces the set before it is delivered.
    startGameWithoutTutorial(R"({"level": "2", "orderTaskData": {"orderCount": "1", "rewardCoins": "100",
        "orderData": [{"orderIndex": "1", "state": "0", "Product1": "6", "ProductNum1": "5", "RewardCoins": "50"}]}})");
    const AssertionResult played = play("player 5 10");
    ASSERT_FALSE(played);
    EXPECT_THAT(played.message(), HasSubstr("day 3: no order can be filled or reached; they ask for Bacon"));
}

TEST_F(FreePlayer, StopsOnAScreenThatCannotBeLeft)
{
    startGameWithoutTutorial();
    ASSERT_TRUE(play("wait 3"));
    // A modal layer without a button of its own, which no tap takes away.
    engine::director().getRunningScene()->addChild(TouchBlockLayer::create());
    const AssertionResult played = play("player 1 20");
    ASSERT_FALSE(played);
    EXPECT_THAT(played.message(), HasSubstr("day 1: a screen that cannot be left: TouchBlockLayer"));
}

} // namespace
