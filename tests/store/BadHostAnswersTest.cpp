/*
 * Feeds malformed, extreme and overlong answers to screens that are already open, and checks after
 * each one that no chips were paid and nothing new lies on top. The first test pushes texts
 * through the native callbacks that the host would call; the second changes what the host returns
 * when the offers are read again. Both start from zero coins, so any payment shows up at once, and
 * both finish by measuring the visible labels. The answers within a test run against the same
 * screens, so each meets whatever state the earlier ones left.
 */
#include "core/CGameData.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "store/facebook/CFacebookGiftLayer.h"
#include "store/facebook/CFacebookLeaderBoardLayer.h"
#include "store/offer/CIapActivityLayer.h"
#include "store/offer/CIapActivitySystem.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;
using namespace testing;

// What the host relays from the social network and the offer server may be anything. With the screens open, no answer
// may crash them, pay what was not sent, cover them with something that takes the touches, or stretch a label until it
// is unreadable.

namespace {

std::string repeated(std::string_view text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// 24 characters twelve times make 288, with spaces where a line can break.
const std::string kLongLatin = repeated("Bartholomew Fitzwilliam ", 12);
// Nine characters ten times make 90, with no space to break a line at.
const std::string kLongChinese = repeated("李小龍的農場朋友們", 10);
// Both characters lie outside the basic plane: four bytes each in UTF-8 and a surrogate pair in
// UTF-16, so cutting the text at an arbitrary unit could split one.
const std::string kFourByte = repeated("𠜎🐔", 40);

class BadHostAnswers : public PlayTest {
protected:
    BadHostAnswers()
    {
        answer(SNSGameHelper_isFacebookLogin, [] { return true; });
        answer(SNSGameHelper_getFacebookUid, [] { return std::string("me"); });
        // The player's own name is an awkward one too, not just the names that arrive in answers.
        answer(SNSGameHelper_getFacebookUserName, [] { return kFourByte; });
        answer(SNSGameHelper_getFBImagePath,
               [](NullableText id) { return fmt::format("fb_friend_{}.png", id.value_or("")); });
    }

    static int64_t chips() { return CGameData::data()->getCoins(); }

    /// Every label that the player can see is drawn at least at about half of its size.
    static void expectReadableLabels(std::string_view after)
    {
        for (Node* node : drive::shownNodes()) {
            const auto* label = dynamic_cast<Label*>(node);
            if (!label || label->getText().empty())
                continue;
            // A label with font size 24, for instance, must be at least 12 high. Empty labels were
            // skipped above, as they have no text to read.
            EXPECT_GE(label->getContentSize().height, 0.5f * label->getFontSize())
                << "\"" << label->getText() << "\" after " << after;
        }
    }
};

// Selects which of the three native callbacks an answer is delivered through.
enum class Channel { Friends, Ranking, Messages };

struct BadAnswer {
    Channel channel;
    std::string text;
};

} // namespace

TEST_F(BadHostAnswers, NoneBreaksTheSocialScreensOrPaysAGift)
{
    startGameWithoutTutorial(R"({"coins": "0"})");
    ASSERT_TRUE(play("tap onUpPanel \n wait 1.2 \n tap onGift \n wait 1.2"));
    // The gift screen was opened by the taps above; with the leader board added to the same scene,
    // both are present for every answer.
    CFacebookLeaderBoardLayer::createLeaderBoard(director().getRunningScene(), {}, kSortedByNormalOrder);
    ASSERT_TRUE(play("wait 1"));

    // The order matters: the last messages answer leaves the gifts that are collected after the
    // loop. The lists go from text that does not parse, through wrong types and nulls, to
    // well-formed entries with extreme values.
    const std::vector<BadAnswer> answers = {
        {Channel::Friends, "not json"},
        {Channel::Friends, ""},
        {Channel::Friends, R"({"friends": null})"},
        {Channel::Friends, R"({"friends": {"id": "x"}})"},
        {Channel::Friends, R"({"friends": [null, 7, "x", [], {"id": null, "name": null}, {"id": 12, "name": 3.5}]})"},
        {Channel::Friends, R"({"friends": []})"},
        {Channel::Friends, fmt::format(R"({{"friends": [{{"id": "x", "name": "{}"}}, {{"id": "y", "name": "{}"}},
                                          {{"id": "z", "name": "{}"}}, {{"id": "me", "name": "{}"}}]}})",
                                       kLongLatin, kLongChinese, kFourByte, kLongLatin)},
        {Channel::Ranking, "[1, 2"},
        {Channel::Ranking, R"({"data": null})"},
        {Channel::Ranking, R"({"data": []})"},
        {Channel::Ranking, R"({"data": [{"FbID": null}, {"FbID": "x", "Level": null, "custom": null}]})"},
        {Channel::Ranking, R"({"data": [{"FbID": "x", "Level": 1e308, "custom": {"normalOrderScore": 1e308}},
                                        {"FbID": "y", "Level": -5, "custom": {"normalOrderScore": -99999999999}},
                                        {"FbID": "z", "Level": "30", "custom": {"normalOrderScore": "lots"}}]})"},
        {Channel::Messages, "<html>"},
        {Channel::Messages, R"({"messages": null})"},
        {Channel::Messages, R"({"messages": []})"},
        {Channel::Messages, R"({"messages": [null, {"request_id": null, "sender_uid": null}, {"request_id": 5}]})"},
        {Channel::Messages, fmt::format(R"({{"messages": [{{"request_id": "r1", "sender_uid": "x"}},
                                            {{"request_id": "r2", "sender_uid": "q", "sender_name": "{}"}},
                                            {{"sender_uid": "y"}}]}})",
                                        kFourByte)},
    };
    for (const BadAnswer& answer : answers) {
        // Names the answer in any failure below, since the checks are the same for all of them.
        SCOPED_TRACE(answer.text);
        switch (answer.channel) {
        case Channel::Friends: natives::onGetFacebookAllFriendsNative(answer.text); break;
        case Channel::Ranking: natives::onGetRankingDataWithFIDsNative(answer.text); break;
        case Channel::Messages: natives::onGetFacebookMessageDataNative(answer.text); break;
        }
        // Gives the screens time to react to the answer before the checks look at them.
        ASSERT_TRUE(play("wait 0.3"));
        EXPECT_EQ(chips(), 0);
        EXPECT_EQ(session().overlay(), nullptr);
    }
    expectReadableLabels("all answers");
    shot("social_bad_answers");

    // Two gifts have an id to collect them by; the one without is not offered.
    ASSERT_TRUE(play("tap onCollect \n wait 0.5 \n tap onCollect \n wait 0.5 \n expect gone onCollect"));
    // The balance was still zero after the last answer, so the whole sum comes from the two taps.
    // The stored save is compared as well, because a payment that is held in memory alone would be
    // lost on quitting.
    EXPECT_EQ(chips(), 2 * CFacebookGiftLayer::kGiftChips);
    EXPECT_EQ(storedSave().getInt64("coins"), 2 * CFacebookGiftLayer::kGiftChips);
    ASSERT_TRUE(play("tap CFacebookGiftLayer/onClose \n await gone CFacebookGiftLayer"));
}

