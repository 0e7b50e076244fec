/*
 * Feeds friends, rankings and gift messages into the social screens and checks what these then
 * show, pay and save. Friends' names and their scores arrive separately and are joined by id in
 * the friend system, which also gives the sorted order and the ranks. Completed orders travel as a
 * notification to an open leader board, which counts up the player's row and opens the rank screen
 * after an overtaking. Gifts and friend bonuses are paid into the save, and the tests tap twice or
 * swap data under open screens to see that each pays once.
 */
#include "core/CGameData.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "store/facebook/CFBSystem.h"
#include "store/facebook/CFacebookFriendBounsLayer.h"
#include "store/facebook/CFacebookGiftLayer.h"
#include "store/facebook/CFacebookLeaderBoardLayer.h"
#include "store/facebook/CFacebookPanelLayer.h"
#include "store/facebook/CFacebookRankIncreaseLayer.h"
#include "store/facebook/FriendPicture.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;
using namespace testing;

namespace {
class SocialScreens : public PlayTest {
protected:
    SocialScreens()
    {
        answer(SNSGameHelper_isFacebookLogin, [] { return true; });
        answer(SNSGameHelper_getFacebookUid, [] { return std::string("me"); });
        answer(SNSGameHelper_getFacebookUserName, [] { return std::string("Sam"); });
        answer(SNSGameHelper_getFBImagePath,
               [](NullableText id) { return fmt::format("fb_friend_{}.png", id.value_or("me")); });
    }

    static CFBSystem& social() { return *CFBSystem::config(); }

    /// Friends "a", "b" and so on, whose order score and level are the same number; "b" has the player's name.
    static void receiveFriends(std::initializer_list<int> scores)
    {
        // Two records share the same ids: one holds names, the other scores, as the friend system
        // takes them in two calls. With {30, 20} the friends are a at 30 and b at 20.
        Record friends = Record::create();
        Record ranking = Record::create();
        std::string id = "a";
        for (const int score : scores) {
            friends.ensureRecord(id).setString("name", id == "b" ? "Sam" : "Friend " + id);
            // row has to refer to the entry inside ranking, not to a copy of it, for the two
            // numbers below to arrive there.
            Record row = ranking.ensureRecord(id);
            row.setInt("normalOrderScore", score);
            row.setInt("Level", score);
            ++id[0];
        }
        social().setFriendsDic(friends);
        social().serverFriendInfo(ranking);
    }

    /// One unread gift from each friend named, without a sender name.
    static void receiveGifts(std::string_view senders)
    {
        // "ab" makes the messages ra from a and rb from b, and the tests name gifts by these
        // request ids. Without senders the list is empty, which replaces the earlier gifts by
        // none.
        std::string list;
        for (const char id : senders)
            list += fmt::format(R"({}{{"request_id": "r{}", "sender_uid": "{}"}})", list.empty() ? "" : ",", id, id);
        natives::onGetFacebookMessageDataNative(fmt::format(R"({{"messages": [{}]}})", list));
    }

    static bool showsFrame(Sprite* sprite, std::string_view frame)
    {
        return sprite->getFrame() == spriteFrames().find(frame);
    }

    static bool showsFile(Sprite* sprite, std::string_view file)
    {
        return sprite->getFrame() && sprite->getFrame()->getTexture() == textures().load(file);
    }

    static void tapTwiceInOneFrame(std::string_view target)
    {
        const Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }

    static void completeOrder(std::string_view points)
    {
        notifications().post("fbCompleteOneOrder", engine::Value(points));
    }

    static int64_t chips() { return CGameData::data()->getCoins(); }
};

// Writes each row as id, old rank and new rank, for example "me 5->3".
std::vector<std::string> describe(const std::vector<Record>& list)
{
    std::vector<std::string> rows;
    rows.reserve(list.size());
    for (const Record& row : list)
        rows.push_back(
            fmt::format("{} {}->{}", row.getString("id"), row.getString("currank"), row.getString("changedrank")));
    return rows;
}
} // namespace

