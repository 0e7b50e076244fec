/*
 * Opens dialogs over the started rules, taps their buttons and counts in m_calls how often they
 * call back. The tests look at the moment of the callback, the texts on show and whether the
 * dialog is gone afterwards. Double taps check that one answer is not delivered twice.
 */
#include "core/CGameData.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/dialogs/CDialogAlertLayer.h"
#include "ui/dialogs/CDialogFreeLayer.h"
#include "ui/dialogs/CDialogIntroductionLayer.h"
#include "ui/dialogs/CDialogLayer.h"
#include "ui/dialogs/CGameAlert.h"
#include "ui/dialogs/CResDialogLayer.h"

using namespace engine;

namespace {

class Dialogs : public PlayTest {
protected:
    Dialogs() { startRules(); }

    void tapTwiceInOneFrame(std::string_view target)
    {
        // Looked up once for both taps, since the first may take the button away and a second
        // lookup would have no value.
        const Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }

    int m_calls = 0;
    // Captures the fixture, so it must not be called after the test has ended.
    const Callback m_count = [this] { ++m_calls; };
};

TEST_F(Dialogs, AShortageIsConfirmedOnceAndNeverByClosing)
{
    // The list holds what the player lacks, and the pair after it is the price: 1234 is shown as
    // 1,234 beside a cost of 9.
    CResDialogLayer::showDialog({{1, 1234}, {2001, 2}, {2002, 3}, {kResTypeFarmCoins, 4}}, {kResTypeGems, 9}, m_count);
    ASSERT_TRUE(play("wait 1 \n expect text m_labelResNum 1,234 \n expect text m_labelCostNum 9 \n expect gone onOk"));
    shot("shortage");
    ASSERT_TRUE(play("tap onClose \n expect gone CResDialogLayer"));
    EXPECT_EQ(m_calls, 0);

    CResDialogLayer::showDialog({{1, 5}, {}, {2001, 2}}, {kResTypeGems, 9}, m_count);
    wait(1);
    // The front-most frame must hold the 5 and no other text, although the list has an empty entry
    // in it.
    EXPECT_THAT(drive::textsOf(*shown("m_spriteFrame")), testing::ElementsAre("5"));
    tapTwiceInOneFrame("onUseGems");
    EXPECT_EQ(m_calls, 1);
}

TEST_F(Dialogs, ANoticeNamesWhatItUnlocksAndShowsNoPrice)
{
    // The empty price turns the dialog into a notice, with onOk in place of onUseGems, and the
    // name goes into its text.
    CResDialogLayer::showDialog({kResTypeFarmCoins, 20000}, {}, m_count, false, "Bakery");
    ASSERT_TRUE(play("wait 1 \n expect text m_labelDes Unlock Bakery with coins. \n expect gone onUseGems"));
    shot("unlock_notice");
    tapTwiceInOneFrame("onOk");
    EXPECT_EQ(m_calls, 1);
}

TEST_F(Dialogs, AnAlertCallsBackAtTheTapAndAnIntroductionAfterItsFade)
{
    CDialogAlertLayer::popLayer(
        "dialog_title_notice.png", "",
        "Congratulations, you now have a pet! Remember to play with it regularly and you'll get some nice surprises!")
        ->setOnOKCallFunc(m_count);
    wait(1);
    shot("alert");
    tapTwiceInOneFrame("onOK");
    EXPECT_EQ(m_calls, 1);
    // Gives the alert time to leave, because the introduction has a button of the same name.
    wait(1);

    CDialogIntroductionLayer::popLayer("gameguide_icon_trainstation.png",
                                       "The train to Duskmere Town is now operational.", m_count, 2);
    wait(1);
    shot("introduction");
    tapTwiceInOneFrame("onOK");
    // Still the alert's one call. The introduction holds its own back until it has gone, and then
    // the two taps count as one, which makes 2.
    EXPECT_EQ(m_calls, 1);
    ASSERT_TRUE(play("await gone CDialogIntroductionLayer"));
    EXPECT_EQ(m_calls, 2);
}

TEST_F(Dialogs, ADialogThatHoldsItsOpenerLetsGoOfItWhenItCloses)
{
    const Weak<Node> opener = addToScene();
    CGameAlert* alert = CGameAlert::create();
    alert->setCancelCallBack(Callback(opener, [this] { ++m_calls; }));
    alert->show();
    // From here on the callback is what holds the opener. It must still run on cancel, and once
    // the alert has closed the weak pointer must be empty; a reference left behind would keep it
    // set.
    opener->removeFromParent();
    ASSERT_TRUE(play("wait 1 \n tap onCancel \n wait 1"));
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(opener);
}

TEST_F(Dialogs, EarnedChipsAreAnnouncedWithOneCentredButton)
{
    ASSERT_TRUE(play("native updateSupersonicOfferwallCreditsNative 700 \n wait 1.2 \n"
                     "expect text _labelMessage You earned 700 CHIPS! \n expect gone onCancel"));
    shot("earned_chips");
    // With no cancel button beside it, the confirm button must stand at half the window's width,
    // give or take 1 point.
    EXPECT_NEAR(drive::locate("onConfirm")->x, director().getWindowSize().width / 2, 1);
}

TEST_F(Dialogs, TheChoiceOfOffersStaysOpenUntilItIsClosed)
{
    CDialogFreeLayer::showDialog();
    ASSERT_TRUE(play("tap onSelect@6 \n expect shown CDialogFreeLayer"));
    shot("free_offers");
    ASSERT_TRUE(play("tap onClose \n expect gone CDialogFreeLayer"));
    // No expectation follows: adding a bare CDialogLayer just has to work, and the content check
    // in TearDown still comes after it.
    addToScene<CDialogLayer>();
}

} // namespace
