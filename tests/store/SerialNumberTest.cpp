#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/SNSGameHelper.h"
#include "core/cloud/DocumentInfo.h"
#include "core/cloud/UserDocumentHelper.h"
#include "core/cloud/UserDocumentManager.h"
#include "engine/net/HttpClient.h"
#include "store/settings/CSettingLayer.h"
#include "tests/support/game/PlayTest.h"
#include "tests/support/game/StandInSaveServer.h"

using namespace testing;

namespace {

class SerialNumber : public PlayTest {
protected:
    SerialNumber()
    {
        answer(SNSGameHelper_isFacebookLogin, [] { return true; });
        startGameWithoutTutorial();
        m_newPlayersSave = session().liveSave();
        setConfig("kSaveServerURL", m_server.address());
    }

    void settle()
    {
        // One wait is not enough, because handling an answer in step() may send the next request;
        // five rounds let such a chain run out.
        for (int request = 0; request < 5; ++request) {
            engine::httpClient().waitUntilIdle();
            step();
        }
    }

    std::string alertText()
    {
        const desktop::Alert* alert = session().alert();
        // Title and message are joined by a bar, so StartsWith tests the title and HasSubstr finds
        // text in either.
        return alert ? alert->title + "|" + alert->message : "";
    }

    void openSerialNumber()
    {
        // The lobby's notice of bonus gems for a returning player.
        wait(1);
        if (session().alert())
            ASSERT_TRUE(session().answerAlert(1));
        CSettingLayer::showSettingLayerWithDelegate(nullptr);
        ASSERT_TRUE(play("wait 1.5 \n tap onSerialNum \n await shown CSaveDataDialog \n wait 1.5"));
    }

    StandInSaveServer m_server;
    std::string m_newPlayersSave;
};

TEST_F(SerialNumber, IsShownAndBringsTheFarmToAnotherDevice)
{
    changeSave(R"({"level": "12"})");
    SNSFunction_setCnt(9);
    openSerialNumber();
    shot("serial_number");
    ASSERT_TRUE(play("tap onView"));
    settle();
    ASSERT_TRUE(play("tap onView"));
    EXPECT_THAT(alertText(), HasSubstr("Serial Number:SERIAL-1"));
    ASSERT_TRUE(session().answerAlert(2));
    settle();
    // Getting a number leaves the login alone; the one logout counted at the end therefore comes
    // from the restore.
    EXPECT_THAT(calls("facebookLogout"), IsEmpty());

    // Another device, with a new player's farm.
    DocumentInfo().clearLocal();
    UserDocumentManager::getInstance()->setConfig("Plowreel", "Facebook", 1, UserDocumentHelper::getInstance());
    session().replaceSave(m_newPlayersSave);
    SNSFunction_setCnt(0);
    UserDocumentManager::getInstance()->syncData({}, false);
    settle();

    openSerialNumber();
    ASSERT_TRUE(play("tap onRetrieve"));
    EXPECT_THAT(alertText(), HasSubstr("Serial Number"));
    ASSERT_TRUE(session().answerAlert(1, "SERIAL-1"));
    settle();
    EXPECT_THAT(alertText(), StartsWith("You need to restart the game."));
    ASSERT_TRUE(session().answerAlert(1));
    settle();
    EXPECT_EQ(storedSave().getInt("level"), 12);
    EXPECT_THAT(calls("facebookLogout"), SizeIs(1)) << "the farm now belongs to that device's account";
    ASSERT_TRUE(play("expect shown CSaveDataDialog"));
}

} // namespace