TEST_F(SocialScreens, ThePanelHighlightsThePlayerByIdAndCountsGiftsUpToNine)
{
    // Level 20 ties the player with friend b, who also has the name Sam, so the id alone tells the
    // two apart.
    startGameWithoutTutorial(R"({"level": "20"})");
    receiveFriends({30, 20, 10});
    ASSERT_TRUE(play("tap onUpPanel \n wait 1.5"));
    shot("social_panel");
    auto* panel = shown<CFacebookPanelLayer>("CFacebookPanelLayer");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getCellCount(), 4);
    std::vector<bool> highlighted;
    for (int i = 0; i < 4; ++i) {
        auto* cell = static_cast<CFBFriendCell*>(panel->getTable()->getCell(i));
        ASSERT_NE(cell, nullptr) << i;
        highlighted.push_back(showsFrame(cell->getFriendNode()->getBackground(), "fb_friend_panel2.png"));
    }
    // By level: a, then the player and the namesake "b" at 20, then c.
    EXPECT_EQ(std::ranges::count(highlighted, true), 1);
    EXPECT_EQ(social()
                  .getOneSortedFriendInfo(kSortedByLevel,
                                          static_cast<int>(std::ranges::find(highlighted, true) - highlighted.begin()))
                  .id,
              "me");

    // The badge changes between nine and ten senders: nine still reads 9, ten reads 9+.
    for (const auto& [senders, badge] : {std::pair{"abcdefghi", "9"}, {"abcdefghij", "9+"}}) {
        receiveGifts(senders);
        EXPECT_TRUE(play(fmt::format("expect text m_spriteGiftNumBg {}", badge))) << senders;
    }
    receiveGifts("");
    EXPECT_TRUE(play("expect gone m_spriteGiftNumBg"));

    // While the panel slides its gift button does nothing; the refresh still asks.
    panel->onDownPanel();
    // The first wait lets the panel finish going down; the second stops 0.3 s into its way up,
    // which isMoving() confirms before the button is tried.
    wait(1.2);
    panel->onUpPanel();
    wait(0.3);
    ASSERT_TRUE(panel->isMoving());
    panel->onGift();
    EXPECT_EQ(CFacebookGiftLayer::getInstance(), nullptr);
    forgetCalls();
    panel->onRefresh();
    EXPECT_THAT(calls("showFacebookAllFriends"), SizeIs(1));
}

TEST_F(SocialScreens, APictureThatHasNotArrivedShowsTheDefaultFaceAtTheSameSize)
{
    startRules();
    Sprite* icon = Sprite::create("fb_default_icon.jpg");
    icon->setScale(0.5f);
    // The width on screen is content width times scale, and that product must hold for a picture
    // of any size: 100 wide at 0.5 shows 50, so one 200 wide would need 0.25.
    const float side = icon->getContentSize().width * 0.5f;
    // The same sprite goes through all three, so each round starts from the scale that the one
    // before has left.
    for (const auto& [path, file] : {std::pair{"fb_friend_1003.png", "fb_friend_1003.png"},
                                     {"fb_friend_9999.png", "fb_default_icon.jpg"},
                                     {"", "fb_default_icon.jpg"}}) {
        showFriendPicture(icon, path);
        EXPECT_TRUE(showsFile(icon, file)) << path;
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), side) << path;
    }
}

TEST_F(SocialScreens, ARankChangeNamesTheFriendAboveTheOneOvertakenAndThePlayer)
{
    startRules(R"({"orderTaskData": {"OrderScore": "0"}})");
    receiveFriends({50, 40, 30, 20});
    ASSERT_EQ(social().getSortedRankNum(kSortedByNormalOrder), 5);

    // 35 puts the player between b at 40 and c at 30, so the rank goes from 5 to 3. The list holds
    // b, who stays above, then c, who stood at the new place, then the player; d also drops but is
    // left out.
    ASSERT_TRUE(social().addOrderScore(35, kSortedByNormalOrder));
    EXPECT_THAT(describe(CFacebookLeaderBoardLayer::buildRankChange(kSortedByNormalOrder, 5, 3)),
                ElementsAre("b 2->2", "c 3->4", "me 5->3"));
    // The score adds up to 135, past a at 50. Nobody is above the first place, so the list is one
    // row shorter.
    ASSERT_TRUE(social().addOrderScore(100, kSortedByNormalOrder));
    EXPECT_THAT(describe(CFacebookLeaderBoardLayer::buildRankChange(kSortedByNormalOrder, 3, 1)),
                ElementsAre("a 1->2", "me 3->1"));
}

