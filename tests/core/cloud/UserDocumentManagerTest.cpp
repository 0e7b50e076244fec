/*
 * Plays a player's cloud save against a local save server: syncing, binding an identity, restoring
 * by serial number and the alerts in between. The CloudSync fixture wires the manager to the
 * server, and its helpers start an operation and then let its requests run out. The outcome is
 * read from the callback's error, the alert, the stored account and save, and the server's copy. A
 * save's counter, not its level, decides which side is newer.
 */
#include "core/cloud/UserDocumentManager.h"

#include "core/CGameData.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSFunction.h"
#include "core/cloud/UserDocumentHelper.h"
#include "desktop/CloudValue.h"
#include "engine/base/Encoding.h"
#include "engine/net/HttpClient.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/StandInSaveServer.h"

#include <future>

using namespace testing;

namespace {

using Answer = StandInSaveServer::Answer;

// Differs from the -1, 0 and 1 the tests expect, so it shows that a callback has not run.
constexpr int kNotFinished = -99;

// The server belongs to the fixture, so every test starts with no accounts on it. The first login
// gets account 1 with token-1 and SERIAL-1; a login from a second device gets token-2.
class CloudSync : public GameTest {
protected:
    CloudSync()
    {
        startRules();
        // Taken before a test changes anything, so that moveToNewDevice() can put an untouched
        // player in place later.
        m_newPlayersSave = session().liveSave();
        setConfig("kSaveServerURL", m_server.address());
    }

    static UserDocumentManager& cloud() { return *UserDocumentManager::getInstance(); }
    static int level() { return CGameData::data()->getLevel(); }
    static std::string storedAccount() { return SNSFunction_getNSDefaultString("document_info_json"); }

    /// Lets the longest chain of requests run to its end.
    void settle()
    {
        // An answer can start the next request, so waiting and stepping alternate. A first sync
        // already takes three: login, get and sync.
        for (int request = 0; request < 5; ++request) {
            engine::httpClient().waitUntilIdle();
            step();
        }
    }

    SaveServerClient::AnswerCallback remember()
    {
        // Reset here, so a result left by an earlier operation cannot pass for this one's. The
        // callback writes into the fixture and must not outlive it.
        m_error = kNotFinished;
        return [this](int error, const Record& answer) { std::tie(m_error, m_answer) = std::tie(error, answer); };
    }

    void sync(bool showDialogs = true)
    {
        // A return of 0 means only that the sync has started; its result comes through the
        // callback. A failed assertion here leaves this helper, not the test that called it.
        ASSERT_EQ(cloud().beginSyncWithServer(remember(), "", showDialogs, true, false), 0);
        settle();
    }

    void bind(std::string_view userId, std::string_view name)
    {
        ASSERT_EQ(cloud().bindSNSId(userId, name, remember()), 0);
        settle();
    }

    void press(int button, std::string_view text = {})
    {
        ASSERT_TRUE(session().answerAlert(button, text));
        settle();
    }

    std::string alertText()
    {
        const desktop::Alert* alert = session().alert();
        // Empty means no alert is open, which the tests use to show that the player was not asked.
        return alert ? alert->title + "|" + alert->message : "";
    }

    void playTo(int level, int counter)
    {
        changeSave(fmt::format(R"({{"level": "{}"}})", level));
        // Set apart from the level, so a test can give a low level the higher counter and the
        // other way round.
        SNSFunction_setCnt(counter);
    }

    /// A new player, with no account, in this one's place.
    void moveToNewDevice()
    {
        // The stored account must go first: setConfig() reads it again, and in the other order the
        // manager would carry on with the old player's token.
        DocumentInfo().clearLocal();
        cloud().setConfig("Plowreel", "Facebook", 1, UserDocumentHelper::getInstance());
        session().replaceSave(m_newPlayersSave);
        SNSFunction_setCnt(0);
    }

    int levelOnServer(int account)
    {
        // The server holds a wrapped value; the game's own save is a text inside it, from which
        // the level is parsed.
        const Record value = desktop::cloudValue::unwrap(m_server.account(account).save);
        return UserDocumentHelper::getInstance()->parseGameLevelByGameData(value.getString("gameData"));
    }

