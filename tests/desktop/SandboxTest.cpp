#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServerProxy.h"
#include "engine/base/NotificationCenter.h"
#include "engine/resources/Files.h"
#include "events/lottery/LotteryAnswers.h"
#include "store/facebook/CFBSystem.h"
#include "store/offer/CIapActivitySystem.h"
#include "store/wheel/CIapWheelSystem.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kAgree = 1;
constexpr int kCancel = 2;

class Sandbox : public GameTest {
protected:
    // Observers are registered under this object, so none may outlive it.
    ~Sandbox() override { notifications().removeAllObservers(this); }

    // The step comes first because the alert opens on a frame after the request. The test fails if
    // there is no alert to answer.
    void press(int button)
    {
        step();
        ASSERT_TRUE(session().answerAlert(button));
    }

    /// The object of the notification that follows the request, on a later frame.
    engine::Value answerTo(std::string_view notification, const std::function<void()>& request)
    {
        std::optional<engine::Value> answer;
        // The observer writes into a local variable, so it has to be removed before this method
        // returns.
        notifications().addObserver(this, notification, [&](const engine::Value& object) { answer = object; });
        request();
        // Callers of the game may not be ready for an answer while their request still runs, so it
        // must wait for the next frame.
        EXPECT_FALSE(answer) << notification << " came inside the request";
        step();
        notifications().removeObserver(this, notification);
        EXPECT_TRUE(answer) << notification << " did not come";
        return answer.value_or(engine::Value());
    }
};

} // namespace

TEST_F(Sandbox, StoreCreditsAPackOnceAndCountsItsPriceOnce)
{
    startRules();
    SNSFunction_buyIAPItem("coin5");
    // Asked for again while the first request is still open. The totals below leave room for one
    // purchase of this pack, and no alert may be left over.
    SNSFunction_buyIAPItem("coin5");
    press(kAgree);
    SNSFunction_buyIAPItem("gem2");
    press(kAgree);
    step();
    EXPECT_FALSE(session().alert());
    EXPECT_EQ(storedSave().getInt("coins"), 700000);
    EXPECT_EQ(storedSave().getInt("gems"), 10);
    // One payment of each price makes 698. Counting the doubled request as well would give more.
    EXPECT_EQ(storedSave().getInt("totalIap"), 499 + 199);
    EXPECT_EQ(CGameConfig::getTotalPayment(), 499 + 199);
}

TEST_F(Sandbox, CancelledOrUnknownPurchaseChangesNothing)
{
    startRules();
    const std::string before = session().liveSave();
    // The first pair is a known pack that is cancelled, the second an unknown pack that is agreed
    // to. Neither may change the save or the total paid.
    for (const auto& [product, button] : {std::pair{"coin5", kCancel}, {"coin3", kAgree}}) {
        SNSFunction_buyIAPItem(product);
        // Set after the request and before the answer, as if the wheel had started the purchase.
        // Both ways of failing have to clear it.
        CIapWheelSystem::config()->setIapWheelSpin(true);
        press(button);
        EXPECT_FALSE(CIapWheelSystem::config()->isIapWheelSpin()) << product;
    }
    EXPECT_EQ(session().liveSave(), before);
    EXPECT_EQ(SNSFunction_getTotalPayment(), 0);
}

TEST_F(Sandbox, StoreLeavesTheWheelsPrizeToTheGame)
{
    startRules();
    CIapWheelSystem* wheel = CIapWheelSystem::config();
    wheel->setIapInfo("gem5", 5, 28);
    SNSFunction_buyIAPItem("gem5");
    wheel->setIapWheelSpin(true);
    press(kAgree);
    // The multiplier is read before the restart. With a multiplier of 3, for example, the player
    // must end up with 28 * 3 = 84 gems, so the store may add none of its own.
    const int multiplier = wheel->getIapWheelBeiValue();
    restart();
    EXPECT_EQ(CGameData::data()->getGems(), 28 * multiplier);
    EXPECT_EQ(CGameConfig::getTotalPayment(), 499);
}

TEST_F(Sandbox, EveryDayHasAnOfferThatIsBoughtOnce)
{
    startRules(R"({"level": "10"})");
    CIapActivitySystem* offer = CIapActivitySystem::config();
    for (int day = 0; day < 3; ++day) {
        offer->setNeedReload();
        ASSERT_TRUE(offer->canBuy()) << day;
        const char* currency = offer->getRewardType() == 1 ? "coins" : "gems";
        // Worked out before the purchase, from the balance at that moment and the reward of this
        // day's offer.
        const int expected = save().getInt(currency) + offer->getRewardCount();
        offer->doBuy();
        press(kAgree);
        // The reward and the mark that the offer was bought must both come back from the save. The
        // jump below then brings the next day, on which an offer can be bought again.
        restart();
        EXPECT_EQ(save().getInt(currency), expected) << day;
        EXPECT_FALSE(offer->canBuy()) << day;
        jump(kSecondsPerDay);
    }
}

