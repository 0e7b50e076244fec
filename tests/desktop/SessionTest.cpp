/*
 * Drives the desktop host on temporary home folders and checks what reaches the disk, the game and
 * the player. Two tests open sessions themselves, since what counts there is what a later run
 * finds in the same folder; the others work through the shared fixture. There a test changes the
 * game or hands text to the bridge functions, lets frames pass with step(), and compares the live
 * game, the host's stored save and the files. Which frame a change falls into matters, so the
 * order of these calls is part of what is tested.
 */
#include "core/CGameData.h"
#include "core/bridge/GameConfig.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSFunction.h"
#include "core/cloud/UserDocumentManager.h"
#include "desktop/Host.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Json.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchListener.h"
#include "engine/resources/Files.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

#include <sys/resource.h>

#include <csignal>

namespace fs = std::filesystem;
using namespace engine;
using namespace testing;

namespace {

using DesktopHost = GameTest;

// The fixed seed and virtual time make runs on the same folder repeatable. A reported problem
// fails the test without ending it, so the caller still gets whatever open() returned.
std::unique_ptr<desktop::Session> openOn(const TempFolder& home)
{
    std::string problem;
    auto session = desktop::Session::open({.home = home.path(), .seed = 1, .virtualTime = true}, problem);
    EXPECT_EQ(problem, "");
    return session;
}

/// A run of the game in a process of its own, which ends with 0 if the player had that many chips.
void playOnce(const TempFolder& home, int expectedChips)
{
    const auto session = openOn(home);
    session->launch();
    // Compared before the 500 are added, so this judges what the previous run left behind.
    const bool asExpected = CGameData::data()->getCoins() == expectedChips;
    CGameData::data()->addCoins(500);
    // The exit code carries the result, as a failed expectation in this child process would not
    // count in the parent. quit() stands first in the condition so that it runs even if the chips
    // were wrong. _Exit() runs no destructors, so tearing down the session cannot be what stores
    // the chips.
    std::_Exit(session->quit() && asExpected ? 0 : 1);
}

// Searches depth first, a node before its children, and returns the first match or null. The root
// itself must not be null.
Node* findNode(Node* root, std::string_view name)
{
    Node* found = root->getName() == name ? root : nullptr;
    for (size_t i = 0; !found && i < root->getChildren().size(); ++i)
        found = findNode(root->getChildren()[i], name);
    return found;
}

} // namespace

TEST(DesktopRuns, QuittingStoresWhatTheGameDidNotSave)
{
    const TempFolder home;
    // Each run starts from what the one before stored on quitting: 100000 in a fresh folder, then
    // 500 more each time. EXPECT_EXIT runs them in child processes, so the game's global data
    // starts anew for each.
    for (const int chips : {100000, 100500, 101000})
        EXPECT_EXIT(playOnce(home, chips), ExitedWithCode(0), "") << chips;
}

TEST(DesktopRuns, TellsOfADamagedProfileAndOfBadSettings)
{
    const TempFolder home;
    home.write("settings.json", R"({"kGameName": "Test Farm", "kQuestWaitHours": 3})");
    home.write("profile.db", "ruin");
    {
        // The inner scope closes this session before the second one opens on the same folder.
        const auto session = openOn(home);
        EXPECT_EQ(SNSFunction_getSystemInfoString("kGameName"), "Test Farm");
        EXPECT_EQ(SNSFunction_getRemoteConfigInt("kQuestWaitHours"), 3);
        ASSERT_TRUE(session->alert());
        EXPECT_THAT(session->alert()->message, HasSubstr("damaged"));
    }
    // No longer JSON, so the name set by the first session must give way to the built-in one, and
    // the alert must now name the settings file.
    home.write("settings.json", "kGameName = Test Farm");
    const auto session = openOn(home);
    EXPECT_EQ(SNSFunction_getSystemInfoString("kGameName"), "Plowreel");
    ASSERT_TRUE(session->alert());
    EXPECT_THAT(session->alert()->message, HasSubstr("settings.json"));
}

TEST_F(DesktopHost, FetchesTheSaveAtTheEndOfTheFrameAndOnLeaving)
{
    startRules();
    // Two save requests in one frame must raise this counter by one. The save is taken at the end
    // of the frame, so it also holds the coin added after the second request: 100000 + 2.
    const int counter = SNSFunction_getCnt();
    CGameData::saveGameData();
    CGameData::data()->addCoins(1);
    CGameData::saveGameData();
    CGameData::data()->addCoins(1);
    step();
    EXPECT_EQ(storedSave().getInt("coins"), 100002);
    EXPECT_EQ(SNSFunction_getCnt(), counter + 1);

    // Nobody asks for a save after this coin, so an ordinary frame leaves the stored 100002 as it
    // is, and the coin arrives with skip(1).
    CGameData::data()->addCoins(1);
    step();
    EXPECT_EQ(storedSave().getInt("coins"), 100002);
    skip(1);
    EXPECT_EQ(storedSave().getInt("coins"), 100003);
}

