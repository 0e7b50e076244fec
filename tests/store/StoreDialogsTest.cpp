#include "core/AudioPlayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/Delegates.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "store/account/CLoginDialog.h"
#include "store/account/CSaveDataDialog.h"
#include "store/email/CSendingioLayer.h"
#include "store/email/CSendingioSystem.h"
#include "store/offer/CIapActivityLayer.h"
#include "store/offer/CIapActivitySystem.h"
#include "store/review/CGameRateLayer.h"
#include "store/review/CReviewAdLayer.h"
#include "store/settings/CSettingLayer.h"
#include "store/vip/CVipLayer.h"
#include "store/vip/CVipSystem.h"
#include "store/wheel/CIapWheelSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "tests/support/game/SaveText.h"
#include "tests/support/game/StandInRewardServer.h"
#include "ui/neanim/NEAnimNode.h"

using namespace testing;

namespace {

class StoreDialogs : public PlayTest, public CGameSettingDelegate {
protected:
    void onMusicStateUpdate(bool on) override { m_music.push_back(on); }

    void openSettings() { CSettingLayer::showSettingLayerWithDelegate(this); }

    /// The lobby, with the notice of a returning player's bonus gems put away.
    void startLobby(std::string_view changes = {})
    {
        startGameWithoutTutorial(changes);
        wait(0.5);
        if (session().alert())
            ASSERT_TRUE(session().answerAlert(1));
    }

    std::vector<bool> m_music;
};

TEST_F(StoreDialogs, TheMusicSwitchTellsItsOpenerAndTheLoginGreysWhenItSucceeds)
{
    // Captured by reference, so the host's answer changes with the variable while the game runs.
    bool loggedIn = false;
    answer(SNSGameHelper_isFacebookLogin, [&] { return loggedIn; });
    startLobby();
    openSettings();
    ASSERT_TRUE(play("wait 1.5 \n expect shown m_btnMusicOn \n expect gone m_btnMusicOff \n expect gone m_btnNotifOn \n"
                     "expect gone m_btnNotifOff \n expect gone onLoginGameCenter"));
    shot("settings");
    auto* login = shown<engine::MenuItem>("m_btnLoginFB");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->isEnabled());
    // Each switch stands in the row that moved up into the notifications' place.
    EXPECT_NEAR(drive::locate("m_btnMusicOn")->y, drive::locate("m_spriteMusic")->y, 1);
    EXPECT_NEAR(drive::locate("m_btnSoundOn")->y, drive::locate("m_spriteSound")->y, 1);

    ASSERT_TRUE(play("tap onMusicOn \n expect shown m_btnMusicOff \n tap onMusicOff"));
    EXPECT_THAT(m_music, ElementsAre(false, true));
    EXPECT_TRUE(AudioPlayer::getMusicOn());

    // The host has to say yes before the notice is posted, or a listener that asks it would still
    // hear no.
    loggedIn = true;
    engine::notifications().post("fbLoginSuccess");
    EXPECT_FALSE(login->isEnabled());
    EXPECT_TRUE(login->isGray());
}

TEST_F(StoreDialogs, AConfirmedPlayerIsOfferedNoFreeChipsAndTheSignUpOpensInTheBrowser)
{
    // The slash and the ampersand in the id test the escaping: a bare & would end the parameter
    // after "a/b".
    startLobby(R"({"uuid": "a/b&c", "nsendingio": {"status": "pending"}})");
    setConfig("kRewardNetworkURL", "https://rewards.example");
    openSettings();
    ASSERT_TRUE(play("wait 1.5 \n tap onFreeChipsByEmail \n await shown CSendingioLayer \n wait 1"));
    shot("email_sign_up");
    ASSERT_THAT(calls("openURL"), ElementsAre(StartsWith("https://rewards.example/mobile-signup?")));
    EXPECT_THAT(calls("openURL")[0], HasSubstr("publisher_user_id=a%2Fb%26c"));
    ASSERT_TRUE(
        play("answer 1 \n tap onOpen \n answer 1 \n tap CSendingioLayer/onClose \n await gone CSendingioLayer \n"
             "tap CSettingLayer/onClose \n await gone CSettingLayer"));
    EXPECT_EQ(calls("openURL").size(), 2u);

    changeSave(R"({"nsendingio": {"status": "confirmed"}})");
    openSettings();
    ASSERT_TRUE(play("wait 1.5 \n expect gone onFreeChipsByEmail"));
}