TEST_F(BadHostAnswers, AnOpenOfferSurvivesABrokenListAndSellsWhatItShows)
{
    std::string offers = R"({"1": {"FID": "1", "IapRange": "{0,99}", "LevelRange": "{1,99}",
        "StartTime": "2027-03-10 00:00:00", "EndTime": "2027-03-10 12:00:30", "RewardType": "1",
        "RewardCount": "1500000", "CurrentCost": "4.99"}})";
    // Captures the text by reference, so assigning to it in the loop changes what the next read
    // receives.
    answer(SNSGameHelper_getIapActivityData, [&offers] { return offers; });
    startGameWithoutTutorial(R"({"coins": "0", "level": "10"})");
    CIapActivityLayer::create()->show(nullptr);
    ASSERT_TRUE(play("wait 1.5 \n expect text _labelCost $4.99"));
    // Kept for comparison: the offer screen is already open here, so the test asks that the
    // overlay stays the same one, not that there is none.
    const Node* overlay = session().overlay();

    // The offer's window ends while the screen is open; each reload then reads a broken list.
    for (const std::string_view text :
         {"", "not json", "null", "[]", R"({"2": null})", R"({"2": {"FID": "2", "RewardCount": "-5"}})",
          R"({"3": {"FID": "3", "IapRange": "{0,99}", "LevelRange": "{1,99}", "StartTime": "2027-03-10 00:00:00",
                   "EndTime": "2099-01-01 00:00:00", "RewardType": "1", "RewardCount": "-100", "CurrentCost": "4.99"}})",
          R"({"4": {"FID": "4", "IapRange": "{0,99}", "LevelRange": "{1,99}", "StartTime": "2027-03-10 00:00:00",
                   "EndTime": "2099-01-01 00:00:00", "RewardType": "7", "RewardCount": "1e400", "CurrentCost": "1e400"}})"}) {
        SCOPED_TRACE(text);
        offers = text;
        // Has to follow the assignment, so that the reload finds the new text.
        CIapActivitySystem::config()->setNeedReload();
        ASSERT_TRUE(play("wait 1"));
        EXPECT_EQ(chips(), 0);
        EXPECT_EQ(session().overlay(), overlay);
        // Some lists carry counts of -5 and -100; neither may come out as a negative reward.
        EXPECT_GE(CIapActivitySystem::config()->getRewardCount(), 0);
    }
    expectReadableLabels("a broken list");
    // With no offer left to sell, a tap on the stale screen asks the store for nothing.
    if (shown("CIapActivityLayer"))
        ASSERT_TRUE(play("tap onBuy \n wait 1"));
    EXPECT_EQ(session().overlay(), overlay);
    // Three separate traces of a purchase are ruled out: a request to the store, chips in the
    // balance and money in the payment total.
    EXPECT_THAT(calls("buyIAPItem"), IsEmpty());
    EXPECT_EQ(chips(), 0);
    EXPECT_EQ(SNSFunction_getTotalPayment(), 0);
}