    StandInSaveServer m_server;
    std::string m_newPlayersSave;
    int m_error = kNotFinished;
    Record m_answer;
};

TEST_F(CloudSync, TheFirstSyncGetsAnAccountAndLaterOnesUseItsToken)
{
    SNSFunction_setCnt(0);
    // The fourth argument enables the sync. Refused calls return -1 at once and send nothing, as
    // the list of requests below confirms.
    EXPECT_EQ(cloud().beginSyncWithServer({}, "", true, false, false), -1) << "not enabled yet";
    EXPECT_EQ(cloud().beginSyncWithServer({}, "", true, true, false), 0);
    EXPECT_EQ(cloud().beginSyncWithServer({}, "", true, true, false), -1) << "one is under way";
    settle();

    cloud().setConfig("Plowreel", "Facebook", 1, nullptr); // Reads the account as the next start would.
    sync();
    EXPECT_EQ(m_error, 0);
    EXPECT_EQ(levelOnServer(1), 1);

    const auto request = [](const std::string& path, const std::string& body) {
        return AllOf(Field(&StandInServer::Request::path, path),
                     Field(&StandInServer::Request::body, StartsWith(body)));
    };
    const auto get = request("/data/get", "type=&uuid=&key=game_data&token=token-1&sig=");
    // The second sync has no login: its get carries the token stored by the first. Matching by
    // prefix leaves the signature's value unchecked.
    EXPECT_THAT(m_server.requests(),
                ElementsAre(request("/auth/login", "app_id=Plowreel&type=&uuid=&password=&checker=0&sig="), get,
                            request("/data/sync", "cas=1&key=game_data&val="), get, request("/data/sync", "cas=")));
}

TEST_F(CloudSync, TheHigherCounterWins)
{
    playTo(12, 9);
    sync();
    // The level differs but the counter does not, so the player is not asked.
    playTo(13, 9);
    sync();
    EXPECT_EQ(alertText(), "") << "equal counters";
    playTo(14, 20);
    sync();
    EXPECT_EQ(levelOnServer(1), 14);

    // A counter of 7 against the server's 20 makes the server's save the newer one, although its
    // level is lower.
    playTo(30, 7);
    sync();
    EXPECT_THAT(alertText(), AllOf(StartsWith("Load Progress!|We found a different"), HasSubstr("restart the game")));
    EXPECT_EQ(level(), 30);
    // Until the player answers, the live game stays as it is and the callback waits.
    EXPECT_EQ(m_error, kNotFinished);

    // Accepting replaces the stored save, the live data and the counter together, then asks the
    // game to exit.
    press(1);
    EXPECT_EQ(m_error, 0);
    EXPECT_EQ(storedSave().getInt("level"), 14);
    EXPECT_EQ(level(), 14);
    EXPECT_EQ(SNSFunction_getCnt(), 20);
    EXPECT_TRUE(session().isExitRequested());
}

TEST_F(CloudSync, WithoutDialogsTheNewerSaveIsLoadedAndPlayGoesOn)
{
    playTo(12, 9);
    sync();
    playTo(3, 2);
    // With dialogs off, 2 against 9 loads the server's save at once, with no alert and no exit.
    sync(false);
    EXPECT_EQ(level(), 12);
    EXPECT_EQ(alertText(), "");
    EXPECT_FALSE(session().isExitRequested());
}

TEST_F(CloudSync, ASaveOfANewerVersionIsLeftAlone)
{
    playTo(12, 9);
    sync();
    const Record value = desktop::cloudValue::unwrap(m_server.account(1).save);
    // The nested record is changed in place, so wrapping the value again carries the higher
    // version to the server.
    value.getRecord("extInfo").setInt("document_version", 2);
    m_server.account(1).save = desktop::cloudValue::wrap(value);

    // One counter lies below the server's 9 and one above it: the first must not load the save,
    // the second must not overwrite it.
    for (const int counter : {1, 50}) {
        playTo(3, counter);
        sync(false);
        EXPECT_EQ(m_error, 0);
        EXPECT_EQ(level(), 3);
        EXPECT_EQ(levelOnServer(1), 12);
    }
}

TEST_F(CloudSync, ABadAnswerChangesNothingAndTheNextSyncWorks)
{
    playTo(12, 9);
    // Each answer is paired with the error it should give. The last is a well-formed refusal: it
    // reports error 0 and passes its "ret" on, and its token must not be stored.
    const std::pair<Answer, int> answers[] = {
        {{R"({"cas": 99})", 500}, 1},
        {{R"({"ret": "", "cas": 99, "val": "eJy)"}, 1},
        {{"<html>"}, 1},
        {{"[1]"}, 1},
        {{"{}"}, 1},
        {{R"({"ret": "INVALID_SIG", "token": "stolen"})"}, 0},
    };
    // The login has to come first. Failed logins leave no account, so each sync tries again; once
    // the clean sync below has got one, later syncs send no login to intercept.
    for (const char* path : {"auth/login", "data/get", "data/sync"}) {
        for (const auto& [answer, error] : answers) {
            SCOPED_TRACE(path + (" " + answer.body));
            const std::string account = storedAccount();
            m_server.interceptOnce(path, [answer = answer] { return answer; });
            sync(false);
            EXPECT_EQ(m_error, error);
            EXPECT_EQ(m_answer.getString("ret"), error ? "" : "INVALID_SIG");
            EXPECT_EQ(storedAccount(), account);
        }
        sync(false);
        EXPECT_EQ(m_error, 0);
    }
    EXPECT_EQ(storedSave().getInt("level"), 12);
    EXPECT_EQ(levelOnServer(1), 12);
}

TEST_F(CloudSync, AHigherCounterWithoutASaveReplacesNothing)
{
    playTo(12, 9);
    // A counter of 99 beats the local 9, but none of these carries a usable save: it is absent,
    // empty, of the wrong type, unreadable, cut short, or too bare, as the one holding nothing but
    // a level of 40.
    for (const char* body : {R"({"cas": 99})", R"({"cas": 99, "val": ""})", R"({"cas": 1e99, "val": [7]})",
                             R"({"cas": 99, "val": "nonsense"})", R"({"cas": 99, "val": "{\"gameData\": \"{\"}"})",
                             R"({"cas": 99, "val": "{\"gameData\": \"{}\"}"})",
                             R"({"cas": 99, "val": "{\"gameData\": \"{\\\"level\\\": \\\"40\\\"}\"}"})"}) {
        m_server.interceptOnce("data/sync", [body] { return Answer{body}; });
        sync();
        // This also shows that no question was raised, since the callback would still be waiting
        // for its answer.
        EXPECT_EQ(m_error, 0) << body;
    }
    EXPECT_EQ(storedSave().getInt("level"), 12);
    // Taking over the counter without the save would make the old local save look as new as the
    // server's.
    EXPECT_LT(SNSFunction_getCnt(), 99);
}