TEST_F(StoreDialogs, TheInvitationShowsOnceAndItsRefusalLeadsToTheSettings)
{
    startLobby(R"({"level": "6"})");
    // The question itself uses up the chance: the first call returns true and the next false,
    // before any dialog exists.
    ASSERT_TRUE(CLoginDialog::isFirstDialogCanShow());
    EXPECT_FALSE(CLoginDialog::isFirstDialogCanShow()) << "once a run";
    CLoginDialog* dialog = CLoginDialog::create();
    dialog->setLoginDialogType(CLoginDialog::kInvitation);
    dialog->show(nullptr);
    EXPECT_EQ(SNSFunction_getNSDefaultString("kLoginDialogShowed"), "1") << "marked when shown, whatever is pressed";
    ASSERT_TRUE(play("wait 1.5 \n expect gone onOK \n expect shown _spriteGirl"));
    shot("login_invitation");
    ASSERT_TRUE(play("tap onCancel \n await shown CSaveDataGuideDialog \n wait 1.5"));
    shot("save_guide");
    ASSERT_TRUE(play("tap onSetUp \n await shown CSettingLayer \n await gone CSaveDataGuideDialog"));

    // The congratulation is the same class with other buttons, onOK in place of onLogin, and with
    // a key of its own, after which it is not offered again.
    CLoginDialog* congratulation = CLoginDialog::create();
    congratulation->setLoginDialogType(CLoginDialog::kCongratulation);
    congratulation->show(nullptr);
    ASSERT_TRUE(play("wait 1.5 \n expect gone onLogin"));
    shot("login_congratulation");
    ASSERT_TRUE(play("tap onOK \n await gone CLoginDialog"));
    EXPECT_EQ(SNSFunction_getNSDefaultString("kLoginDialogFinished"), "1");
    EXPECT_FALSE(CLoginDialog::isFinishedDialogCanShow());
}

TEST_F(StoreDialogs, OnlyARestoreThatWentThroughLogsOutOfFacebook)
{
    startRules();
    // Both are failures, the first by its status and the second by the message in ret though its
    // status is 0, so onRestoreAnswer has to weigh both values.
    for (auto [status, answer] : {std::pair{1, R"({})"}, {0, R"({"ret": "No such serial number"})"}}) {
        CSaveDataDialog::onRestoreAnswer(status, recordOf(answer));
        EXPECT_THAT(calls("facebookLogout"), IsEmpty()) << answer;
    }
    CSaveDataDialog::onRestoreAnswer(0, recordOf(R"({"ret": ""})"));
    EXPECT_THAT(calls("facebookLogout"), SizeIs(1));
}