TEST_F(SocialScreens, AnOrderCountsUpTheOwnRowAndOpensTheRankScreenOnlyAfterOvertaking)
{
    startRules(R"({"orderTaskData": {"OrderScore": "25"}})");
    receiveFriends({40, 30});
    CFacebookLeaderBoardLayer* board =
        CFacebookLeaderBoardLayer::createLeaderBoard(director().getRunningScene(), {}, kSortedByNormalOrder);
    const int& completions = countPosts("orderAddLeaderBoardScoreComplete");
    wait(0.5);
    EXPECT_EQ(board->getSelfNode()->getScoreLabel()->getText(), "25");
    EXPECT_EQ(board->getCellCount(), 3);

    // An order of 1 point passes nobody.
    completeOrder("1");
    // 26 points stay below b at 30, and the wait is just longer than the 1.2 s after which the
    // completion is posted.
    wait(1.3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shown("CFacebookRankIncreaseLayer"), nullptr);

    // Two orders within 1.2 s: the second list replaces the first, and each posts its completion.
    completeOrder("10");
    // 36 points pass b and would show rank 2; the next order makes 46, passes a and gives rank 1
    // before that first list is shown.
    wait(0.5);
    completeOrder("10");
    wait(1.3);
    EXPECT_EQ(completions, 3);
    auto* screen = shown<CFacebookRankIncreaseLayer>("CFacebookRankIncreaseLayer");
    ASSERT_NE(screen, nullptr);
    // The rows left are a going from 1 to 2 and the player going from 2 to 1. Had the first list
    // survived, there would be b as well, and the player would start from 3.
    ASSERT_EQ(screen->getRows().size(), 2u);
    CFBRankUpNode* player = screen->getRows()[1];
    CFBRankUpNode* overtaken = screen->getRows()[0];
    EXPECT_EQ(player->getRankLabel()->getText(), "2");
    // Copied before the rows change places, for the player has to end exactly where the friend
    // stood.
    const Vec2 friendPlace = overtaken->getPosition();
    wait(1.5);
    shot("social_rank_increase");
    EXPECT_EQ(player->getPosition(), friendPlace);
    EXPECT_EQ(player->getRankLabel()->getText(), "1");
    EXPECT_TRUE(player->getUpArrow()->isVisible());
    EXPECT_EQ(overtaken->getRankLabel()->getText(), "2");
    EXPECT_TRUE(overtaken->getDownArrow()->isVisible());
    ASSERT_TRUE(play("tap CFacebookRankIncreaseLayer/onClose \n expect gone CFacebookRankIncreaseLayer"));
}

TEST_F(SocialScreens, TheEventBoardsShowTheOwnScoreOfTheirOrderSystem)
{
    startRules();
    CLimitedOrderSystem::config()->addOrderScore(70);
    CAdvancedLimitedOrderSystem::config()->addOrderScore(90);
    for (const auto& [type, score] :
         {std::pair{kSortedByNewTimeLimitedOrder, "70"}, std::pair{kSortedByAdvancedTimeLimitedOrder, "90"}}) {
        CFacebookLeaderBoardLayer* board =
            CFacebookLeaderBoardLayer::createLeaderBoard(director().getRunningScene(), {}, type);
        EXPECT_EQ(board->getSelfNode()->getScoreLabel()->getText(), score) << type;
        board->removeFromParent();
    }
}

