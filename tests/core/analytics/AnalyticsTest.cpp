/*
 * Checks what the analytics calls leave behind: events, statistics read back as text through the
 * natives, a payment request caught by a local server, and salted digests. The Analytics tests run
 * on the GameTest fixture, which gives them the recorded events, settings and host answers; the
 * QVMD5 test needs no game.
 */
#include "core/analytics/CDataCollectSystem.h"
#include "core/analytics/QVMD5.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "tests/support/engine/StandInServer.h"
#include "tests/support/game/GameTest.h"

#include <thread>

using namespace testing;

using Analytics = GameTest;

TEST_F(Analytics, EventsHaveTheirShapes)
{
    CDataCollectSystem::costGems("GemsShopSlot", 30);
    CDataCollectSystem::spinNum(3, 2, 17);
    CDataCollectSystem::completeGameGuide("continuegame");
    // Case matters: this spelling also sends the tutorial event, so four calls make five events.
    CDataCollectSystem::completeGameGuide("ContinueGame");
    EXPECT_THAT(events(), ElementsAre(R"(GemsEvent {"type":"GemsShopSlot"} 30)", "Machine-3 BetType-2 17",
                                      "CompleteGameGuide continuegame", "CompleteGameGuide ContinueGame", "tutorial "));
}

TEST_F(Analytics, RunAndMachineCountBigWinsDifferently)
{
    EXPECT_FALSE(natives::getStatExportDataNative());
    EXPECT_EQ(natives::getSessionStatNative(), "");

    CDataCollectSystem::logSpin(10, 1, 100, 0);
    CDataCollectSystem::logSpin(10, 1, 100, 500);
    CDataCollectSystem::logSpin(10, 2, 100, 1000);
    CDataCollectSystem::logSpin(2, 1, 100, 1000);
    CDataCollectSystem::logActivity("ship", 7, -5);
    EXPECT_EQ(natives::getSessionStatNative(), "4,3,2,300,2500");
    // Rows are grouped by machine, then bet type, in numeric order. Machine 10 with bet type 1
    // holds [2,1,0,200,500]: two spins, one win, bets of 200 and winnings of 500. The middle
    // figure stays 0 for a win of five times the bet and counts one of ten times.
    EXPECT_EQ(
        natives::getStatExportDataNative(),
        R"({"spin":{2:{1:[1,1,1,100,1000]},10:{1:[2,1,0,200,500],2:[1,1,1,100,1000]}},"act":{"ship":{7:[1,-5]}}})");
}

TEST_F(Analytics, PaymentLogEscapesItsValues)
{
    const StandInServer server([](const StandInServer::Request&) { return StandInServer::Answer{}; });
    setConfig("kPaymentServerURL", server.address());
    answer(SNSGameHelper_getCurrentUserID, [] { return "a#b"; });
    natives::cstatshelperLogpayment("gem", 1, 0.99f, "7&num=9");
    // The request arrives on its own time, so this polls for up to ten seconds.
    for (int i = 0; i < 1000 && server.requests().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(server.requests()[0].method, "POST");
    // Unescaped, the order id would add a second num field and the # would cut the query short.
    EXPECT_EQ(server.requests()[0].target, "/purchase.do?method=callback&app_id=plowreel-desktop&user_id=1_a%23b"
                                           "&val=0.99&oid=7%26num%3D9&ctype=gem&num=1");
}

TEST_F(Analytics, HashesTakeTheirSalts)
{
    setConfig("kHashSalt", "c");
    setConfig("kCommonHashSalt", "d");
    // The salt goes behind the text: this is the MD5 of "abc". The common variant returns the
    // joined text unhashed.
    EXPECT_EQ(natives::getHashOfString("ab"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(natives::getHashOfStringCommon("ab"), "abd");
}

TEST(QVMD5, GivesThePublishedDigests)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // One object serves all cases, so nothing of one digest may leak into the next.
    QVMD5 md5;
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(md5.GetStringMD5Values(text), digest) << text;
}
