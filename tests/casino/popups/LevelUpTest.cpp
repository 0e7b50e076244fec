/*
 * Opens the level-up popup for chosen levels and checks what it announces, how it closes and what
 * it reports. showLayerWithLevel takes the level, a flag that turns the popup into a plain tip,
 * and a callback for when the player continues. Tests that tap the popup or look at its pictures
 * wait 1.2 seconds first. Calls to the platform are recorded by name, and the tests read them back
 * with calls().
 */
#include "casino/popups/CLevelUpLayer.h"
#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;
using Unlock = CLevelUpLayer::Unlock;

namespace {

class LevelUp : public PlayTest {
protected:
    // The player stays at level 30 while popups open for levels from 2 to 39, so a popup must go
    // by its argument and not by the save.
    LevelUp() { startRules(R"({"level": "30"})"); }

    int m_calls = 0;
    const Callback m_count = [this] { ++m_calls; };
};

// Which pictures show follows from the tables: machines unlock at 1, 6, 10, 13 and so on, rooms at 3, 5, 9 ...,
// products of the bakery from 4, auto spin at 8, 18, 28 and 38, bets at 2, 5, 10, 16, 22, 35 and 50.
TEST_F(LevelUp, ShowsTheOneThingThatALevelUnlocks)
{
    struct Case {
        int level;
        Unlock unlock;
    };
    // Level 10 is in the tables of both machines and bets, and the machine wins. Level 4 brings
    // only a product, which counts as Machine too.
    for (const Case c : {Case{7, Unlock::Wharf},
                         {19, Unlock::Airport},
                         {8, Unlock::AutoSpin},
                         {38, Unlock::AutoSpin},
                         {2, Unlock::MaxBet},
                         {35, Unlock::MaxBet},
                         {39, Unlock::Nothing},
                         {3, Unlock::Room},
                         {10, Unlock::Machine},
                         {4, Unlock::Machine}}) {
        CLevelUpLayer* popup = CLevelUpLayer::showLayerWithLevel(c.level, false, nullptr);
        EXPECT_EQ(popup->getUnlock(), c.unlock) << c.level;
        // The raw pointer holds no reference to the popup, so everything is read from it before it
        // leaves the scene.
        popup->removeFromParent();
    }

    // The dairy opens at 10 with its first product; at 4 only a product of the bakery opens, which has no badge.
    for (int level : {10, 4}) {
        CLevelUpLayer* popup = CLevelUpLayer::showLayerWithLevel(level, false, nullptr);
        wait(1.2);
        shot(fmt::format("level_up_{}", level));
        int badges = 0;
        // A badge is known by its picture: the sprite's frame must be the very object that the
        // cache holds for that name. Level 10 shows one for the dairy and one for its product,
        // level 4 one for the product alone.
        for (Node* node : drive::shownNodes())
            if (auto* sprite = dynamic_cast<Sprite*>(node))
                badges += sprite->getFrame() == spriteFrames().getPicture("levelup_new_icon.png") ? 1 : 0;
        EXPECT_EQ(badges, level == 10 ? 2 : 1) << level;
        popup->removeFromParent();
        step();
    }
}

TEST_F(LevelUp, TheWharfComesWithAnArrowAndTheAirportWithout)
{
    for (auto [level, name, arrows] : {std::tuple{7, "wharf", 1}, {19, "airport", 0}}) {
        CLevelUpLayer* popup = CLevelUpLayer::showLayerWithLevel(level, false, m_count);
        wait(1.2);
        shot(fmt::format("level_up_{}", name));
        const SpriteFrame* arrow = spriteFrames().getPicture("levelup_arrow_icon.png");
        int shownArrows = 0;
        // Nodes of other kinds are shown as well, so the cast must succeed before a frame can be
        // compared.
        for (Node* node : drive::shownNodes())
            if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->getFrame() == arrow)
                ++shownArrows;
        EXPECT_EQ(shownArrows, arrows) << level;
        EXPECT_FALSE(shown("m_spriteMaxBit")) << level;
        popup->removeFromParent();
        step();
    }
}

