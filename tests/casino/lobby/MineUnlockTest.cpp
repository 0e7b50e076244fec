#include "casino/lobby/CMineUnlockLayer.h"
#include "core/CGameData.h"
#include "core/bridge/Natives.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

class MineUnlock : public PlayTest {
protected:
    /// Opens the popup over the lobby, counting the times that it starts the construction.
    CMineUnlockLayer* open()
    {
        CMineUnlockLayer* popup = CMineUnlockLayer::create();
        popup->setUnlockFunc([this] { ++m_unlocks; });
        popup->show(nullptr);
        EXPECT_TRUE(play("wait 0.5"));
        return popup;
    }

    static std::string text(std::string_view member) { return shown<Label>(member)->getText(); }

    /// A store purchase as the host reports it: the pack, then the amount that it adds to the total, in cents.
    static void buy(int cents)
    {
        natives::purchaseSucceedNative(std::string_view("chips_pack"));
        natives::syncGameTotalIapWithAddedNative(cents);
    }

    int m_unlocks = 0;
};

TEST_F(MineUnlock, PurchasesWithinTheWeekOpenTheMachineOnce)
{
    startGameWithoutTutorial();
    CMineUnlockLayer* popup = open();
    shot("mine_unlock");
    EXPECT_EQ(text("_labelSpent"), "Spent: $0.00");
    EXPECT_EQ(text("_labelTimeDesc"), "Progress resets in 7 days");
    EXPECT_FALSE(popup->isUnlockable());

    // One cent short: the button leads to the shop instead.
    buy(9999);
    buy(4900);
    ASSERT_TRUE(play("tap onClose \n await gone CMineUnlockLayer"));
    open();
    EXPECT_EQ(text("_labelSpent"), "Spent: $148.99");
    ASSERT_TRUE(play("tap onUnlock \n await gone CMineUnlockLayer"));
    EXPECT_EQ(m_unlocks, 0);

    buy(100);
    popup = open();
    EXPECT_TRUE(popup->isUnlockable());
    EXPECT_EQ(text("_labelSpent"), "Spent: $149");
    EXPECT_EQ(text("_labelTimeDesc"), "This machine is now available.");
    EXPECT_TRUE(shown("_spriteProgressAnim"));
    EXPECT_FALSE(shown("_spriteClock"));

    // Two taps in one frame start the construction once.
    const Vec2 button = drive::locate("onUnlock").value();
    tapAt(button);
    tapAt(button);
    ASSERT_TRUE(play("await gone CMineUnlockLayer"));
    EXPECT_EQ(m_unlocks, 1);
}

TEST_F(MineUnlock, TheTimeLineCountsDownAndAWeekThatEndsShortStartsAnew)
{
    startGameWithoutTutorial();
    buy(5000);
    open();
    EXPECT_EQ(text("_labelSpent"), "Spent: $50.00");

    jump(5 * 86400 + 10);
    ASSERT_TRUE(play("wait 1.1"));
    EXPECT_EQ(text("_labelTimeDesc"), "Progress resets in 1 day");
    jump(86400 + 3600);
    ASSERT_TRUE(play("wait 1.1"));
    EXPECT_EQ(text("_labelTimeDesc").substr(0, 22), "Progress resets in 22:");

    // The week runs out below the amount: a new one starts on that tick, from what has been spent by then.
    jump(23 * 3600);
    ASSERT_TRUE(play("wait 1.1"));
    EXPECT_EQ(text("_labelSpent"), "Spent: $0.00");
    EXPECT_THAT(text("_labelTimeDesc"), testing::MatchesRegex("Progress resets in [67] days"));
}

} // namespace