TEST_F(DesktopHost, NeverFetchesOverASaveThatItWasHanded)
{
    startRules(R"({"coins": "7"})");
    SNSFunction_setCnt(40);
    SNSFunction_setExtraInfo("document_version", "1");
    // Taken while the game has 7 coins and the counter is 40; these are the values that must come
    // back at the end.
    const std::string uploaded = SNSFunction_getGameDataString();
    EXPECT_THAT(uploaded, MatchesRegex("[-_A-Za-z0-9]+"));
    EXPECT_EQ(recordOf(SNSFunction_parseSaveStringFromData(uploaded)).getRecord("extInfo").getInt("document_version"),
              1);

    // 99 coins and a counter of 3 make it visible if the host takes the running game's state
    // instead of the save it was handed.
    changeSave(R"({"coins": "99"})");
    SNSFunction_setCnt(3);
    // This request is still open when the uploaded save arrives. Going to the background before
    // the frame ends must not answer it by storing the old game over the new save.
    CGameData::saveGameData();
    SNSFunction_saveGameData(uploaded);
    session().enterBackground();
    EXPECT_EQ(SNSFunction_getCnt(), 40);
    EXPECT_EQ(storedSave().getInt("coins"), 7);
    EXPECT_EQ(CGameData::data()->getCoins(), 7);
}

TEST_F(DesktopHost, NonsenseFromTheServerLeavesTheSaveAlone)
{
    startRules();
    int64_t chips = CGameData::data()->getCoins();
    const std::string good = SNSFunction_getGameDataString();
    // Nothing at all, an object without a save, a web page, a save that does not decode, and a
    // good one cut in half.
    for (const std::string& value : {std::string(), std::string("{}"), std::string("<html>"),
                                     std::string(R"({"gameData":"oops"})"), good.substr(0, good.size() / 2)}) {
        // A new chip in each round tells a save that was left alone from one put back to an older
        // state: the first round must store 100001, the fifth 100005.
        CGameData::data()->addCoins(1);
        SNSFunction_saveGameData(value);
        SNSFunction_loadGameData();
        EXPECT_EQ(storedSave().getInt64("coins"), ++chips) << value;
    }
}

TEST_F(DesktopHost, ShowsAFullDiskOnceAndCatchesUpAfterwards)
{
    startRules();
    desktop::Profile& profile = *session().host().profile;
    // Starts with nothing left to write, so the failures below come from the changes made in the
    // loop.
    ASSERT_TRUE(profile.flush());

    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Just the soft limit drops to 0. The hard limit stays, because an ordinary process could not
    // raise it again afterwards.
    const rlimit full{0, roomy.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error that the profile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    int alerts = 0;
    // Each round makes a change, gives the host a frame to take it, fails to write it, and gives
    // the host another frame to show an alert. answerAlert() adds 1 when there was an alert to
    // answer, so a sum of 1 means that the second and third failures stayed quiet.
    for (int i = 0; i < 3; ++i) {
        natives::addGameResourceNative(kHostResourceChips, 1);
        step();
        profile.flush();
        step();
        alerts += session().answerAlert(1);
    }
    // Restored before the expectations, as the limit holds for any regular file the process
    // writes, including redirected test output.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(alerts, 1);

    EXPECT_TRUE(profile.flush());
    desktop::ProfileFile::Entries onDisk;
    // Read through a separate ProfileFile, so the chips are those on the disk and not those the
    // profile holds in memory: 100000 + 3.
    desktop::ProfileFile().open(session().home() / "profile.db", onDisk);
    EXPECT_EQ(recordOf(onDisk["save"]).getInt("coins"), 100003);
}

TEST_F(DesktopHost, NoFileNameLeavesTheHostsFolders)
{
    startRules();
    const TempFolder elsewhere;
    const std::string outside = elsewhere.write("secret.csv", "a,b\n1,2\n");
    // Going up from the root stays at the root, so a surplus of steps reaches the outside file
    // without knowing how deep the home folder lies.
    const std::string upwards = "../../../../../../../../.." + outside;
    for (const std::string& name :
         {outside, upwards, std::string("../profile.db"), std::string("a/../.."), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SNSFunction_getDownloadFilePath(name), "");
        EXPECT_EQ(SNSFunction_getDownloadSubFolderFilePath("", name), "");
        EXPECT_FALSE(SNSFunction_isDownloadFileExists(name));
        EXPECT_FALSE(SNSFunction_downloadRemoteFile(name));
        EXPECT_EQ(SNSFunction_readCSVFile(name), "");
        EXPECT_EQ(SNSFunction_parseCSVToJSON(name, false), "");
        // Returns nothing to check, so the files it might have hit are read after the loop.
        SNSFunction_writeToDocumentsFile(name, "overwritten");
    }
    EXPECT_FALSE(SNSFunction_downloadRemoteFile("../data"));
    EXPECT_EQ(readFile(outside), "a,b\n1,2\n");
    EXPECT_NE(readFile(session().home() / "profile.db"), "overwritten");

    // A plain name must still work, or a host that refused everything would pass.
    SNSFunction_writeToDocumentsFile("note.txt", "kept");
    EXPECT_EQ(readFile(session().home() / "documents/note.txt"), "kept");
}

TEST_F(DesktopHost, ConvertsTablesAndRefusesABrokenOne)
{
    const std::string path = SNSFunction_getDownloadFilePath("table.csv");
    // The literal is split after the byte order mark because a hex escape takes all hex digits
    // that follow, and the F of FID is one. The table also has CRLF line ends, a quoted field with
    // a comma, doubled quotes and a line break, and an empty last field.
    writeFile(path, "\xEF\xBB\xBF"
                    "FID,Text\r\n1,\"a, \"\"b\"\"\nc\"\r\n2,\r\n");
    EXPECT_EQ(SNSFunction_parseCSVToJSON(path, false),
              fmt::format(R"({{"{}":[{{"FID":"1","Text":"a, \"b\"\nc"}},{{"FID":"2","Text":""}}]}})", path));
    EXPECT_EQ(SNSFunction_parseCSVToJSON(path, true), "");
}