TEST_F(CloudSync, AServerThatIsMissingDownOrSlowOnlyFailsThatSync)
{
    playTo(12, 9);
    // The temporary server is gone by the end of this statement, leaving an address where nothing
    // answers.
    const std::string stoppedServer = StandInSaveServer().address();
    for (const std::string& address : {std::string(), stoppedServer}) {
        setConfig("kSaveServerURL", address);
        sync();
        EXPECT_EQ(m_error, 1) << address;
    }

    setConfig("kSaveServerURL", m_server.address());
    std::promise<void> gaveUp;
    // A shared future can be copied along with the handler, which a plain future cannot.
    m_server.interceptOnce("data/sync", [until = gaveUp.get_future().share()] {
        until.wait();
        return Answer{};
    });
    sync();
    // sync() has returned, so the client has given up by itself. The handler must now be let go,
    // or it would wait for ever.
    gaveUp.set_value();
    EXPECT_EQ(m_error, 1);

    sync();
    EXPECT_EQ(m_error, 0);
    EXPECT_EQ(levelOnServer(1), 12);
}

TEST_F(CloudSync, ASerialNumberRestoresTheSaveOnAnotherDevice)
{
    playTo(12, 9);
    // The first call finds no account and only syncs to get one; the second can show the serial
    // number.
    cloud().showPassportMessageBox();
    settle();
    EXPECT_EQ(alertText(), "") << "without an account, it syncs to get one";
    cloud().showPassportMessageBox();
    EXPECT_THAT(alertText(), HasSubstr("Serial Number:SERIAL-1 You will need it"));
    press(2);

    moveToNewDevice();
    sync();
    cloud().restoreDocument(remember());
    press(1, "SERIAL-1");
    EXPECT_THAT(alertText(), StartsWith("You need to restart the game."));
    // The restored account is held back until the restart is confirmed; until then the device
    // keeps its own token and level.
    EXPECT_THAT(storedAccount(), HasSubstr("token-2")) << "until the player confirms";
    EXPECT_EQ(level(), 1);

    press(1);
    EXPECT_THAT(storedAccount(), HasSubstr("token-1"));
    EXPECT_EQ(storedSave().getInt("level"), 12);
    EXPECT_EQ(levelOnServer(1), 12);
    EXPECT_TRUE(session().isExitRequested());
}