TEST_F(SocialScreens, AGiftPaysOnceIsSavedAndAStaleRowTakesNothing)
{
    startRules(R"({"coins": "0"})");
    receiveFriends({10, 20});
    receiveGifts("ab");
    CFacebookGiftLayer::showFacebookGiftLayer();
    ASSERT_TRUE(play("wait 1.2 \n expect text m_spriteNumBg 2"));
    // The messages carry no sender names: the friend list gives them.
    EXPECT_THAT(drive::textsOf(*CFacebookGiftLayer::getInstance()->getTable()), IsSupersetOf({"Friend a", "Sam"}));
    shot("social_gifts");

    tapAt(drive::locate("onCollect").value());
    EXPECT_EQ(chips(), CFacebookGiftLayer::kGiftChips);
    // Read back with no wait after the tap: the chips are in the stored save as soon as they are
    // paid.
    EXPECT_EQ(storedSave().getInt64("coins"), CFacebookGiftLayer::kGiftChips);
    EXPECT_THAT(calls("deleteOneFacebookMsg"), SizeIs(1));
    EXPECT_TRUE(play("expect text m_spriteNumBg 1"));

    // The host replaces the list while the inbox is open: the row of "b" now stands for a message that is gone.
    CFacebookGiftLayer* inbox = CFacebookGiftLayer::getInstance();
    receiveGifts("c");
    // ra has been collected and rb was dropped with the old list. collect() refuses both, and the
    // two checks below show that it then neither pays nor deletes a message.
    for (const std::string_view gone : {"ra", "rb"})
        EXPECT_FALSE(inbox->collect(gone, {}));
    EXPECT_EQ(chips(), CFacebookGiftLayer::kGiftChips);
    EXPECT_THAT(calls("deleteOneFacebookMsg"), SizeIs(1));
    EXPECT_EQ(inbox->getTable()->getCell(1), nullptr);
    wait(1);
    // Two taps on the row of c pay once: the total is one gift from before and one from c.
    tapTwiceInOneFrame("onCollect");
    EXPECT_THAT(calls("deleteOneFacebookMsg"), ElementsAre(_, "rc"));
    EXPECT_EQ(storedSave().getInt64("coins"), 2 * CFacebookGiftLayer::kGiftChips);
    ASSERT_TRUE(play("tap CFacebookGiftLayer/onClose \n wait 0.5 \n expect gone CFacebookGiftLayer"));
}

TEST_F(SocialScreens, FriendBonusesAreTakenInOrderAndEachPaysOnce)
{
    startRules(R"({"coins": "0", "gems": "0"})");
    receiveFriends({1, 2, 3, 4, 5, 6, 7});
    director().getRunningScene()->addChild(CFacebookFriendBounsLayer::create());
    ASSERT_TRUE(play("wait 1.2"));
    shot("social_friend_bonus");
    auto* popup = shown<CFacebookFriendBounsLayer>("CFacebookFriendBounsLayer");
    ASSERT_NE(popup, nullptr);
    // One letter a row: d for taken, c for ready to collect, - for neither. The taken mark is
    // looked at first, so it wins if both nodes are visible.
    const auto states = [popup] {
        std::string text;
        for (int i = 0; i < CFBSystem::kFriendBonusCount; ++i) {
            const CFBFriendBounsNode* row = popup->getRow(i);
            text += row->getCompleted()->isVisible() ? 'd' : row->getCollect()->isVisible() ? 'c' : '-';
        }
        return text;
    };
    // Seven friends are there, yet just the first row is ready: the second opens when the first
    // has been taken.
    EXPECT_EQ(states(), "c----");

    tapTwiceInOneFrame("oncollect");
    EXPECT_EQ(chips(), 200000);
    EXPECT_EQ(states(), "dc---");
    EXPECT_EQ(storedSave().getInt64("coins"), 200000);
    tapTwiceInOneFrame("oncollect");
    EXPECT_EQ(chips(), 700000);
    // The third row stays shut even with the second taken, and the index of the last bonus taken
    // is 1 because it counts from 0.
    EXPECT_EQ(states(), "dd---");
    EXPECT_EQ(social().getCompleteBounsIndex(), 1);
}

