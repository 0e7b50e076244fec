/*
 * Plays the lobby, its machine tiles and the top bar against a staged host, save and clock. Tests
 * that begin with startRules() put a single room or bar into the scene, while those that begin
 * with enterLobby() go through the real start and its popups. They then change a time, the save or
 * a host answer, tap controls by name and compare balances, states and texts. Most prices come
 * from the game's own functions, so what is tested is that a price is paid once, not how high it
 * is.
 */
#include "casino/lobby/CLobbyLayer.h"
#include "casino/lobby/CMainMenu.h"
#include "casino/lobby/CRoomLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "desktop/CloudValue.h"
#include "engine/base/Json.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "tests/support/game/StandInSaveServer.h"
#include "tools/drive/Targets.h"
#include "ui/dialogs/CResDialogLayer.h"

using namespace engine;

namespace {

constexpr int kChickenCoop = 2;    ///< Level 3, 300 farm coins, 30 s to build.
constexpr int kCreepyCauldron = 9; ///< Level 33, its art is downloaded.

class Lobby : public PlayTest {
protected:
    CGameData* data() { return CGameData::data(); }
    CFarmBuildSystem* builds() { return CFarmBuildSystem::config(); }

    void tapTwiceInOneFrame(std::string_view target)
    {
        // Located once, as the first tap may remove the button. A purchase that answered both taps
        // would show in the balance.
        const Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }

    static void scrollToEnd()
    {
        ScrollView* row = CLobbyLayer::getInstance()->getScrollView();
        // The smallest horizontal offset shows the right end of the row. The vertical offset is
        // kept.
        row->setOffset({row->getMinOffset().x, row->getOffset().y});
    }

    /// Above level 1 the lobby opens with the notice of the update's bonus gems, which the player dismisses, and the
    /// gift of the day, which the player takes.
    void enterLobby(std::string_view changes)
    {
        startGameWithoutTutorial(changes);
        ASSERT_TRUE(play("wait 1 \n answer 1 \n tap onClollectReward \n await gone CDailyLoginLayer \n wait 0.5"));
        ASSERT_NE(CLobbyLayer::getInstance(), nullptr);
    }

    // Title and message are joined by a bar so that one matcher can check both; without an alert
    // the text is empty.
    std::string alertText()
    {
        const desktop::Alert* alert = session().alert();
        return alert ? alert->title + "|" + alert->message : "";
    }

    /// Enters the lobby with the update's bonus due, the gift of the day taken and a timed offer that may pop up by
    /// itself, while the cloud save, whose next answer is `answer` for `path`, puts a question to the player.
    void enterLobbyWhileTheCloudAsks(std::string_view path, std::string body)
    {
        answer(SNSGameHelper_getIapActivityData, [] {
            return R"({"3": {"FID": "3", "IapRange": "{0, 500}", "LevelRange": "{1,99}",
                      "StartTime": "2027-03-01 00:00:00", "EndTime": "2027-04-01 00:00:00", "RewardType": "2",
                      "RewardCount": "30", "CurrentCost": "7.99"}})";
        });
        setConfig("kSaveServerURL", m_saveServer.address());
        // Set up before the game starts, because the question has to be there when the lobby
        // opens. The answer is given once; later requests to that path are not intercepted.
        m_saveServer.interceptOnce(path, [body = std::move(body)] { return StandInSaveServer::Answer{body}; });
        // The gift is marked as taken, so its popup does not come between the question and the
        // notice.
        startGameWithoutTutorial(R"({"level": "5", "dailyLoginData": {"isClollectedReward": "1"}})");
        ASSERT_TRUE(play("wait 2"));
        ASSERT_NE(CLobbyLayer::getInstance(), nullptr);
    }

    /// The notice comes once the cloud's question is answered, and no popup of the lobby follows it.
    void expectTheNoticeAfterTheAnswer(int button)
    {
        // Level 5 lies in the offer's range, so it could open by itself. It must stay away both
        // before and after the notice.
        EXPECT_EQ(shown("CIapActivityLayer"), nullptr) << "the offer came in the notice's place";
        ASSERT_TRUE(session().answerAlert(button));
        ASSERT_TRUE(play("wait 1.5"));
        EXPECT_THAT(alertText(), testing::StartsWith("Notice|You’ve received some bonus gems."));
        ASSERT_TRUE(session().answerAlert(1));
        ASSERT_TRUE(play("wait 1.5"));
        EXPECT_EQ(alertText(), "") << "the notice shows once";
        EXPECT_EQ(shown("CIapActivityLayer"), nullptr);
    }

    // GoogleTest builds a new fixture for each test, so an interception does not carry over to the
    // next one.
    StandInSaveServer m_saveServer;

    CRoomLayer* addRoom(int fid)
    {
        CRoomLayer* room = addToScene<CRoomLayer>();
        room->setRoomFID(fid);
        return room;
    }
};