TEST_F(StoreDialogs, AVipPlayerAtTheTopSeesNoFurtherLevelAndAFullBar)
{
    answer(SNSGameHelper_getTotalPayment, [] { return 100'000; });
    startLobby(R"({"vipData": {"getLevelUpRewardLevel": "6", "getDailyRewardTime": "0"}})");
    CVipSystem& vip = *CVipSystem::config();
    // Levels count from 0, so the top one is the count less 1. There the text about the next level
    // has none to name: it repeats VIP6 with $0 to spend.
    ASSERT_EQ(vip.getCurVipID(), vip.getVipMaxCount() - 1);
    auto* screen = addToScene<CVipLayer>();
    ASSERT_TRUE(play("wait 1.5 \n expect text m_label_SpentNum $1000/$1000 \n expect gone m_spriteLURBg"));
    shot("vip_top_level");
    ASSERT_TRUE(play("expect text m_label_SpentDesc Spend another $0 to upgrade to VIP6 and enjoy permanent VIP6 "
                     "privileges."));

    // A touch outside the rewards does nothing, and goes no further.
    const int64_t before = CGameData::data()->getCoins();
    tapAt({5, 5});
    EXPECT_EQ(CGameData::data()->getCoins(), before);
    EXPECT_TRUE(screen->getParent());
    EXPECT_THAT(calls("showAlert"), IsEmpty());
}

TEST_F(StoreDialogs, TheVipChestOpensTheGemShopOnceItHasOpened)
{
    startLobby();
    addToScene<CVipLayer>();
    ASSERT_TRUE(play("wait 1.5"));
    engine::Node* panel = shown("m_spriteBg");
    ASSERT_TRUE(panel);
    const auto children = panel->getChildren();
    // The chest is found by its type, as the first animation node among the panel's direct
    // children.
    const auto chest = std::ranges::find_if(
        children, [](engine::Node* node) { return dynamic_cast<neanim::NEAnimNode*>(node) != nullptr; });
    ASSERT_NE(chest, children.end());
    // A child's position is in its parent's coordinates; the tap needs world ones, hence the panel
    // converts.
    tapAt(panel->convertToWorldSpace((*chest)->getPosition()));
    // The first step proves the delay: right after the tap there is no shop yet, and it comes when
    // the chest has opened.
    ASSERT_TRUE(
        play("expect gone CIapLayer \n await shown CIapLayer \n await gone CVipLayer \n expect shown onSelectCoins"));
}

TEST_F(StoreDialogs, TheOfferCountsDownAndClosesWhenTheHostHasCreditedIt)
{
    // 3723 s is 1 h, 2 min and 3 s. From 86400 s on the text counts whole days, rounded down:
    // 300000 / 86400 is 3.47, shown as 3 days. Time already past reads as zero.
    for (auto [seconds, text] : {std::pair<int64_t, std::string_view>{-5, "00:00:00"},
                                 {3723, "01:02:03"},
                                 {86399, "23:59:59"},
                                 {86400, "1 day"},
                                 {172800, "2 days"},
                                 {300000, "3 days"}})
        EXPECT_EQ(CIapActivityLayer::timeLeftText(seconds), text) << seconds;

    startLobby(R"({"level": "8"})");
    ASSERT_TRUE(CIapActivitySystem::config()->canBuy());
    CIapActivityLayer::create()->show(nullptr);
    ASSERT_TRUE(play("wait 1.5 \n expect text _labelCount 1,500,000 \n expect text _labelDesc Used to be $9.99"));
    shot("timed_offer");
    std::vector<std::string> bought;
    answer(SNSGameHelper_buyIAPItem, [&](std::string_view id) { bought.emplace_back(id); });
    // Looked up once for both taps: after the first, isBuying() holds and the second must not ask
    // the host again.
    const engine::Vec2 buy = drive::locate("onBuy").value();
    tapAt(buy);
    tapAt(buy);
    EXPECT_THAT(bought, ElementsAre("coin5"));
    EXPECT_TRUE(CIapActivitySystem::config()->isBuying());

    // This call plays the host's report that the purchase is credited; the popup then closes
    // without a tap and the offer is spent.
    CIapActivitySystem::config()->buyEnd();
    ASSERT_TRUE(play("await gone CIapActivityLayer"));
    EXPECT_FALSE(CIapActivitySystem::config()->canBuy());
}

TEST_F(StoreDialogs, TheReviewAdvertisementClosesAtATap)
{
    startLobby();
    addToScene<CReviewAdLayer>();
    ASSERT_TRUE(play("wait 1.5"));
    shot("review_ad");
    // A tap on the picture removes the screen at once, while its close button leaves it up for a
    // moment first, which is why the second half ends with await.
    ASSERT_TRUE(play("tap 20,20 \n expect gone CReviewAdLayer"));
    addToScene<CReviewAdLayer>();
    ASSERT_TRUE(
        play("wait 1.5 \n tap CReviewAdLayer/onClose \n expect shown CReviewAdLayer \n await gone CReviewAdLayer"));
}

TEST_F(StoreDialogs, TheRatingPromptStaysForAYesAndGoesForANo)
{
    startLobby();
    addToScene<CIapSuccessLayer>();
    addToScene<CGameRateLayer>();
    ASSERT_TRUE(play("wait 1 \n tap onYes \n expect shown CGameRateLayer"));
    shot("rate");
    ASSERT_TRUE(play("tap onNo \n expect gone CGameRateLayer"));
}

TEST_F(StoreDialogs, ASaveThatArrivesWhileTheScreensAreOpenBreaksNone)
{
    startLobby(R"({"level": "8"})");
    CIapWheelSystem::config()->setIapInfo("coin5", 5, 600'000);
    CIapWheelSystem::config()->showIapWheelSpinLayer();
    CGameConfig::showIapLayerWithType(kIapShopChips, nullptr);
    addToScene<CVipLayer>();
    CIapActivityLayer::create()->show(nullptr);
    openSettings();
    ASSERT_TRUE(play("wait 1"));

    // The null entries take away the saved records of the VIP screen, the offer and the wheel
    // while those screens are open.
    changeSave(R"({"level": "30", "coins": "5", "vipData": null, "iapActivityData": null, "iapWheelData": null})");
    ASSERT_TRUE(play("wait 2"));
    // A target may be gone, since the new save can close or change a screen; locate() then gives
    // an empty result and the tap is left out.
    for (std::string_view target : {"CSettingLayer/onClose", "onBuy", "CIapActivityLayer/onClose", "onSelectBuy@3",
                                    "CIapLayer/onClose", "onSpin"})
        if (drive::locate(target))
            ASSERT_TRUE(play(fmt::format("tap {} \n wait 1", target)));
    EXPECT_EQ(CGameData::data()->getLevel(), 30);
}

} // namespace

namespace {

TEST_F(StoreDialogs, SigningUpByEmailPaysOnReturnAndRetiresTheOffer)
{
    StandInRewardServer server("salt-of-twenty-one-ch");
    setConfig("kRewardNetworkURL", server.address());
    setConfig("kRewardServerURL", server.address());
    setConfig("kRewardSalt", "salt-of-twenty-one-ch");
    // The id has a letter beyond ASCII and a slash, and signUp() below uses it raw, so it has to
    // come through the request to the server unchanged.
    startLobby(R"({"uuid": "Zoë/1", "coins": "0"})");
    openSettings();
    ASSERT_TRUE(play("wait 1.5 \n tap onFreeChipsByEmail \n await shown CSendingioLayer"));
    ASSERT_THAT(calls("openURL"), ElementsAre(StartsWith(server.address() + "/mobile-signup?")));
    ASSERT_TRUE(play("answer 1 \n wait 1 \n tap CSendingioLayer/onClose \n await gone CSendingioLayer \n"
                     "tap CSettingLayer/onClose \n await gone CSettingLayer"));

    // Let the checks made while the dialogs were open finish first, or one of them may answer for the time before.
    engine::httpClient().waitUntilIdle();
    wait(1);
    server.signUp("Zoë/1", 2500);
    skip(60);
    // The status answer sends the claim, whose answer pays: each takes its own round trip.
    for (int round = 0; round < 20 && CGameData::data()->getCoins() != 2500; ++round) {
        // At most 20 rounds of half a second, so a payment that does not come ends in the failed
        // check below and not in an endless loop.
        engine::httpClient().waitUntilIdle();
        wait(0.5);
    }
    EXPECT_EQ(CGameData::data()->getCoins(), 2500);
    EXPECT_THAT(calls("showAlert"), Contains(HasSubstr("You have earned 2500 Gleanor Slot Chips by email.")));
    EXPECT_EQ(storedSave().getRecord("nsendingio").getString("rewardCount"), "2500") << "saved with the chips";
    EXPECT_TRUE(CSendingioSystem::getInstance()->isUserConfirmed());

    // The notice of the earnings may still be up and has to be answered before the settings are
    // opened.
    if (session().alert())
        ASSERT_TRUE(session().answerAlert(1));
    openSettings();
    ASSERT_TRUE(play("wait 1.5 \n expect gone onFreeChipsByEmail"));
}

} // namespace

namespace {

TEST_F(StoreDialogs, AVipRewardAndItsClaimGoOutInOneSaveEvenToAHostThatFetchesAtOnce)
{
    startLobby(R"({"coins": "0"})");
    std::string fetchedAtOnce;
    // The save is read inside the host's call, at the earliest moment a host could fetch it. If
    // the chips were saved before the claim time was set, this text would hold one without the
    // other.
    answer(SNSGameHelper_saveGame, [&] { fetchedAtOnce = CGameData::data()->getSaveString(); });
    addToScene<CVipLayer>();
    ASSERT_TRUE(play("wait 1.5 \n tap m_spr_DailyBonusIcon"));
    const Record fetched = recordOf(fetchedAtOnce);
    EXPECT_EQ(fetched.getString("coins"), "5000");
    EXPECT_EQ(fetched.getRecord("vipData").getInt("getDailyRewardTime"), CGameConfig::getCurrentTime());
    EXPECT_THAT(events(), Contains("vipDailyBouns Level-0 1"));
}

} // namespace