TEST_F(SocialScreens, ASaveThatArrivesWhileTheScreensAreOpenBreaksNothing)
{
    startGameWithoutTutorial(R"({"coins": "0"})");
    receiveFriends({10, 20});
    receiveGifts("ab");
    ASSERT_TRUE(play("tap onUpPanel \n wait 1.2 \n tap onGift \n wait 1.2"));
    CFacebookLeaderBoardLayer::createLeaderBoard(director().getRunningScene(), {}, kSortedByNormalOrder);
    director().getRunningScene()->addChild(CFacebookFriendBounsLayer::create());
    // The new save arrives after all four screens were built, so whatever they hold from the old
    // one is out of date.
    changeSave(R"({"coins": "5"})");
    completeOrder("3");
    ASSERT_TRUE(play("wait 1.5 \n tap CFacebookFriendBounsLayer/onClose \n tap onCollect \n wait 0.5"));
    EXPECT_EQ(chips(), 5 + CFacebookGiftLayer::kGiftChips);
}

TEST_F(SocialScreens, TheInvitationsAskTheHostToInvite)
{
    int invitations = 0;
    answer(SNSGameHelper_inviteFacebookFriends, [&invitations] { ++invitations; });
    startRules();
    CAddFBFriendsLayer::showAddFacebookFriendsLayer();
    ASSERT_TRUE(play("wait 1.2 \n expect shown CAddFBFriendsLayer"));
    shot("social_add_friends");
    EXPECT_THAT(drive::textsOf(*shown("m_nodeMsgRect")), ElementsAre(StartsWith("You don’t have any friends yet!")));
    ASSERT_TRUE(play("tap onAddFriends \n tap CAddFBFriendsLayer/onClose \n await gone CAddFBFriendsLayer"));

    CFBLoginLayer::createFBLoginLayer(director().getRunningScene(), {300, 300});
    ASSERT_TRUE(play("wait 0.2 \n tap onLoginFB"));
    EXPECT_EQ(invitations, 2);
}

TEST_F(SocialScreens, MalformedAnswersAndLongOrForeignNamesBreakNoScreen)
{
    startGameWithoutTutorial();
    // The panel, the inbox and the board are open before the answers below come, so these also
    // have to get through screens that are already drawn.
    ASSERT_TRUE(play("tap onUpPanel \n wait 1.2 \n tap onGift \n wait 1.2"));
    CFacebookLeaderBoardLayer* board =
        CFacebookLeaderBoardLayer::createLeaderBoard(director().getRunningScene(), {}, kSortedByNormalOrder);
    // Each of the three groups ends with a usable answer, so the wrong types and missing ids come
    // first and the state checked below is that of the last one.
    for (const std::string_view answer :
         {R"({"friends": "none"})", R"({"friends": [{"name": "no id"}, 7, null]})", "not json", R"([])",
          R"({"friends": [{"id": "x", "name": "李小龍的農場朋友們和他們的雞"},
                          {"id": "y", "name": "Bartholomew Fitzwilliam-Oakenshield the Third of Lower Meadow"}]})"})
        natives::onGetFacebookAllFriendsNative(answer);
    for (const std::string_view answer :
         {R"({"data": {"FbID": "x"}})", R"({"data": [{"FbID": "x", "Level": "many", "custom": 3}]})",
          R"({"data": [{"FbID": "x", "Level": 30, "custom": {"normalOrderScore": 90}}, {"FbID": "y", "Level": 2}]})"})
        natives::onGetRankingDataWithFIDsNative(answer);
    for (const std::string_view answer :
         {R"({"messages": {"request_id": "r"}})", R"({"messages": [{"sender_uid": "x"}, "text"]})",
          R"({"messages": [{"request_id": "r1", "sender_uid": "x"}]})"})
        natives::onGetFacebookMessageDataNative(answer);
    ASSERT_TRUE(play("wait 0.5"));
    shot("social_foreign_names");

    EXPECT_EQ(board->getCellCount(), 3);
    EXPECT_THAT(drive::textsOf(*board->getTable()), Contains(StartsWith("李小龍")));
    // The gift gives just its sender's id, so this name was looked up in the friend list.
    EXPECT_THAT(drive::textsOf(*CFacebookGiftLayer::getInstance()->getTable()),
                Contains("李小龍的農場朋友們和他們的雞"));
    const int64_t before = chips();
    ASSERT_TRUE(play("tap onCollect"));
    EXPECT_EQ(chips(), before + CFacebookGiftLayer::kGiftChips);
}