TEST_F(Lobby, TheFreeChipsAreCollectedOnceAnHour)
{
    enterLobby(R"({"level": "10"})");
    CLobbyLayer* lobby = CLobbyLayer::getInstance();
    // One second short of the hour: the label shows 00:01 and there is nothing to collect. With
    // that second added, three lines on, the button takes the label's place.
    data()->freeBonusTime = CGameConfig::getCurrentTime() - (kSecondsPerHour - 1);
    lobby->updateBonusTime();
    ASSERT_TRUE(play("expect text m_labelCollectBonus 00:01 \n expect gone onCollectBouns"));
    data()->freeBonusTime = CGameConfig::getCurrentTime() - kSecondsPerHour;
    lobby->updateBonusTime();
    ASSERT_TRUE(play("expect shown onCollectBouns \n expect gone m_labelCollectBonus"));

    // Nine hours count as eight.
    data()->freeBonusTime = CGameConfig::getCurrentTime() - 9 * kSecondsPerHour;
    ASSERT_TRUE(play("wait 1.1 \n expect shown onCollectBouns"));
    shot("lobby_free_chips");
    const int64_t before = data()->getCoins();
    // The function is given the full nine hours, so the limit of eight is its own work. The event
    // below names the eight hours.
    const int64_t bonus = CGameData::getFreeBonusWithLevel(10, int64_t{9} * kSecondsPerHour);
    ASSERT_GT(bonus, 0);
    tapTwiceInOneFrame("onCollectBouns");
    EXPECT_EQ(data()->getCoins(), before + bonus);
    EXPECT_THAT(events(), testing::Contains("SpecialBounsEvent 8Hour 1"));
    // A new hour began with the collection, and about one second of it has passed.
    ASSERT_TRUE(play("wait 1.1 \n expect gone onCollectBouns \n expect text m_labelCollectBonus 59:59"));
    EXPECT_EQ(data()->getCoins(), before + bonus);
}

TEST_F(Lobby, ATileShowsTheStageOfItsMachine)
{
    startRules(R"({"level": "40"})");
    const int now = CGameConfig::getCurrentTime();
    struct Case {
        int fid;
        _tFarmBuildingStatus status;
        int buildStart;
        int state;
    };
    // The coop takes 30 s to build, so a start 10 s ago is still building and one 31 s ago is
    // finished. The cauldron is built, but its art is missing, which holds it at the download.
    const Case cases[] = {
        {kChickenCoop, kBuildingStatusWasteland, 0, kRoomUnbuilt},
        {kChickenCoop, kBuildingStatusBuilding, now - 10, kRoomBuilding},
        // A build that ended while the player was away is over at once.
        {kChickenCoop, kBuildingStatusBuilding, now - 31, kRoomPlayable},
        {kChickenCoop, kBuildingStatusOpen, 0, kRoomPlayable},
        {kCreepyCauldron, kBuildingStatusBuilt, 0, kRoomToDownload},
    };
    for (const Case& c : cases) {
        builds()->setFarmBuildingStatusWithSlotMachineFID(c.fid, c.status);
        builds()->getFarmBuildingSavedDataWithSlotMachineFID(c.fid).setInt("buildTime", c.buildStart);
        // The room is added after status and start time are set, so it takes its state from them.
        CRoomLayer* room = addRoom(c.fid);
        EXPECT_EQ(room->getState(), c.state) << c.fid << " with status " << c.status;
        room->removeFromParent();
    }
    EXPECT_EQ(builds()->getBuildingStatusWithSlotMachineFID(kChickenCoop), kBuildingStatusOpen);

    // Level 2 is below the coop's level 3, and the lock wins although the building is open.
    data()->resetLevel(2);
    EXPECT_EQ(addRoom(kChickenCoop)->getState(), kRoomLocked);
    ASSERT_TRUE(play("wait 0.5 \n expect text m_labelLockLevel 3"));
}