TEST_F(CloudSync, AFailedRestoreSaysWhyAndChangesNothing)
{
    sync();
    m_server.account(1).save.clear();
    moveToNewDevice();

    // The second serial would smuggle in another passport field if it were sent unescaped. The
    // third is valid, but its account's save was emptied above.
    const std::pair<const char*, const char*> cases[] = {
        {"WRONG", "Error|Invalid Serial-Number."},
        {"x&passport=SERIAL-1+%41", "Error|Invalid Serial-Number."},
        {"SERIAL-1", "Error|Game data is empty."},
    };
    for (const auto& [typed, text] : cases) {
        cloud().restoreDocument(remember());
        press(1, typed);
        EXPECT_EQ(alertText(), text) << typed;
        m_error = kNotFinished;
        press(1);
        EXPECT_EQ(m_error, kNotFinished) << "the error's button is no answer to the question before it";
    }

    // An empty serial is turned down on the device: error -1, and the server sees no further
    // request.
    const size_t requests = m_server.requests().size();
    cloud().restoreDocument(remember());
    press(1, "");
    EXPECT_EQ(m_error, -1);
    EXPECT_THAT(m_server.requests(), SizeIs(requests));
    EXPECT_EQ(storedAccount(), "");
    EXPECT_FALSE(session().isExitRequested());
}

TEST_F(CloudSync, AnIdentityWithAnotherAccountOffersThatSave)
{
    playTo(12, 9);
    sync();
    bind("4711", "Zoë");
    // The account's password is derived from the user id, so the same identity gives the same one
    // on any device.
    EXPECT_EQ(m_server.account(1).password, engine::encoding::md5("4711pqnoz*84mxuv"));
    EXPECT_EQ(cloud().bindSNSId("4711", "Zoë", {}), -1) << "bound already";
    sync();

    moveToNewDevice();
    sync();
    // Declining with button 2 changes nothing, so the second pass meets the same question and
    // accepts it. The name is passed empty here, so the one shown comes from the first account.
    for (const int button : {2, 1}) {
        EXPECT_EQ(level(), 1);
        EXPECT_THAT(storedAccount(), HasSubstr("token-2"));
        bind("4711", "");
        EXPECT_THAT(alertText(), StartsWith("Load Progress?|Do you want to load Zoë's level 12 save file? Warning"));
        press(button);
    }
    EXPECT_EQ(storedSave().getInt("level"), 12);
    EXPECT_THAT(storedAccount(), HasSubstr("token-1"));
    EXPECT_TRUE(session().isExitRequested());
}

TEST_F(CloudSync, AnIdentityWhoseAccountHasNoSaveOffersNothing)
{
    sync();
    bind("4711", "");
    m_server.account(1).save.clear();

    moveToNewDevice();
    sync();
    bind("4711", "");
    EXPECT_EQ(m_error, 0);
    EXPECT_EQ(alertText(), "");
    // With nothing to offer, the device stays on its own account instead of moving to the empty
    // one.
    EXPECT_THAT(storedAccount(), HasSubstr("token-2"));
}

TEST_F(CloudSync, ARefusedTokenOffersToLogInAgain)
{
    sync();
    m_server.interceptOnce("auth/bind", [] { return Answer{R"({"ret": "INVALID_TOKEN"})"}; });
    bind("4711", "");
    EXPECT_THAT(alertText(), HasSubstr("Invalid user token."));
    press(1);
    EXPECT_THAT(alertText(), StartsWith("Please enter your Serial Number:"));
}

TEST_F(CloudSync, MayAskThePlayerFromTheQuestionToTheAnswerThatCouldAskAgain)
{
    sync();
    EXPECT_FALSE(cloud().mayAskPlayer());
    moveToNewDevice();
    sync();

    // The serial's prompt, then the restore under way, whose answer shows an alert of its own.
    cloud().restoreDocument(remember());
    EXPECT_TRUE(cloud().mayAskPlayer()) << "the prompt is open";
    std::promise<void> answered;
    m_server.interceptOnce("auth/restore", [until = answered.get_future().share()] {
        until.wait();
        return Answer{R"({"ret": "INVALID_PASSPORT"})"};
    });
    // Not press(), which would wait for the network to fall idle while the server is held by a
    // promise that this thread has yet to keep.
    ASSERT_TRUE(session().answerAlert(1, "SERIAL-1"));
    EXPECT_TRUE(cloud().mayAskPlayer()) << "the restore is under way";
    answered.set_value();
    settle();
    EXPECT_EQ(alertText(), "Error|Invalid Serial-Number.");
    EXPECT_TRUE(cloud().mayAskPlayer());
    press(1);
    EXPECT_FALSE(cloud().mayAskPlayer());

    // A host that closes an alert without a text leaves no question open.
    cloud().restoreDocument(remember());
    natives::alertCallBackNative(2, std::nullopt);
    EXPECT_FALSE(cloud().mayAskPlayer());
}

} // namespace
