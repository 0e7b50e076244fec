/*
 * Drives the natives by which the host reaches the game, and the GameConfig functions beside them.
 * Each test starts the rules with a chosen save, calls natives as the host would, and looks at the
 * live data, the stored save or the recorded host calls. Malformed answers are mixed in
 * throughout, because the game must drop them without losing what it already has.
 */
#include "core/bridge/Natives.h"

#include "core/CGameData.h"
#include "core/bridge/GameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/NotificationCenter.h"
#include "store/facebook/CFBSystem.h"
#include "store/vip/CVipSystem.h"
#include "tests/support/game/GameTest.h"

using namespace natives;
using namespace testing;

using Natives = GameTest;

TEST_F(Natives, GrantsAreSaved)
{
    // The rows run in order on one player, so each builds on the last: 100000 coins become 100500,
    // then 99500. Type 7 is unknown and changes nothing, yet still saves. A level is set, not
    // added, and is held between 1 and 169; setting it also clears the 12 experience points.
    const struct {
        int type;
        int amount;
        const char* key;
        int stored;
    } cases[] = {
        {kHostResourceChips, 500, "coins", 100500},
        {kHostResourceChips, -1000, "coins", 99500},
        {kHostResourceGems, 7, "gems", 7},
        {kHostResourceFarmCoins, 25, "farmcoins", 525},
        {7, 5, "coins", 99500},
        {kHostResourceLevel, 30, "level", 30},
        {kHostResourceLevel, 30, "exp", 0},
        {kHostResourceLevel, -4, "level", 1},
        {kHostResourceLevel, 5000, "level", 169},
    };
    startRules(R"({"exp": "12"})");
    for (const auto& grant : cases) {
        // Without this, a save made for an earlier row would satisfy the check below.
        forgetCalls();
        addGameResourceNative(grant.type, grant.amount);
        EXPECT_GE(saveCount(), 1) << grant.type;
        EXPECT_EQ(storedSave().getInt(grant.key), grant.stored) << grant.type << " " << grant.amount;
    }
}

TEST_F(Natives, VipLevelComesWithoutItsRewards)
{
    startRules();
    addGameResourceNative(kHostResourceVipLevel, 2);
    EXPECT_EQ(CVipSystem::config()->getCurVipID(), 2);
    EXPECT_FALSE(CVipSystem::config()->canGetLevelUpReward());
}

TEST_F(Natives, BalancesAreHeldWithin32Bits)
{
    startRules(R"({"coins": "3000000000", "gems": "8", "level": "5"})");
    addGameResourceNative(kHostResourceTotalSpins, -3);
    EXPECT_EQ(getGameResourceNative(kHostResourceFarmCoins), 0);

    std::array<int32_t, 4> dump{};
    // The dump is all or nothing: 15 bytes cannot hold four 32-bit values, so it returns 0 and
    // leaves the buffer untouched.
    EXPECT_EQ(GameConfig::dumpProtectedData(std::as_writable_bytes(std::span(dump)).first(15)), 0);
    EXPECT_THAT(dump, Each(0));
    EXPECT_EQ(GameConfig::dumpProtectedData(std::as_writable_bytes(std::span(dump))), 16);
    // The save's 3000000000 coins are cut to the largest signed 32-bit value instead of wrapping
    // to a negative one.
    EXPECT_THAT(dump, ElementsAre(2147483647, 8, 0, 5));
}

TEST_F(Natives, UnreadableSaveIsRefusedAndKept)
{
    startRules(R"({"coins": "7"})");
    // No text at all counts as success and leaves the running game's 7 coins alone.
    EXPECT_TRUE(setGameData(std::nullopt));
    EXPECT_EQ(CGameData::data()->getCoins(), 7);
    EXPECT_FALSE(setGameData("{cut short"));
    // The refused text is written out whole; the call without a text wrote nothing.
    EXPECT_THAT(calls("writeToDocumentsFile"), ElementsAre(EndsWith(" {cut short")));
}