TEST_F(Lobby, BuildingIsPaidOnceInFarmCoinsOrGemsForTheShortfall)
{
    startRules(R"({"level": "5", "farmcoins": "1000", "gems": "500"})");
    builds()->setFarmBuildingStatusWithSlotMachineFID(kChickenCoop, kBuildingStatusWasteland);
    CRoomLayer* room = addRoom(kChickenCoop);
    // Two taps on the tile's picture open one dialog.
    const Vec2 picture = room->convertToWorldSpace({195, 300});
    tapAt(picture);
    tapAt(picture);
    ASSERT_TRUE(play("wait 1 \n expect text m_labelDes \"Unlock Chicken Coop with coins.\""));
    const auto& nodes = director().getRunningScene()->getChildren();
    EXPECT_EQ(
        std::ranges::count_if(nodes, [](const Ref<Node>& node) { return dynamic_cast<CResDialogLayer*>(node.get()); }),
        1);
    shot("room_unlock_notice");
    tapTwiceInOneFrame("onOk");
    // 1000 less the price of 300. A second payment would leave 400.
    EXPECT_EQ(data()->getFarmCoins(), 700);
    EXPECT_EQ(room->getState(), kRoomBuilding);
    ASSERT_TRUE(play("wait 1 \n expect text m_labelProgress 00:00:29"));

    // Skipping the wait costs gems, once.
    const int skip = CGameConfig::getMachineRestGemsWithTime(29);
    ASSERT_TRUE(play("wait 0.5 \n tap onPlay \n wait 1"));
    tapTwiceInOneFrame("onUseGems");
    EXPECT_EQ(data()->getGems(), 500 - skip);
    EXPECT_EQ(room->getState(), kRoomPlayable);
    // Skipping the wait ends in the status Built, which the tile already treats as playable.
    EXPECT_EQ(builds()->getBuildingStatusWithSlotMachineFID(kChickenCoop), kBuildingStatusBuilt);
}

TEST_F(Lobby, AMachineIsPlayedOnlyOnceItsArtIsOnTheDevice)
{
    bool onDevice = false;
    // Captured by reference, so that the test can let the file appear later by changing onDevice.
    answer(SNSGameHelper_isDownloadFileExists, [&onDevice](NullableText) { return onDevice; });
    // The host accepts the download but delivers nothing; progress is reported by hand below.
    answer(SNSGameHelper_downloadRemoteFile, [](NullableText) { return true; });
    startRules(R"({"level": "40"})");
    builds()->setFarmBuildingStatusWithSlotMachineFID(kCreepyCauldron, kBuildingStatusBuilt);
    CRoomLayer* room = addRoom(kCreepyCauldron);
    ASSERT_EQ(room->getState(), kRoomToDownload);
    ASSERT_TRUE(play("tap onPlay \n wait 0.5"));
    EXPECT_EQ(room->getState(), kRoomDownloading);
    // The file is named after the tile: room_ and the FID, here 9.
    EXPECT_THAT(calls("downloadRemoteFile"), testing::Contains("room_9"));

    CGameData::updateRemoteFileDownloadProgress("room_9", 40);
    ASSERT_TRUE(play("wait 0.2 \n expect text m_labelProgress 40%"));
    // Done, but not yet in the download folder: the tile waits on.
    CGameData::updateRemoteFileDownloadProgress("room_9", 100);
    runSeconds(0.3);
    EXPECT_EQ(room->getState(), kRoomDownloading);
    onDevice = true;
    // No further progress is reported. The tile has to find the file on its own within these 0.2
    // s.
    runSeconds(0.2);
    EXPECT_EQ(room->getState(), kRoomPlayable);
}

