/*
 * Checks the timing of the popups that announce wins and free spins. The win and free-spin popups
 * share a pattern: taps are ignored while they open, a later tap closes them, and otherwise they
 * close by themselves, with one callback either way. The waits add up from the moment of opening,
 * and many fall just before and just after a limit. m_calls adds up the callbacks of a test, so
 * later popups go on from the earlier count.
 */
#include "casino/popups/CFreeSpinLayer.h"
#include "casino/popups/CLevelUpLayer.h"
#include "casino/popups/CPaytableLayer.h"
#include "casino/popups/CSpecialWinLayer.h"
#include "casino/popups/CWinLayer.h"
#include "core/CGameConfig.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

class WinPopups : public PlayTest {
protected:
    WinPopups() { startRules(); }

    /// Two fingers in one frame, as an impatient player taps.
    static void tapTwice()
    {
        tapAt({200, 200});
        tapAt({200, 200});
    }

    template <class Popup>
    static bool isOpen()
    {
        // Only direct children of the running scene are searched; a popup nested deeper would not
        // be found.
        for (Node* child : director().getRunningScene()->getChildren())
            if (dynamic_cast<Popup*>(child) && child->getParent())
                return true;
        return false;
    }

    int m_calls = 0;
    const Callback m_count = [this] { ++m_calls; };
};

TEST_F(WinPopups, ABigWinIgnoresTapsWhileItOpensAndThenClosesAtOnce)
{
    CWinLayer::showWinLayerWithType(CWinLayer::kTypeMega, 1234567, m_count);
    wait(1.9);
    tapTwice();
    EXPECT_TRUE(isOpen<CWinLayer>());
    EXPECT_EQ(m_calls, 0);
    wait(2.3);
    EXPECT_TRUE(play("expect text m_labelBonusNum 1,234,567"));
    shot("big_win_mega");

    tapTwice();
    EXPECT_EQ(m_calls, 1);
    // This reaches 7.2 seconds from the opening, past the 6 after which the amount popups of the
    // next test close by themselves, so a timer left running would show as a second call.
    wait(3);
    EXPECT_FALSE(isOpen<CWinLayer>());
    EXPECT_EQ(m_calls, 1);
}

TEST_F(WinPopups, EachClassClosesByItselfAfterItsTime)
{
    struct Case {
        int type;
        double closesAfter;
        bool amountShown;
    };
    // A type without animations still closes as the others do.
    for (const Case c :
         {Case{CWinLayer::kTypeBig, 6, true}, Case{CWinLayer::kTypeHuge, 6, true}, Case{CWinLayer::kTypeBonus, 6, true},
          Case{0, 6, true}, Case{CWinLayer::kTypeFiveOfAKind, 3, false}}) {
        m_calls = 0;
        // The Ref keeps the popup alive after it has left the scene, so getParent can still be
        // asked.
        const Ref<CWinLayer> popup = CWinLayer::showWinLayerWithType(c.type, 5000, m_count);
        wait(1);
        EXPECT_EQ(shown("m_labelBonusNum") != nullptr, c.amountShown) << c.type;
        if (c.type == CWinLayer::kTypeFiveOfAKind)
            shot("big_win_five");
        // For a limit of 6 the checks fall at 5.9 and 6.1 seconds: 1, then 4.9 more, then 0.2
        // more.
        wait(c.closesAfter - 1.1);
        EXPECT_EQ(m_calls, 0) << c.type;
        EXPECT_TRUE(popup->getParent()) << c.type;
        wait(0.2);
        EXPECT_EQ(m_calls, 1) << c.type;
        EXPECT_FALSE(popup->getParent()) << c.type;
    }
}

TEST_F(WinPopups, AHugeAmountShrinksToTheWidthLimit)
{
    // The amount is close to the largest int64_t, about 9.22e18, so no amount can have more
    // digits.
    CWinLayer::showWinLayerWithType(CWinLayer::kTypeHuge, 9'000'000'000'000'000'000, m_count);
    wait(4.5);
    auto* label = shown<Label>("m_labelBonusNum");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getText(), "9,000,000,000,000,000,000");
    // The label shrinks by its scale, so the width counts only together with it; the half unit
    // allows for rounding.
    EXPECT_LE(label->getContentSize().width * label->getScale(), CGameConfig::autoLength(960) + 0.5f);
    shot("big_win_huge");
}