TEST_F(DesktopHost, OpensOnlyWebLinks)
{
    std::vector<std::string> opened;
    // Notes the address and reports success through the comma operator, so no browser starts.
    session().host().openInBrowser = [&](const std::string& url) { return opened.emplace_back(url), true; };
    // The address with a space has a web scheme and is still refused, so the scheme alone does not
    // decide.
    for (const char* url :
         {"file:///etc/passwd", "javascript:x", "--help", "", "http://a b", "https://example.com/?a=b"})
        SNSFunction_openURL(url);
    EXPECT_THAT(opened, ElementsAre("https://example.com/?a=b"));
}

TEST_F(DesktopHost, AlertTakesTypingAndTapsEvenWhileTheGameIsPaused)
{
    startRules();
    int tapsOnGame = 0;
    TouchListener* listener = TouchListener::create();
    // The count is above zero once raised, so it also serves as the true that claims the touch.
    listener->onBegan = [&](const Touch&) { return ++tapsOnGame; };
    director().getRunningScene()->addTouchListener(listener);

    std::vector<std::string> answers;
    const auto note = [&](int button, std::string_view text) { answers.push_back(fmt::format("{} {}", button, text)); };
    // Replaced before any frame has shown it. Its callback must stay silent, which is why a single
    // answer is expected at the end.
    UserDocumentManager::getInstance()->showMessageBox("Old", "Replaced at once", "OK", "", false, note);
    UserDocumentManager::getInstance()->showMessageBox("Restore", "Your number:", "OK", "Cancel", true, note);
    // Compared after the alert has been drawn, to find a picture or font that it asks for in vain.
    const int badResources = diagnostics::badResourceCount();
    step();
    EXPECT_EQ(diagnostics::badResourceCount(), badResources);
    // There is no third button, so this answers nothing and the alert stays up.
    EXPECT_FALSE(session().answerAlert(3));
    // Misses the buttons. It must neither close the alert nor reach the listener of the scene
    // below.
    tapAt({5, 5});

    natives::pauseGame(true);
    keyboard().insertText("AB-12");
    // The button's box is in world coordinates, so its origin plus half its size is the point to
    // tap.
    const Rect button = findNode(session().overlay(), "alertButton2")->getWorldBoundingBox();
    tapAt(button.origin + button.size.center());
    step();
    // The second button hands over the typed text as well.
    EXPECT_THAT(answers, ElementsAre("2 AB-12"));
    EXPECT_FALSE(session().overlay());

    // The alert is gone but the game is still paused, so this tap does not count; the one after
    // resuming does.
    tapAt({5, 5});
    EXPECT_EQ(tapsOnGame, 0);
    natives::pauseGame(false);
    tapAt({5, 5});
    EXPECT_EQ(tapsOnGame, 1);
}
