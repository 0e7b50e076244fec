/*
 * Runs the email reward system against a local server whose answer each test chooses. An exchange
 * sets the answer, triggers a check, waits for the network to go idle and then steps the game, so
 * the assertions see the outcome. The save starts with a reward count of 300, which is what later
 * prizes are measured against.
 */
#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Encoding.h"
#include "engine/net/HttpClient.h"
#include "store/email/CSendingioSystem.h"
#include "tests/support/engine/StandInServer.h"
#include "tests/support/game/GameTest.h"

#include <mutex>

using namespace testing;

namespace {
class EmailRewards : public GameTest {
protected:
    void SetUp() override
    {
        setConfig("kRewardNetworkURL", m_server.address());
        setConfig("kRewardServerURL", m_server.address());
        setConfig("kRewardPublisherID", "pub");
        setConfig("kRewardAppID", "app");
        setConfig("kRewardSalt", "salt");
        // The id holds a slash, a question mark and an ampersand, which would change the meaning
        // of a URL if they were left unescaped.
        startRules(R"({"uuid": "a/b?c&d", "coins": "0", "nsendingio": {"rewardCount": "300"}})");
    }

    static CSendingioSystem& email() { return *CSendingioSystem::getInstance(); }
    static int64_t chips() { return CGameData::data()->getCoins(); }

    /// Has the server answer the request that `check` sends.
    void exchange(const std::function<void()>& check, std::string body, int status = 200)
    {
        {
            // The lock ends with this block, before the check is sent; holding it while waiting
            // would block the handler, which needs the same mutex to answer.
            const std::scoped_lock lock(m_mutex);
            m_answer = {std::move(body), status};
        }
        check();
        engine::httpClient().waitUntilIdle();
        step();
    }
    static void checkRewards() { email().checkRewards(); }
    static void checkStatus() { email().checkUserStatus(); }

    std::mutex m_mutex;
    StandInServer::Answer m_answer;
    // Declared after the mutex and the answer that its handler uses, so it is built after them and
    // destroyed before them.
    StandInServer m_server{[this](const StandInServer::Request&) {
        const std::scoped_lock lock(m_mutex);
        return m_answer;
    }};
};
} // namespace

TEST_F(EmailRewards, OnlyTheGrowthOfThePrizeIsPaidAndOneSaveHoldsChipsAndClaim)
{
    std::string fetchedAtOnce;
    // Takes the save at the moment the game asks the host to store it. Loading that copy later
    // shows whether the claim was already in it beside the chips: if not, the same prize would pay
    // again.
    answer(SNSGameHelper_saveGame, [&] { fetchedAtOnce = CGameData::data()->getSaveString(); });
    exchange(checkRewards, R"(({"prizeValue": 500}))");
    // The prize is 500 and 300 are already counted, which leaves 200.
    EXPECT_EQ(chips(), 200);
    EXPECT_THAT(calls("showAlert"), ElementsAre(HasSubstr("You have earned 200 Gleanor Slot Chips by email.")));

    const StandInServer::Request request = m_server.requests().at(0);
    EXPECT_EQ(request.path, "/api/sendingRewardGet.php");
    EXPECT_THAT(request.parameters, ElementsAre(Pair("sig", engine::encoding::md5("a/b?c&d-salt-1804680000")),
                                                Pair("time", "1804680000"), Pair("userID", "a/b?c&d")));

    CGameData::data()->readGameData(fetchedAtOnce);
    exchange(checkRewards, R"(({"prizeValue": 500}))");
    EXPECT_EQ(chips(), 200);
}

TEST_F(EmailRewards, BadAnswersPayNothing)
{
    exchange(checkRewards, R"(({"prizeValue": 500}))", 500);
    // Among these, one lacks the surrounding parentheses, 100 lies below the 300 already counted,
    // and 3000000000 does not fit a signed 32-bit integer.
    for (const char* body : {"", "{}", R"({"prizeValue": 500})", R"(({"prizeValue": 100}))", R"(({"prizeValue": []}))",
                             R"(({"prizeValue": -1e300}))", R"(({"prizeValue": 1e300}))",
                             R"(({"prizeValue": 3000000000}))", R"(({"prizeValue": null}))", "(null)"})
        exchange(checkRewards, body);
    // One exchange with status 500 and ten bodies.
    EXPECT_THAT(m_server.requests(), SizeIs(11));
    EXPECT_EQ(chips(), 0);
    EXPECT_EQ(email().getRewardCount(), 300);
    EXPECT_THAT(calls("showAlert"), IsEmpty());
}

TEST_F(EmailRewards, AnAnswerIsNotPaidIntoAnotherPlayersSave)
{
    const auto checkAndSwitch = [this] {
        checkRewards();
        checkRewards();
        // Replaces the save before the exchange steps the game, so the answer to the first check
        // meets a different player.
        changeSave(R"({"uuid": "0"})");
    };
    exchange(checkAndSwitch, R"(({"prizeValue": 500}))");
    EXPECT_EQ(chips(), 0);

    exchange(checkRewards, "");
    exchange(checkStatus, "");
    EXPECT_THAT(m_server.requests(), SizeIs(1)) << "one at a time, and none without an id";
}

TEST_F(EmailRewards, TheStatusIsAskedUntilItIsConfirmed)
{
    exchange(checkStatus, R"({"status": "pending"})");
    // A number is not taken as a status, so the earlier text remains.
    exchange(checkStatus, R"({"status": 1})");
    EXPECT_EQ(email().getSIStatus(), "pending");

    exchange(checkStatus, R"({"status": "confirmed"})");
    // Sends nothing, as the status is already confirmed; hence three requests for four checks.
    exchange(checkStatus, R"({"status": "pending"})");
    EXPECT_TRUE(email().isUserConfirmed());
    ASSERT_THAT(m_server.requests(), SizeIs(3));
    EXPECT_EQ(m_server.requests()[0].target, "/publisher_user/a%2Fb%3Fc%26d?publisher_id=pub&app_id=app");

    answer(SNSGameHelper_getIDFA, [] { return std::string("x&y"); });
    EXPECT_THAT(email().getSignUpURL(),
                EndsWith("/mobile-signup?publisherappid=49&idfa=x%26y&publisher_user_id=a%2Fb%3Fc%26d"));
}