TEST_F(WinPopups, FreeSpinsStartOnceWhetherTappedOrNot)
{
    CFreeSpinLayer::showLayerWithNum(10, m_count);
    wait(0.5);
    tapTwice();
    EXPECT_EQ(m_calls, 0);
    wait(1);
    shot("free_spins");
    tapTwice();
    EXPECT_EQ(m_calls, 1);
    // This ends 4.5 seconds after the opening, past the 3 after which an untouched popup closes,
    // as the second half of the test shows.
    wait(3);
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(isOpen<CFreeSpinLayer>());

    CFreeSpinLayer::showLayerWithNum(0, m_count);
    wait(2.9);
    EXPECT_EQ(m_calls, 1);
    wait(0.2);
    EXPECT_EQ(m_calls, 2);
    EXPECT_FALSE(isOpen<CFreeSpinLayer>());
}

TEST_F(WinPopups, TheEndOfFreeSpinsCountsUpTheirTotalEvenWhenNothingWasWon)
{
    CFreeSpinOverLayer::showLayerWithNum(0, m_count);
    wait(1.5);
    tapTwice();
    EXPECT_TRUE(play("expect text m_labelBonusTip 0"));
    EXPECT_EQ(m_calls, 0);
    // The taps at 1.5 seconds were ignored, so the popup keeps to its own time: still open at 5.9
    // seconds, done by 6.1.
    wait(4.4);
    EXPECT_EQ(m_calls, 0);
    wait(0.2);
    EXPECT_EQ(m_calls, 1);

    CFreeSpinOverLayer::showLayerWithNum(2'500'000, m_count);
    wait(4.2);
    EXPECT_TRUE(play("expect text m_labelBonusTip 2,500,000"));
    shot("free_spins_over");
    tapTwice();
    EXPECT_EQ(m_calls, 2);
    // Again past the 6 seconds, so closing by a tap must also have ended the popup's own
    // countdown.
    wait(3);
    EXPECT_EQ(m_calls, 2);
}

TEST_F(WinPopups, AWonItemPopsForOneSecondAndCannotBeCutShort)
{
    Node* parent = director().getRunningScene();
    const Ref<CSpecialWinLayer> tool = CSpecialWinLayer::showWithFID(parent, 1002, m_count);
    EXPECT_EQ(tool->getProductFID(), 1002);
    wait(0.6);
    shot("special_win_tool");
    // Taps at 0.6 seconds change nothing: the callback has not come at 1.1 seconds and has come
    // once by 1.3.
    tapTwice();
    wait(0.5);
    EXPECT_EQ(m_calls, 0);
    wait(0.2);
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(tool->getParent());

    const Ref<CSpecialWinLayer2> gems = CSpecialWinLayer2::showWithImgName(parent, "icon_gems.png", nullptr);
    // The count is set after the popup has opened, and the label must follow.
    gems->setCount(600);
    EXPECT_EQ(gems->getCountLabel()->getText(), "600");
    wait(0.6);
    shot("special_win_gems");
    wait(0.7);
    EXPECT_FALSE(gems->getParent());
}

TEST_F(WinPopups, ASaveArrivingUnderThePopupsHarmsNone)
{
    // Four popups lie on one another, and all but the paytable report to m_count.
    CPaytableLayer::showLayerWithFilePrefix("pt_2", 5);
    CLevelUpLayer::showLayerWithLevel(8, false, m_count);
    CWinLayer::showWinLayerWithType(CWinLayer::kTypeBig, 700, m_count);
    CFreeSpinOverLayer::showLayerWithNum(900, m_count);
    wait(1);
    // The save brings level 2 while a popup for level 8 is open.
    changeSave(R"({"coins": "5", "level": "2"})");
    wait(7);
    // After 8 seconds the win and the free-spin total have closed by themselves. The level-up
    // waits for the player, and the tap on it makes the third call.
    EXPECT_EQ(m_calls, 2);
    ASSERT_TRUE(
        play("tap onContinue \n wait 0.5 \n tap onRight \n tap onBack \n wait 0.5 \n expect gone CPaytableLayer"));
    EXPECT_EQ(m_calls, 3);
}

} // namespace