TEST_F(Lobby, AShortfallOfFarmCoinsIsMadeUpWithGems)
{
    startRules(R"({"level": "5", "farmcoins": "100", "gems": "500"})");
    builds()->setFarmBuildingStatusWithSlotMachineFID(kChickenCoop, kBuildingStatusWasteland);
    CRoomLayer* room = addRoom(kChickenCoop);
    ASSERT_TRUE(play("tap onPlay \n wait 1 \n tap onOk \n wait 1 \n expect text m_labelResNum 200"));
    // The coop costs 300 and the player has 100, so the dialog asks for gems in place of the
    // missing 200.
    const int price = CGameConfig::getCostGemsWithFarmCoins(200);
    tapTwiceInOneFrame("onUseGems");
    // The 100 farm coins are spent as well; the gems pay just for the rest.
    EXPECT_EQ(data()->getFarmCoins(), 0);
    EXPECT_EQ(data()->getGems(), 500 - price);
    EXPECT_EQ(room->getState(), kRoomBuilding);
}

TEST_F(Lobby, TheShortcutsOpenTheOrderBoardAndTheWarehouse)
{
    enterLobby(R"({"level": "10"})");
    ASSERT_TRUE(play("tap onOrder \n wait 1 \n expect shown COrdersLayer"));
    shot("lobby_orders");
    ASSERT_TRUE(play("tap COrdersLayer/onClose \n wait 1 \n await gone COrdersLayer \n tap onWarehouse \n wait 1 \n "
                     "expect shown CWarehouseLayer"));
}

TEST_F(Lobby, TheTownOpensAtLevel105ForItsPrice)
{
    enterLobby(R"({"level": "104", "farmcoins": "30000"})");
    ASSERT_TRUE(play("tap onTown \n wait 1 \n expect shown CDialogIntroductionLayer \n tap onOK \n wait 1"));
    // The farm coins would suffice, but the level does not, so the tap explains the town and costs
    // nothing.
    EXPECT_EQ(data()->getFarmCoins(), 30000);

    changeSave(R"({"level": "105", "farmcoins": "5000", "gems": "5000"})");
    ASSERT_TRUE(play("wait 1 \n tap onTown \n wait 1 \n expect text m_labelDes Unlock train station with coins. \n "
                     "tap onOk \n wait 1 \n expect text m_labelResNum 15,000"));
    // The town costs 20,000 farm coins; the player's 5,000 are used up and 15,000 are paid in
    // gems.
    const int price = CGameConfig::getCostGemsWithFarmCoins(15000);
    tapTwiceInOneFrame("onUseGems");
    EXPECT_EQ(data()->getFarmCoins(), 0);
    EXPECT_EQ(data()->getGems(), 5000 - price);
    EXPECT_TRUE(data()->getVilleIsOpened());
}

TEST_F(Lobby, TheWorldTileLeadsToTheTownLobbyAndBack)
{
    enterLobby(R"({"level": "120"})");
    // Opening the town is another test's subject, so it is simply set as open and the tile leads
    // straight there.
    data()->setVilleIsOpened(true);
    scrollToEnd();
    ASSERT_TRUE(play("wait 1 \n tap CWorldChangeLayer \n wait 1 \n await gone CLoadingLayer"));
    ASSERT_NE(CLobbyLayer::getInstance(), nullptr);
    EXPECT_EQ(CLobbyLayer::getInstance()->getLobbyType(), kLobbyTown);
    shot("lobby_town");
    // With the gift of the day taken, the new lobby invites the player to log in; the player declines twice.
    ASSERT_TRUE(play("await gone CLoadingLayer \n wait 1 \n tap CLoginDialog/onCancel \n wait 1 \n "
                     "tap CSaveDataGuideDialog/onClose \n wait 1"));
    ASSERT_TRUE(play("tap CWorldChangeLayer \n wait 1 \n await gone CLoadingLayer"));
    EXPECT_EQ(CLobbyLayer::getInstance()->getLobbyType(), kLobbyHomeFarm);
}

