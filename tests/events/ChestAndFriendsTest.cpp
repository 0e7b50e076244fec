/*
 * Plays the chest, ghost and friends events on a running farm, by direct calls and by short
 * scripts of taps and waits, and checks what the player is paid or charged. Each test starts from
 * a save written as JSON, opens the farm with it and then changes the clock or the save while
 * popups are open. Double taps and restarts show that a payment happens once and is kept. The
 * friends tests build on the same fixture and add a login with a list of friends.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "events/friends/CFriendsActivityLayer.h"
#include "events/friends/CFriendsActivitySystem.h"
#include "events/ghost/CDialogGift.h"
#include "events/ghost/CFarmObjectGift.h"
#include "events/ghost/CGhostActivity.h"
#include "farm/map/CFarmMap.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/facebook/CFBSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "tools/drive/Targets.h"
#include "ui/fly/CFarmGetResEffect.h"

#include <fmt/format.h>

using namespace engine;
using namespace testing;

namespace {

// The key under which the farm map is asked for the chest.
constexpr int kChestType = 90;
// The number under which the warehouse counts the eggs.
constexpr int kEggs = 2;

class Screens : public PlayTest {
protected:
    static CGameData& player() { return *CGameData::data(); }
    static CGhostActivity& ghost() { return *CGhostActivity::config(); }
    static CFriendsActivitySystem& friends() { return *CFriendsActivitySystem::config(); }
    static int64_t now() { return event_time::now(); }

    // Replaces the running scene, so pointers into an earlier farm must not be used after it; the
    // wait gives the new one a second to settle.
    void openFarm(std::string_view changes, std::string_view mapType = "normal")
    {
        CGameConfig::setIsCloseGameGuide(true);
        startRules(changes);
        director().replaceScene(Scene::create(CFarmLayer::create(mapType)));
        wait(1);
    }

    // Looked up afresh on every call, because a new farm brings a new chest. It is null if the map
    // has no such object or one of another class.
    static CFarmObjectGift* chest()
    {
        return dynamic_cast<CFarmObjectGift*>(CFarmMap::getInstance()->getFarmObject(kChestType));
    }

    static void tapTwiceInOneFrame(std::string_view target)
    {
        // The point is found once, before the first tap, which may already take the target away. A
        // target that is not on screen throws here and ends the test.
        const Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }
};

/// A chest already placed: where, which kind, its price and what it holds.
std::string chestSave(int position, int type, int cost, int rewardType, std::string_view more = {})
{
    // Doubled braces stand for single ones in the result. The extra text follows directly after
    // the event's closing brace, so it has to begin with a comma.
    return fmt::format(R"({{"farmcoins": "500", "gems": "50", "flyActivityData": {{"2": {{"giftPosition": "{}",
        "giftType": "{}", "openCost": "{}", "rewardType": "{}", "appearTime": "1"}}}}{}}})",
                       position, type, cost, rewardType, more);
}

TEST_F(Screens, TheChestShowsOnlyInItsOwnWorldAndAClearedOneOffersNothing)
{
    openFarm(chestSave(CGhostActivity::kGiftInTown, CGhostActivity::kFarmCoinChest, 300, 1));
    ASSERT_NE(chest(), nullptr);
    // In the other world the chest object exists but is hidden, so its mere presence says nothing.
    EXPECT_FALSE(chest()->isVisible());

    openFarm(chestSave(CGhostActivity::kGiftInTown, CGhostActivity::kFarmCoinChest, 300, 1), "ville");
    ASSERT_NE(chest(), nullptr);
    EXPECT_TRUE(chest()->isVisible());

    // Cleared, the chest still shows until its next look; a tap then must neither offer it nor start a countdown.
    ghost().resetGift();
    ASSERT_TRUE(chest()->isVisible());
    chest()->executeFunc({});
    step();
    EXPECT_EQ(shown<CDialogGift>("CDialogGift"), nullptr);
    EXPECT_EQ(ghost().readCloseTime(), -1);
    wait(0.6);
    EXPECT_FALSE(chest()->isVisible());
}

TEST_F(Screens, AFarmCoinChestIsPaidOnceAndKeptAcrossARestart)
{
    openFarm(chestSave(CGhostActivity::kGiftOnHomeFarm, CGhostActivity::kFarmCoinChest, 300, 1));
    ASSERT_TRUE(chest()->isVisible());
    // Read before the offer opens, as both times below are counted from that moment: 900 seconds
    // until the offer closes and 7200 until the next chest.
    const int64_t opened = now();
    chest()->executeFunc({});
    ASSERT_TRUE(play("wait 1 \n expect shown CDialogGift \n tap onClose \n await gone CDialogGift"));
    EXPECT_EQ(ghost().readCloseTime(), opened + 900);
    EXPECT_EQ(ghost().readRewardAppearTime(), opened + 7200);

    // A second offer goes on with the first one's time.
    jump(60);
    chest()->executeFunc({});
    ASSERT_TRUE(play("wait 1"));
    EXPECT_EQ(ghost().readCloseTime(), opened + 900);
    // The jump of 60 seconds and the waits around it leave between 13 and 14 of the 15 minutes.
    EXPECT_THAT(shown<Label>("m_labelTimeRe")->getText(), StartsWith("00:13:"));
    shot("chest_offer");
    // A second tap that got through would charge 300 again or pay the reward twice.
    tapTwiceInOneFrame("CDialogGift/onCollect");
    ASSERT_TRUE(play("await shown CDialogOpenGift \n wait 1 \n expect text m_labelNum 15"));
    shot("chest_reward");
    // 500 - 300 = 200 farm coins, and 50 + 15 = 65 gems. The gems are already there before the
    // reward popup is confirmed, so the taps on it must add nothing.
    EXPECT_EQ(player().getFarmCoins(), 200);
    EXPECT_EQ(player().getGems(), 65);
    EXPECT_EQ(ghost().readGiftPosition(), -1);
    tapTwiceInOneFrame("CDialogOpenGift/onCollect");
    ASSERT_TRUE(play("await gone CDialogOpenGift \n wait 2"));
    EXPECT_EQ(player().getGems(), 65);

    restart();
    EXPECT_EQ(player().getFarmCoins(), 200);
    EXPECT_EQ(player().getGems(), 65);
    EXPECT_EQ(ghost().readGiftPosition(), -1);
}

TEST_F(Screens, AChestThatCannotBePaidStaysAndTakesNothing)
{
    // The price of 600 is more than the 500 farm coins in the save. The offer closes, but the
    // chest keeps its place.
    openFarm(chestSave(CGhostActivity::kGiftOnHomeFarm, CGhostActivity::kFarmCoinChest, 600, 2));
    chest()->executeFunc({});
    ASSERT_TRUE(play("wait 1 \n tap CDialogGift/onCollect \n await gone CDialogGift"));
    EXPECT_EQ(player().getFarmCoins(), 500);
    EXPECT_EQ(ghost().readGiftPosition(), CGhostActivity::kGiftOnHomeFarm);

    // Without the gems the shop opens over the offer, which stays.
    changeSave(chestSave(CGhostActivity::kGiftOnHomeFarm, CGhostActivity::kGemChest, 60, 2));
    chest()->executeFunc({});
    ASSERT_TRUE(play("wait 1 \n tap CDialogGift/onCollect \n wait 1 \n expect shown CDialogGift"));
    EXPECT_EQ(player().getGems(), 50);
    EXPECT_EQ(shown<CDialogOpenGift>("CDialogOpenGift"), nullptr);
}

TEST_F(Screens, AnOfferOutlivedByItsTimeOrItsChestPaysNothing)
{
    // The countdown runs out while the offer is open: the chest goes with it.
    openFarm(chestSave(CGhostActivity::kGiftOnHomeFarm, CGhostActivity::kGemChest, 10, 2));
    chest()->executeFunc({});
    ASSERT_TRUE(play("wait 1"));
    jump(900);
    ASSERT_TRUE(play("await gone CDialogGift"));
    EXPECT_EQ(ghost().readGiftPosition(), -1);
    // The save holds 50 gems and the chest costs 10, so it could have been paid; an unchanged
    // amount shows that nothing was taken. The same goes for the two cases below.
    EXPECT_EQ(player().getGems(), 50);

    // A save arrives with another chest in this one's place.
    changeSave(chestSave(CGhostActivity::kGiftOnHomeFarm, CGhostActivity::kGemChest, 10, 2));
    chest()->executeFunc({});
    ASSERT_TRUE(play("wait 1"));
    // Place and kind are the same as before and only the price differs, which is enough to make it
    // another chest.
    changeSave(chestSave(CGhostActivity::kGiftOnHomeFarm, CGhostActivity::kGemChest, 20, 2));
    ASSERT_TRUE(play("await gone CDialogGift"));
    EXPECT_EQ(player().getGems(), 50);

    // The activity ends under an open offer.
    chest()->executeFunc({});
    ASSERT_TRUE(play("wait 1"));
    setClock("2038-01-01 00:00:00");
    ASSERT_TRUE(play("await gone CDialogGift"));
    EXPECT_EQ(player().getGems(), 50);
    EXPECT_EQ(shown<CDialogOpenGift>("CDialogOpenGift"), nullptr);
}

TEST_F(Screens, TheGhostPaysOnceAndNotPastItsActivity)
{
    openFarm(R"({"coins": "5"})");
    Node* screen = Node::create();
    director().getRunningScene()->addChild(screen);
    ghost().createGhostSprite(screen, {});
    ghost().spinOperation(0, 100, false);
    wait(2.5);
    const Node* figure = screen->getChildByName("ghost_big");
    ASSERT_NE(figure, nullptr);

    // The click past the end comes first, while the ghost is still unpaid, so only the date can be
    // the reason for refusing it.
    setClock("2038-01-01 00:00:00");
    ghost().onClick(figure->getPosition());
    EXPECT_EQ(player().getCoins(), 5);

    setClock(kStartTime);
    ghost().onClick(figure->getPosition());
    ghost().onClick(figure->getPosition());
    // Two clicks, one payment: 5 + 60000.
    EXPECT_EQ(player().getCoins(), 60005);
    // The stored save has the amount at once, without a restart or another frame.
    EXPECT_EQ(storedSave().getString("coins"), "60005");
    // The activity is reached through a static accessor, while the ghost's screen belongs to this
    // test's scene, so it is released only after the last click.
    ghost().releaseGhostActivity();
}

class FriendsScreen : public Screens {
protected:
    void logIn(int count)
    {
        answer(SNSGameHelper_isFacebookLogin, [] { return true; });
        Record list = Record::create();
        for (int i = 0; i < count; ++i)
            list.ensureRecord(fmt::format("f{:02}", i)).setString("name", fmt::format("Friend {}", i));
        // Emptied first, so that no friends of an earlier login remain; a later call with 0 has to
        // leave a player who is logged in and has none.
        CFBSystem::config()->resetData();
        CFBSystem::config()->setFriendsDic(list);
    }

    /// The products on their way to the warehouse.
    static int flights()
    {
        int count = 0;
        for (const auto& child : director().getRunningScene()->getChildren())
            count += dynamic_cast<const CFarmGetResEffect*>(child.get()) != nullptr;
        return count;
    }

    static int eggs() { return CWarehouseSystem::config()->getResNumWithFID(kEggs); }

    // Counts the pictures that can be found on screen, which may be fewer than there are friends.
    static int picturesShown()
    {
        int count = 0;
        for (int i = 1; i <= CFriendsActivityLayer::kMostPictures; ++i)
            count += drive::locate(fmt::format("m_icon{}", i)).has_value();
        return count;
    }
};

TEST_F(FriendsScreen, OpeningItLoggedOutOffersTheLoginAndTurnsTheBadgeOff)
{
    openFarm({});
    ASSERT_TRUE(friends().isRewardReady());
    ASSERT_NE(CFriendsActivityLayer::showFriendsActivityLayer(), nullptr);
    ASSERT_TRUE(play("wait 1 \n expect shown m_btnLogin \n expect gone m_btnCollect \n expect gone m_btnConfirm"));
    shot("friends_logged_out");
    // Opening the popup is enough to turn the badge off, with nothing collected.
    EXPECT_FALSE(friends().isRewardReady());
    EXPECT_EQ(picturesShown(), 0);
}

TEST_F(FriendsScreen, ACollectionIsPaidOnceKeptAcrossARestartAndFliesOnce)
{
    openFarm({});
    logIn(15);
    CFriendsActivityLayer::showFriendsActivityLayer();
    ASSERT_TRUE(play("wait 1 \n expect shown m_btnCollect \n expect text m_labelFriendsCnt 15"));
    // Fifteen friends are counted in the text, but only ten get a picture.
    EXPECT_EQ(picturesShown(), 10);
    shot("friends_ready");

    // March's party pays two eggs a friend, at most 25. The second tap of a double tap finds
    // the countdown's button in the collect button's place, and closes the popup.
    tapTwiceInOneFrame("onCollectReward");
    EXPECT_EQ(flights(), 1);
    ASSERT_TRUE(play("await gone CFriendsActivityLayer \n answer 2"));
    // 15 friends at two eggs each would make 30, which is held at 25.
    EXPECT_EQ(eggs(), 25);
    EXPECT_EQ(friends().getLastRewardedTime(), now());

    // A save arriving while the popup waits is taken in its stride.
    CFriendsActivityLayer::showFriendsActivityLayer();
    ASSERT_TRUE(play("wait 1 \n expect shown m_btnConfirm \n expect gone m_btnCollect"));
    shot("friends_waiting");
    changeSave(R"({"coins": "7"})");
    ASSERT_TRUE(play("wait 2 \n tap onConfirm"));
    // Opening the popup again and confirming it must not repeat the flight of a collection already
    // paid.
    EXPECT_EQ(flights(), 0);
    ASSERT_TRUE(play("await gone CFriendsActivityLayer"));

    restart();
    EXPECT_EQ(eggs(), 25);
    EXPECT_FALSE(friends().isRewardReady());
    CFriendsActivityLayer::showFriendsActivityLayer();
    ASSERT_TRUE(play("wait 1 \n expect shown m_btnConfirm \n expect gone m_btnCollect"));

    // Eight hours later the next one is due, and the countdown turned into the button by itself.
    jump(28800);
    ASSERT_TRUE(play("wait 2 \n expect shown m_btnCollect \n tap onCollectReward \n wait 1"));
    // The second collection is held at 25 as well, and 25 + 25 = 50.
    EXPECT_EQ(eggs(), 50);
}

TEST_F(FriendsScreen, NoCollectionIntoAFullWarehouseWithoutFriendsOrPastTheEnd)
{
    openFarm(R"({"warehouseData": {"level": "1", "product": {"1": "49"}}})");
    logIn(4);
    // The capacity is asked for rather than written down, and the check below makes sure that the
    // warehouse really had room before it is filled.
    const int capacity = CWarehouseSystem::config()->getCapacity();
    ASSERT_LT(CWarehouseSystem::config()->getTotalResNum(), capacity);
    // One place stays free while four friends would bring eight eggs. The collection is refused as
    // a whole: no egg goes in and no time is noted.
    changeSave(fmt::format(R"({{"warehouseData": {{"level": "1", "product": {{"1": "{}"}}}}}})", capacity - 1));
    CFriendsActivityLayer::showFriendsActivityLayer();
    ASSERT_TRUE(play("wait 1 \n tap onCollectReward \n wait 1 \n expect shown CFarmAlertInfo"));
    EXPECT_EQ(eggs(), 0);
    EXPECT_EQ(friends().getLastRewardedTime(), 0);

    // Emptied again, so that only the end of the event can stand in the way of the next tap.
    changeSave(R"({"warehouseData": {"level": "1", "product": {}}})");
    setClock("2038-01-01 00:00:01");
    ASSERT_TRUE(play("tap onCollectReward \n await gone CFriendsActivityLayer"));
    EXPECT_EQ(eggs(), 0);

    // Back within the event, so that the missing friends are the only thing left to refuse the
    // collection; the tap then leads to the popup for adding some.
    setClock(kStartTime);
    step();
    logIn(0);
    CFriendsActivityLayer::showFriendsActivityLayer();
    ASSERT_TRUE(play("wait 1 \n tap onCollectReward \n await shown CAddFBFriendsLayer"));
    EXPECT_EQ(eggs(), 0);
}

} // namespace