TEST_F(LevelUp, TheNewMaximumBetIsThatOfThirtyLinesWithoutAMachine)
{
    CLevelUpLayer::showLayerWithLevel(35, false, m_count);
    // Bet 100 of the table: 10,000 chips a line.
    ASSERT_TRUE(play("wait 1.2 \n expect text m_labelMaxBet 300,000 \n expect gone m_spriteRoom"));
    shot("level_up_max_bet");
}

TEST_F(LevelUp, ContinuingClosesOnceAndTellsTheScreen)
{
    CLevelUpLayer::showLayerWithLevel(39, false, m_count);
    ASSERT_TRUE(play("wait 1.2 \n expect gone m_txtUnlockFeatures \n expect shown m_spriteReachedLevel"));
    shot("level_up_nothing");
    // The point is looked up once, so the second tap lands on the same spot whatever the first has
    // done to the button.
    const Vec2 button = drive::locate("onContinue").value();
    tapAt(button);
    tapAt(button);
    // The callback comes at the tap, before the popup has finished closing, and the end of the
    // closing must not call it again.
    EXPECT_EQ(m_calls, 1);
    ASSERT_TRUE(play("wait 0.5 \n expect gone CLevelUpLayer"));
    EXPECT_EQ(CLevelUpLayer::getInstance(), nullptr);
    EXPECT_EQ(m_calls, 1);
}

TEST_F(LevelUp, EveryFifthLevelReportsTheSpinsThatItTook)
{
    // The popups are removed at once, so the report does not depend on the player continuing.
    // Level 11 sends nothing, while level 10 reports both as a popup and as a tip, hence two equal
    // events.
    CLevelUpLayer::showLayerWithLevel(10, false, nullptr)->removeFromParent();
    CLevelUpLayer::showLayerWithLevel(11, false, nullptr)->removeFromParent();
    CLevelUpLayer::showLayerWithLevel(10, true, nullptr)->removeFromParent();
    const auto spins = fmt::format("{}", CGameData::data()->getTotalSpin());
    EXPECT_THAT(calls("appsflyerEvent"),
                testing::ElementsAre("totalSpinLevel10 " + spins, "totalSpinLevel10 " + spins));
}

TEST_F(LevelUp, TheTipHasNoShareButtonAndOnlyCloses)
{
    // With a null callback, this also checks that continuing works when there is nobody to tell.
    CLevelUpLayer::showLayerWithLevel(39, true, nullptr);
    ASSERT_TRUE(play("wait 1.2 \n expect gone onShare"));
    shot("level_tip");
    ASSERT_TRUE(play("tap onContinue \n wait 0.5 \n expect gone CLevelUpLayer"));
}

TEST_F(LevelUp, SharingAsksToConnectFirstAndThenPublishesTheStory)
{
    // The connection is answered by an empty function, so the first tap ends there and nothing is
    // published.
    answer(SNSGameHelper_isFacebookLogin, [] { return false; });
    answer(SNSGameHelper_connectFacebook, [] {});
    CLevelUpLayer::showLayerWithLevel(7, false, m_count);
    ASSERT_TRUE(play("wait 1.2 \n tap onShare"));
    EXPECT_EQ(calls("connectFacebook").size(), 1u);
    EXPECT_THAT(calls("facebookPublishCustomFeed"), testing::IsEmpty());

    // The login is asked for at each tap, so the popup that is already open now takes the other
    // path. The server is also set only now, which shows that the picture's address is put
    // together at the tap.
    answer(SNSGameHelper_isFacebookLogin, [] { return true; });
    setConfig("kFileServerURL", "https://files.example.com");
    ASSERT_TRUE(play("tap onShare"));
    const auto stories = calls("facebookPublishCustomFeed");
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_THAT(stories[0],
                testing::HasSubstr(R"("picture":"https://files.example.com/item_files/general/LevelUp_feed.png")"));
    EXPECT_THAT(stories[0], testing::HasSubstr(R"("name":"Level Completed")"));
    // Sharing neither closes the popup nor counts as continuing.
    EXPECT_EQ(m_calls, 0);
    EXPECT_TRUE(shown("CLevelUpLayer"));
}

} // namespace