TEST_F(Lobby, ASaveArrivingWhileTheLobbyIsOpenLeavesItWorking)
{
    enterLobby(R"({"level": "10", "farmcoins": "1000"})");
    builds()->setFarmBuildingStatusWithSlotMachineFID(kChickenCoop, kBuildingStatusWasteland);
    // A dialog of a tile is open when the host delivers the stored save, which has the building started.
    ASSERT_TRUE(play("tap CRoomLayer@1/onPlay \n wait 1 \n expect shown CResDialogLayer"));
    changeSave(R"({"coins": "777777", "farmcoins": "1000"})");
    // Set after the new save has arrived, since that save replaces the data in which the status
    // was set to wasteland.
    builds()->setFarmBuildingStatusWithSlotMachineFID(kChickenCoop, kBuildingStatusBuilding);
    // The dialog still offers what the old save allowed. Its button has to go by the new one and
    // must not charge the coop's 300. The tap on the warehouse then shows that the lobby still
    // responds.
    ASSERT_TRUE(play("wait 1.5 \n tap onOk \n wait 1 \n tap onWarehouse \n wait 1"));
    EXPECT_EQ(data()->getFarmCoins(), 1000) << "the building was started already";
    // The bar is refreshed by hand, and its text shows whether it reads the new save.
    CGameConfig::updateCoins(false);
    EXPECT_THAT(drive::textsOf(*CGameConfig::getMainMenu()), testing::Contains("777,777"));
}

TEST_F(Lobby, TheUpdateNoticeWaitsForTheCloudToLoadANewerSave)
{
    // The server's copy is the player's own save, played on to level 40 on another device.
    Record saved = engine::json::parse(session().liveSave());
    ASSERT_TRUE(saved);
    // The level is all that is changed, so the copy is recognised as the same player's save with
    // more progress.
    saved.setString("level", "40");
    Record envelope = Record::create();
    envelope.setRecord("extInfo", Record::create());
    // The save goes into the envelope as printed JSON text, not as a nested record.
    envelope.setString("gameData", engine::json::print(saved.dictionary()));
    const std::string value = desktop::cloudValue::wrap(envelope);
    enterLobbyWhileTheCloudAsks("data/sync", fmt::format(R"({{"ret": "", "cas": 99, "val": "{}"}})", value));
    ASSERT_THAT(alertText(), testing::StartsWith("Load Progress!|"));
    expectTheNoticeAfterTheAnswer(1);
}

TEST_F(Lobby, TheUpdateNoticeWaitsForTheCloudToAskForALogin)
{
    // The login is refused once, which makes the game ask the player to log in again.
    enterLobbyWhileTheCloudAsks("auth/login", R"({"ret": "INVALID_TOKEN"})");
    ASSERT_THAT(alertText(), testing::HasSubstr("Invalid user token."));
    expectTheNoticeAfterTheAnswer(2);
}

TEST_F(Lobby, ATimedOfferThatShowsCanBeTapped)
{
    answer(SNSGameHelper_getIapActivityData, [] {
        return R"({"3": {"FID": "3", "IapRange": "{0, 500}", "LevelRange": "{1,99}",
                  "StartTime": "2027-03-01 00:00:00", "EndTime": "2027-04-01 00:00:00", "RewardType": "2",
                  "RewardCount": "30", "CurrentCost": "7.99"}})";
    });
    enterLobby(R"({"level": "5"})");
    ASSERT_TRUE(play("wait 1.1 \n expect shown onIapActitivy"));
    // Being drawn is not enough: a disabled button would ignore the tap.
    EXPECT_TRUE(shown<MenuItem>("onIapActitivy")->isEnabled());
    // The events stand on a rail of their own that frames every shown one.
    const Node* rail = shown("m_spriteActivityRail");
    ASSERT_NE(rail, nullptr);
    const Rect frame = rail->getWorldBoundingBox();
    // The second event may be absent and is then passed over; the offer has been found above.
    for (const char* event : {"onIapActitivy", "onAttendActivity"})
        if (const Node* icon = shown(event)) {
            const Rect box = icon->getWorldBoundingBox();
            // For upright rectangles two opposite corners inside the frame mean that the whole
            // icon lies inside.
            EXPECT_TRUE(frame.contains(box.origin) && frame.contains({box.right(), box.top()})) << event;
        }
    shot("lobby_offer");
}