TEST_F(Natives, FriendsAndScoresSkipWhatHasNoId)
{
    startRules();
    onGetFacebookAllFriendsNative(
        R"({"friends": [{"id": "7", "name": "Ann"}, {"name": "No id"}, 5, {"id": 3}, null, {"id": "9"}]})");
    // Numeric ids are accepted as well as texts. The entry after the null is not asked for,
    // although it has an id.
    EXPECT_THAT(calls("getRankingDataWithFIDs"), ElementsAre("7,3"));

    onGetRankingDataWithFIDsNative(R"({"data": [{"Level": 50}, {"FbID": "3", "custom": "none"},
                                                {"FbID": "7", "Level": 12, "custom": {"normalOrderScore": -1}}]})");
    const std::vector<FriendScoreRecord>& friends = CFBSystem::config()->getFriends();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].name, "Ann");
    // The level comes first, then normalOrderScore; scores that were not sent are 0. The friends
    // keep the order of their own list, although the scores came in another.
    EXPECT_THAT(friends[0].scores, ElementsAre(12, -1, 0, 0, 0));
    EXPECT_THAT(friends[1].scores, Each(0));

    forgetCalls();
    for (const NullableText answer : {NullableText(), {"nonsense"}, {R"({"friends": []})"}, {R"({"friends": {}})"}})
        onGetFacebookAllFriendsNative(answer);
    EXPECT_THAT(calls("getRankingDataWithFIDs"), IsEmpty());
}

TEST_F(Natives, MessagesArriveUnread)
{
    startRules();
    onGetFacebookMessageDataNative(
        R"({"messages": [{"message": "No id"}, {"request_id": "r1", "sender_name": "Ann"}]})");
    // A missing answer must not clear the message that has already arrived.
    onGetFacebookMessageDataNative(std::nullopt);
    ASSERT_EQ(CFBSystem::config()->getMsgCount(), 1);
    EXPECT_THAT(CFBSystem::config()->getOneMsg(0), Optional(FieldsAre("r1", "", "", "Ann", true)));
}

TEST_F(Natives, ProxyAnswersArePostedUnderTheirNames)
{
    std::vector<int> heard;
    for (const Native& native : all()) {
        if (native.className != std::string_view(hostClass::kServerProxyHelper))
            continue;
        // Turns a native's name into its notification's: getThingNative would be heard as
        // kGetThing.
        std::string name = fmt::format("k{}", native.name.substr(0, native.name.rfind("Native")));
        name[1] = static_cast<char>(std::toupper(name[1]));
        engine::notifications().addObserver(
            &heard, name, [&](const engine::Value& answer) { heard.push_back(Record(answer).getInt("n", -1)); });
        for (const std::string answer : {R"({"n": 4})", "nonsense", "null"})
            native.callWithTexts({&answer, 1});
        // An unreadable answer is still posted, as a record without "n", so whoever waits for it
        // hears something. The exchange empties the list for the next native.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(4, -1, -1)) << name;
        engine::notifications().removeAllObservers(&heard);
    }
}

TEST_F(Natives, AreCalledByNameOnlyWithFittingArguments)
{
    using Texts = std::vector<std::string>;
    startRules();
    EXPECT_FALSE(find("noSuchNative"));
    // Wrong are too few arguments, too many, a word for a number, and a number beyond 32 bits.
    for (const Texts& wrong : {Texts{}, Texts{"1", "2"}, Texts{"chips"}, Texts{"99999999999"}})
        EXPECT_FALSE(find("getGameResourceNative")->callWithTexts(wrong));
    EXPECT_EQ(find("getGameResourceNative")->callWithTexts(Texts{"1"}), HostValue(100000));
}

TEST_F(Natives, QuestWaitIsAskedForOnceAnHour)
{
    startRules();
    EXPECT_EQ(GameConfig::getQuestWaitingTime(), 8 * 3600);
    setConfig("kQuestWaitHours", "2");
    // The first call fixes the value for an hour: at 3590 seconds the old one still holds, at 3602
    // the setting is read again.
    jump(3590);
    EXPECT_EQ(GameConfig::getQuestWaitingTime(), 8 * 3600);
    jump(12);
    EXPECT_EQ(GameConfig::getQuestWaitingTime(), 2 * 3600);
}
