/*
 * Checks the social system's friend list, ranking, messages and rewards, partly by calling it
 * directly and partly through the native callbacks that take the host's JSON. The player has the
 * id "me", the name "Sam" and an order score of 60, and the friends made here share that name, so
 * a match by name would pick the wrong row. Friends have to be set before their scores, since the
 * ranking is matched against the list.
 */
#include "core/CGameData.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "store/facebook/CFBSystem.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {
class Friends : public GameTest {
protected:
    void SetUp() override
    {
        answer(SNSGameHelper_getFacebookUid, [] { return std::string("me"); });
        answer(SNSGameHelper_getFacebookUserName, [] { return std::string("Sam"); });
        startRules(R"({"coins": "0", "orderTaskData": {"OrderScore": "60"}})");
    }

    static CFBSystem& social() { return *CFBSystem::config(); }

    /// Friends "a", "b" and so on, who all have the player's name.
    static void receiveScores(std::initializer_list<int> scores)
    {
        Record friends = Record::create();
        Record ranking = Record::create();
        std::string id = "a";
        for (const int score : scores) {
            friends.ensureRecord(id).setString("name", "Sam");
            ranking.ensureRecord(id).setInt("normalOrderScore", score);
            // Moves on to the next letter: three scores go to "a", "b" and "c".
            ++id[0];
        }
        // Has the highest score but is not in the friend list, so it must not show up on the
        // board.
        ranking.ensureRecord("stranger").setInt("normalOrderScore", 999);
        social().setFriendsDic(friends);
        social().serverFriendInfo(ranking);
    }

    // Lists the board from the top as "id score". Positions here count from 0, whereas the
    // player's rank counts from 1.
    static std::vector<std::string> board()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < social().getFriendsCount(kSortedByNormalOrder); ++i) {
            const FriendScoreRecord row = social().getOneSortedFriendInfo(kSortedByNormalOrder, i);
            rows.push_back(row.id + " " + std::to_string(row.getScore(kSortedByNormalOrder)));
        }
        return rows;
    }
};
} // namespace

TEST_F(Friends, ThePlayerIsFoundAmongNamesakesAndOvertakesOnlyLowerScores)
{
    receiveScores({100, 100, 500});
    EXPECT_THAT(board(), ElementsAre("c 500", "b 100", "a 100", "me 60"));
    EXPECT_EQ(social().getSortedRankNum(kSortedByNormalOrder), 4);

    // 60 and 40 make 100, which only draws level with two friends. Adding 400 then gives 500,
    // which passes both and ties with "c".
    EXPECT_FALSE(social().addOrderScore(40, kSortedByNormalOrder));
    EXPECT_TRUE(social().addOrderScore(400, kSortedByNormalOrder));
    EXPECT_THAT(board(), ElementsAre("c 500", "me 500", "b 100", "a 100"));

    // 501 passes "c" at 500. The next 9 points bring 510 but find nobody left to pass.
    EXPECT_TRUE(social().addOrderScore(1, kSortedByNormalOrder));
    EXPECT_FALSE(social().addOrderScore(9, kSortedByNormalOrder));
    EXPECT_EQ(board().front(), "me 510");
    EXPECT_FALSE(social().addOrderScore(1000, kSortedByLevel));
}

TEST_F(Friends, AFailedListKeepsTheOldOneAndARankingAfterLogoutIsIgnored)
{
    // Both are references to running counts, so they reflect posts made after this point.
    const int& failures = countPosts(CFBSystem::kFriendListFailedNotification);
    const int& lists = countPosts(CFBSystem::kFriendListNotification);
    receiveScores({100});
    // Neither a default record nor an empty one replaces the list, and no failure is posted while
    // there is an old list to keep.
    social().setFriendsDic({});
    social().setFriendsDic(Record::create());
    EXPECT_EQ(social().getNameByFBID("a"), "Sam");
    EXPECT_EQ(failures, 0);

    social().logout();
    natives::onGetRankingDataWithFIDsNative(R"({"data": [{"FbID": "a", "Level": 3}]})");
    // The single post belongs to the scores received before the logout; the ranking that came
    // after it added none.
    EXPECT_EQ(lists, 1);
    EXPECT_THAT(board(), IsEmpty());
    EXPECT_FALSE(social().addOrderScore(100, kSortedByNormalOrder));
    // The same call as before, but with no list to fall back on it now counts as a failure.
    social().setFriendsDic({});
    EXPECT_EQ(failures, 1);
}