TEST_F(Lobby, TheChristmasEventsStandApartOnTheRail)
{
    // On Christmas Eve the purchase lottery, the seven-day tasks and the holiday gifts are all on.
    setClock("2015-12-24 12:30:00");
    enterLobby(R"({"level": "5"})");
    const Node* rail = shown("m_spriteActivityRail");
    ASSERT_NE(rail, nullptr);
    const Rect frame = rail->getWorldBoundingBox();
    std::vector<Rect> boxes;
    for (const char* event : {"CIapLotteryActivityButton/MenuItem", "onToTaskCall", "onAttendActivity"}) {
        const Node* icon = shown(event);
        ASSERT_NE(icon, nullptr) << event;
        const Rect box = icon->getWorldBoundingBox();
        EXPECT_TRUE(frame.contains(box.origin) && frame.contains({box.right(), box.top()})) << event;
        // Compared with the icons before it, so three icons make three pairs and none is tested
        // twice.
        for (const Rect& other : boxes)
            EXPECT_TRUE(box.intersection(other).isEmpty()) << event << " covers another event";
        boxes.push_back(box);
    }
    shot("lobby_christmas");
}

TEST_F(Lobby, TheVipButtonJigglesAboutOneHome)
{
    startRules(R"({"level": "2"})");
    CMainMenu* bar = addToScene<CMainMenu>();
    bar->setMentType_New(kSceneLobby);
    MenuItem* vip = shown<MenuItem>("m_btn_Vip");
    ASSERT_NE(vip, nullptr);
    // Taken before the first jiggle check; it is the place to which the button has to return.
    const Vec2 home = vip->getPosition();
    // Each refresh comes in the middle of a jiggle.
    for (double seconds : {0.05, 0.1, 0.07}) {
        // The unequal times hit the jiggle at different points. If a refresh took the displaced
        // position for the home, the button would drift a little with each round.
        runSeconds(seconds);
        // Makes sure that a jiggle is under way, as a refresh at rest would prove nothing.
        ASSERT_GT(vip->getRunningActionCount(), 0);
        bar->setVipBtnShowInfo();
    }
    runSeconds(1);
    EXPECT_EQ(vip->getPosition(), home);
}

TEST_F(Lobby, TheExperienceBarPreviewsTheNextLevelUpToTheCap)
{
    // Level 168 is the cap. There is no next level to show, so the tap brings up a tip instead of
    // the preview.
    startRules(R"({"level": "168"})");
    addToScene<CMainMenu>()->setMentType_New(kSceneLobby);
    auto* tip = shown<MenuItem>("m_btnLevelLockedTip");
    ASSERT_NE(tip, nullptr);
    // The tip is in the scene from the start and is hidden by its scale of 0.
    EXPECT_EQ(tip->getScale(), 0);
    ASSERT_TRUE(play("tap onExpClick \n wait 0.5 \n expect gone CLevelUpLayer"));
    EXPECT_EQ(tip->getScale(), 1);
    shot("level_cap_tip");
    ASSERT_TRUE(play("wait 2"));
    EXPECT_EQ(tip->getScale(), 0);

    data()->resetLevel(5);
    ASSERT_TRUE(play("tap onExpClick \n wait 1 \n expect shown CLevelUpLayer"));
}