TEST_F(Sandbox, FriendsComeWithScoresAndADailyGift)
{
    startRules();
    CFBSystem* social = CFBSystem::config();
    EXPECT_EQ(SNSFunction_getFBImagePath({}), "");
    CFBSystem::connectFB();
    press(kAgree);
    // Each friend and the player have a portrait that is packed with the game; a stranger has none.
    for (const auto& [id, picture] :
         {std::pair{"", "fb_friend_1000.png"}, {"1003", "fb_friend_1003.png"}, {"42", ""}}) {
        EXPECT_EQ(SNSFunction_getFBImagePath(id), picture) << id;
        // An empty name means that there is no portrait, so only the others are looked for among
        // the files.
        EXPECT_TRUE(*picture == 0 || files().exists(picture)) << id;
    }
    CFBSystem::getFBInfo();
    step(3);
    EXPECT_EQ(social->getOneSortedFriendInfo(kSortedByNormalOrder, 0).name, "Hazel Meadows");
    ASSERT_EQ(social->getMsgCount(), 2);

    social->deleteOneMsg(0);
    // A day passes between the two requests, and the unread messages rise from 1 to 2.
    for (const int gifts : {1, 2}) {
        CFBSystem::getMsgFromFB();
        step();
        EXPECT_EQ(social->getUnReadMsgCount(), gifts);
        jump(kSecondsPerDay);
    }
}

TEST_F(Sandbox, LotteryKeepsAnAwardUntilItIsRemovedOnce)
{
    using namespace lottery_answers;
    startRules();
    EXPECT_THAT(readAwardLevels(answerTo("kGetLotteryInfoSucceed", ServerProxy_getLotteryInfo)), Optional(SizeIs(10)));

    // The empty second argument makes the draw fail, while the same call with "2" succeeds.
    answerTo("kDoLotteryFailed", [] { ServerProxy_doLottery("1", ""); });
    const auto won = readWonLevel(answerTo("kDoLotterySucceed", [] { ServerProxy_doLottery("1", "2"); }));
    // Asks anew at each call, so the list at the end shows what is left after the removal.
    const auto list = [&] {
        return readAwards(answerTo("kGetLotteryAwardListSucceed", [] { ServerProxy_getLotteryAwardList("1"); }));
    };
    const auto awards = list();
    ASSERT_THAT(awards, Optional(SizeIs(1)));
    EXPECT_EQ(awards->front().level, won);

    // The id comes from the list fetched earlier, so the same award can be named twice: the first
    // removal succeeds and the second is refused.
    const auto remove = [&] { ServerProxy_removeLotteryAward("1", std::to_string(awards->front().id)); };
    EXPECT_EQ(readRemovedAwardId(answerTo("kRemoveLotteryAwardSucceed", remove)), awards->front().id);
    answerTo("kRemoveLotteryAwardFailed", remove);
    EXPECT_THAT(list(), Optional(IsEmpty()));
}

TEST(SandboxDownloads, PackArrivesWithProgressAndItsTellingFileLast)
{
    const TempFolder resources;
    std::filesystem::copy(buildFolder() / "resources/data", resources.path() / "data");
    // Each file holds its own name as its content, which is enough for a download that is only
    // checked for arriving.
    for (const char* name : {"room_9/room_9_ani.pvr.ccz", "room_9/z/symbols.plist", "pictures/cup.png"})
        resources.write(fmt::format("remote/{}", name), name);
    std::string problem;
    const auto session = desktop::Session::open({.resources = resources.path(), .virtualTime = true}, problem);
    ASSERT_TRUE(session) << problem;
    CGameData::data();

    // Buildings whose art ships with the game ask with no name; that is no failure to tell the player of.
    EXPECT_FALSE(SNSFunction_downloadRemoteFile(""));
    session->step();
    EXPECT_FALSE(session->alert());

    EXPECT_TRUE(SNSFunction_downloadRemoteFile("room_9"));
    session->wait(0.5);
    // Asking again during the download is accepted, and the loop below shows that the progress
    // keeps rising.
    EXPECT_TRUE(SNSFunction_downloadRemoteFile("room_9"));
    for (int before = 0; !files().exists("symbols.plist"); session->step()) {
        const int progress = CGameData::getRemoteFileProgressWithID("room_9");
        // std::exchange hands back the former progress while storing the new one. If the steps
        // give 20 and then 35, the second round checks 35 > 20. The value has to rise on every
        // frame and stay below 100 until the last file.
        ASSERT_THAT(progress, AllOf(Gt(std::exchange(before, progress)), Lt(100)));
    }
    // The symbols are in place but the pack's telling file is not, so nobody takes the pack for
    // complete. It follows one frame later, and only then is 100 checked.
    EXPECT_FALSE(SNSFunction_isDownloadFileExists("room_9_ani.pvr.ccz"));
    session->step();
    EXPECT_TRUE(SNSFunction_isDownloadFileExists("room_9_ani.pvr.ccz"));
    EXPECT_EQ(CGameData::getRemoteFileProgressWithID("room_9"), 100);

    ServerProxy_downloadFile("https://example.com/cup.png", "cup");
    // This name points out of the folder for downloads, and no file of that name may appear in the
    // home folder.
    ServerProxy_downloadFile("https://example.com/cup.png", "../cup");
    EXPECT_FALSE(SNSFunction_downloadRemoteFile("room_99"));
    session->step();
    EXPECT_TRUE(ServerProxy_isDownloadFileExist("cup"));
    EXPECT_FALSE(std::filesystem::exists(session->home() / "cup"));
    // Unlike the request with no name, these leave an alert for the player.
    EXPECT_TRUE(session->alert());
}