TEST_F(Friends, MalformedAnswersLeaveThePlayerOnTheBoardOnce)
{
    receiveScores({100});
    for (const char* text :
         {"", "[]", "{", R"({"friends": 1, "data": {}, "messages": "x"})",
          R"({"friends": [7, {}], "data": [[], {"FbID": "a", "custom": 4}], "messages": [{}, null]})",
          R"({"friends": [{"id": "me"}, {"id": "a", "name": []}, {"id": "a"}],
                                 "data": [{"FbID": "a", "Level": 1e99, "custom": {"normalOrderScore": -1e99}}]})"}) {
        natives::onGetFacebookAllFriendsNative(text);
        natives::onGetRankingDataWithFIDsNative(text);
        natives::onGetFacebookMessageDataNative(text);
        EXPECT_THAT(board(), Contains("me 60").Times(1)) << text;
        const int rank = social().getSortedRankNum(kSortedByNormalOrder);
        // The rank starts at 1, so one is taken off to index the rows; a rank of 0 would make the
        // lookup throw.
        EXPECT_EQ(board().at(rank - 1), "me 60") << text;
    }
}

TEST_F(Friends, AMessageEarnsItsGiftOnce)
{
    natives::onGetFacebookMessageDataNative(R"({"messages": [{"request_id": "r9", "sender_name": "Ann"},
                                                             {"request_id": "r1", "sender_name": "李"}]})");
    EXPECT_EQ(social().getOneMsg(1).value().senderName, "李");
    EXPECT_TRUE(social().deleteOneMsg(1));
    EXPECT_THAT(calls("deleteOneFacebookMsg"), ElementsAre("r1"));
    // One message is left, at index 0, so all three of these are out of range.
    for (const int index : {1, 2, -1})
        EXPECT_FALSE(social().deleteOneMsg(index));
    EXPECT_EQ(social().getUnReadMsgCount(), 1);
}

TEST_F(Friends, BonusesAreReachedByTheNumberOfFriends)
{
    Record friends = Record::create();
    // The count stays at 1 from two friends to four, so asking again does not use a bonus up. The
    // last pair expects 0 for 9999 friends.
    for (const auto& [count, bonuses] : {std::pair{1, 0}, {2, 1}, {4, 1}, {5, 2}, {49, 4}, {50, 5}, {9999, 0}}) {
        while (friends.size() < count)
            friends.ensureRecord(friends.size());
        social().setFriendsDic(friends);
        EXPECT_EQ(social().completeFriendBouns(), bonuses) << count;
    }
}

TEST_F(Friends, FiveStoriesPayEachDayAndNoneOnADayThatTheClockWasSetBackTo)
{
    const auto chipsForStories = [this](const char* time) {
        setClock(time);
        const int64_t before = CGameData::data()->getCoins();
        // Seven stories with a restart after each: five pay 10,000 chips, and the count must
        // outlive the restarts for the last two to pay nothing.
        for (int story = 0; story < 7; ++story) {
            social().publishFeedSuccess();
            restart();
        }
        return CGameData::data()->getCoins() - before;
    };
    EXPECT_EQ(chipsForStories("2027-03-10 23:59:00"), 50000);
    EXPECT_EQ(chipsForStories("2027-03-11 00:00:00"), 50000);
    EXPECT_EQ(chipsForStories("2027-03-05 10:00:00"), 0);
    // Still earlier than the latest day used, but one day after the set-back date, and it pays
    // again.
    EXPECT_EQ(chipsForStories("2027-03-06 10:00:00"), 50000);
}