TEST_F(Lobby, TheTopBarShowsTheControlsOfItsScene)
{
    startRules(R"({"level": "5"})");
    // The slot machine's bar depends on the current machine, so one is chosen before a bar is
    // made.
    data()->setSlotMachineWithFID(11);
    struct Case {
        int scene;
        bool farm, settings, lobby, vip, shop;
    };
    // The first entry names Case and so gives the list its type. The flags follow the order of the
    // struct: farm, settings, lobby, vip, shop.
    for (const Case& c : {Case{kSceneLobby, false, true, false, true, true},
                          {kSceneSlotMachine, true, false, true, false, true},
                          {kSceneSmallGame, false, false, false, false, false},
                          {kSceneFarm, false, true, true, false, true}}) {
        CMainMenu* bar = addToScene<CMainMenu>();
        bar->setMentType_New(c.scene);
        EXPECT_EQ(shown("onFarm") != nullptr, c.farm) << c.scene;
        EXPECT_EQ(shown("m_settingBg") != nullptr, c.settings) << c.scene;
        EXPECT_EQ(shown("onLobby") != nullptr, c.lobby) << c.scene;
        EXPECT_EQ(shown("onVip") != nullptr, c.vip) << c.scene;
        // The button for coins is shown in each of these scenes; where the shop is closed it is
        // disabled, not hidden.
        EXPECT_EQ(shown<MenuItem>("onAddCoins")->isEnabled(), c.shop) << c.scene;
        if (c.scene == kSceneSlotMachine)
            shot("top_bar_town_machine");
        bar->removeFromParent();
        // The frame lets the removed bar go, so that the next shown() finds the controls of the
        // new one.
        runFrames(1);
    }
}

TEST_F(Lobby, AClosedTopBarIsNoLongerRefreshed)
{
    startRules();
    CMainMenu* bar = addToScene<CMainMenu>();
    CGameConfig::setMainMenu(bar);
    bar->removeFromParent();
    runFrames(1);
    EXPECT_EQ(CGameConfig::getTopBar(), nullptr);
    // With the bar gone, a refresh has nothing to draw on and must return quietly. The coins'
    // position then falls back to zero.
    CGameConfig::updateCoins(true);
    EXPECT_EQ(CGameConfig::getCoinsWorldPos(), Vec2{});
}

TEST_F(Lobby, TheNoticeBadgeCountsUpToNine)
{
    int notices = 0;
    // Captured by reference, so that each case changes the host's answer before the bar asks
    // again.
    answer(SNSGameHelper_getNewNoticeCount, [&notices] { return notices; });
    startRules();
    CMainMenu* bar = addToScene<CMainMenu>();
    // Nine is the last count shown as it is, and ten becomes "9+". At zero the badge is hidden,
    // though its label still reads 0.
    for (auto [count, text, shownBadge] : {std::tuple{9, "9", true}, {10, "9+", true}, {0, "0", false}}) {
        notices = count;
        bar->updateMessageNum();
        EXPECT_EQ(shown("m_spriteMessageNumBg") != nullptr, shownBadge) << count;
        EXPECT_THAT(drive::textsOf(*bar), testing::Contains(text)) << count;
    }
}

TEST_F(Lobby, TheTilesScrollClearOfTheSideColumns)
{
    enterLobby(R"({"level": "20"})");
    const Node* column = drive::findShown("m_spriteBounsBg");
    const Node* rail = drive::findShown("m_spriteActivityRail");
    ASSERT_TRUE(column && rail) << "the free chips' frame and the events' rail";
    const Rect window = CLobbyLayer::getInstance()->getScrollView()->getWorldBoundingBox();
    // The window ends where the rail begins, so tiles are cut off before they could slide beneath
    // the events.
    EXPECT_LE(window.right(), rail->getWorldBoundingBox().left());
    // The first tile stands whole in the window, and no point of either column reaches a tile.
    CRoomLayer* first = CLobbyLayer::getInstance()->getRooms().front();
    EXPECT_GE(first->getWorldBoundingBox().left(), window.left());
    // A tile may reach past the window when scrolled. The check takes a point in a side column and
    // expects that the tile cannot be hit there.
    EXPECT_FALSE(ScrollView::isInView(*first, column->getWorldBoundingBox().center()));
    EXPECT_FALSE(ScrollView::isInView(*first, rail->getWorldBoundingBox().center()));
}

} // namespace
