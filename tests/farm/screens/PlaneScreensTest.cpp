/*
 * Plays the screens of the plane event: the board of nine orders, the popup of the unfinished
 * airport and the old waiting screen, and checks the opening sound of several ship and plane
 * popups. For the board tests, openBoard() starts a running event, marks the requested orders as
 * delivered and opens the board; select() then stocks a good and chooses its cell. The tests go on
 * by tapping buttons or calling handlers, and compare the plane system, the warehouse and the
 * player's coins and gems with values noted beforehand.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/plane/CAdvancedLimitedOrderLayer.h"
#include "events/plane/CAdvancedLimitedOrderPopups.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderLayer.h"
#include "events/ship/CLimitedOrderPopups.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/map/CFarmScrollMap.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/PlayTest.h"
#include "ui/dialogs/CDialogAlertLayer.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

constexpr int kCentre = 4;

class PlaneScreens : public PlayTest {
protected:
    static CAdvancedLimitedOrderSystem& plane() { return *CAdvancedLimitedOrderSystem::config(); }
    static CWarehouseSystem& warehouse() { return *CWarehouseSystem::config(); }
    static CGameData& player() { return *CGameData::data(); }
    // Returns a copy, so a result kept from before a delivery does not change; ask again to see
    // whether the order is completed.
    static PlaneOrder order(int index) { return plane().getOrders().at(index); }

    // Returns void because the ASSERT macros of GoogleTest need that, and leaves its result in the
    // board field instead.
    void openBoard(std::initializer_list<int> delivered = {})
    {
        startRules(R"({"level": "30", "gems": "1000", "advancedLimitedOrderData": {"openProgress": "1"}})");
        ASSERT_TRUE(plane().isOpenLimitedOrder());
        ASSERT_TRUE(plane().isBeginOrders());
        // Delivered through the system before the board exists, so the board opens with these
        // cells, and a gift they have earned, already done.
        for (int index : delivered)
            plane().completeOrder(order(index));
        board = CAdvancedLimitedOrderLayer::popLayer();
        ASSERT_NE(board, nullptr);
        wait(1.2);
    }

    /// Selects a cell, with enough of its good in the warehouse.
    void select(int index, bool stocked = true)
    {
        // Adds exactly the amount the order needs on top of the present stock.
        if (stocked)
            warehouse().addResWithFID(order(index).getProductFID(), order(index).getProductNum(), false, false);
        board->getNodes().at(index)->onClickNode();
    }

    // Set by openBoard(), and null in tests that do not call it.
    CAdvancedLimitedOrderLayer* board = nullptr;
};

TEST_F(PlaneScreens, TheCentreCanCompleteTwoLinesAndPayTheFirstGiftOnce)
{
    // These are the middles of the four sides. No three of them form a line, but the centre closes
    // 3-4-5 and 1-4-7 in one delivery.
    openBoard({1, 3, 5, 7});
    shot("plane_board");
    const int64_t coins = player().getFarmCoins();
    // Bound by reference so that it follows later posts; a copy would stay at its present value.
    const int& scores = countPosts("fbCompleteOneOrder");
    select(kCentre);
    const int fid = order(kCentre).getProductFID();
    // Noted after select() has added the goods, so the difference checked below is the delivery
    // alone.
    const int stock = warehouse().getResNumWithFID(fid);
    ASSERT_TRUE(play("tap onOK \n wait 0.5"));
    board->onOK(); // a second tap
    EXPECT_TRUE(order(kCentre).isCompleted());
    EXPECT_EQ(plane().getCompletedLines().size(), 2U);
    EXPECT_EQ(warehouse().getResNumWithFID(fid), stock - order(kCentre).getProductNum());
    // Two lines are complete, yet one gift is due. Gifts count from 1 here and reward nodes from
    // 0, so this one belongs to node 0.
    const int64_t gift = plane().getOrderRewardCoins(1);
    EXPECT_EQ(player().getFarmCoins(), coins + gift);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(plane().getOrderScore(), plane().canAddOrderScoreNum(gift));
    EXPECT_TRUE(board->getRewardNodes().at(0)->isOpened());
    EXPECT_FALSE(board->getRewardNodes().at(1)->isOpened());

    // A delivery that completes no line pays nothing.
    select(0);
    // The lines through cell 0 still lack 2, 6 and 8, so this delivery closes none.
    ASSERT_TRUE(play("tap onOK \n wait 0.5"));
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(player().getFarmCoins(), coins + gift);
}

TEST_F(PlaneScreens, ShortGoodsAreBoughtWithGems)
{
    openBoard();
    select(0, false);
    const PlaneOrder first = order(0);
    // With none in stock, the whole amount has to be bought.
    ASSERT_EQ(warehouse().getResNumWithFID(first.getProductFID()), 0);
    ASSERT_TRUE(play("wait 0.3 \n expect text m_labelNeededProductNum /" + std::to_string(first.getProductNum())));
    // The board's OK opens the gem offer instead of delivering; paying there completes the order.
    ASSERT_TRUE(play("tap onOK \n await shown CResDialogLayer \n wait 1 \n tap onUseGems \n wait 0.5"));
    EXPECT_TRUE(order(0).isCompleted());
    EXPECT_LT(player().getGems(), 1000);
}

TEST_F(PlaneScreens, CastingOffAsksFirstWhenNothingIsDeliveredAndWaitsWhenSomeIs)
{
    openBoard();
    const int& ends = countPosts("advancedLimitedOrderEnd");
    // The onOK tapped here answers the alert. Nothing has been delivered, so the plane leaves
    // after this confirmation.
    ASSERT_TRUE(play("tap onSubmit \n await shown CDialogAlertLayer \n wait 1 \n tap onOK \n wait 0.5"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(plane().isBeginOrders());
}

TEST_F(PlaneScreens, TheLastDeliveryCastsOffByItself)
{
    openBoard({0, 1, 2, 3, 5, 6, 7, 8});
    const int& ends = countPosts("advancedLimitedOrderEnd");
    // With eight of nine delivered, casting off neither asks nor ends the event.
    ASSERT_TRUE(play("tap onSubmit \n wait 0.5 \n expect gone CDialogAlertLayer"));
    EXPECT_EQ(ends, 0);
    select(kCentre);
    ASSERT_TRUE(play("tap onOK \n wait 0.5"));
    // The ninth delivery posts the end by itself, with no further onSubmit.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(plane().isBeginOrders());
}

TEST_F(PlaneScreens, ABoardLeftOpenPastItsPeriodTakesNothing)
{
    openBoard({1, 3, 5});
    // The centre is chosen and stocked while the period still runs, so nothing but the elapsed
    // time can stop the delivery below.
    select(kCentre);
    const int fid = order(kCentre).getProductFID();
    const int stock = warehouse().getResNumWithFID(fid);
    // Goes one second past the end: with 100 seconds left, it jumps 101.
    jump(static_cast<double>(plane().getEndOrdersTime() - CGameConfig::getCurrentTime() + 1));
    wait(0.3);
    ASSERT_FALSE(plane().isBeginOrders());
    // The handlers are called directly, so each one has to refuse by itself, whatever state its
    // button is in.
    board->onOK();
    board->onSubmit();
    board->onRefresh();
    wait(1);
    EXPECT_EQ(warehouse().getResNumWithFID(fid), stock);
    EXPECT_EQ(player().getGems(), 1000);
    EXPECT_EQ(shown("CResDialogLayer"), nullptr);
    EXPECT_EQ(shown("CDialogAlertLayer"), nullptr);
}

TEST_F(PlaneScreens, NewOrdersResetTheTotalAndTheGifts)
{
    // Cells 0, 1 and 2 make up the first row, a complete line, so the first gift is open from the
    // start.
    openBoard({0, 1, 2});
    ASSERT_TRUE(board->getRewardNodes().at(0)->isOpened());
    ASSERT_TRUE(play("tap onRefresh \n await shown CResDialogLayer \n wait 1 \n tap onUseGems \n wait 0.5"));
    // New orders cost 20 gems: 1000 - 20 = 980.
    EXPECT_EQ(player().getGems(), 980);
    EXPECT_FALSE(order(0).isCompleted());
    EXPECT_FALSE(board->getRewardNodes().at(0)->isOpened());
    // Each cell must hold the order the system now has, not one left from the old set.
    for (int index = 0; index < CAdvancedLimitedOrderSystem::kOrderCount; ++index)
        EXPECT_TRUE(plane().isCurrentOrder(board->getNodes().at(index)->getNodeData())) << index;
}

TEST_F(PlaneScreens, ASaveThatArrivesUnderTheBoardIsShownBeforeAnythingIsTaken)
{
    openBoard();
    select(kCentre);
    const int fid = order(kCentre).getProductFID();
    changeSave(R"({"gems": "50"})");
    // Noted after the new save is in, as that is the stock onOK would take from.
    const int stock = warehouse().getResNumWithFID(fid);
    // The cell was chosen under the old save. The board drops that choice and shows the current
    // orders instead of delivering.
    board->onOK();
    EXPECT_EQ(warehouse().getResNumWithFID(fid), stock);
    EXPECT_EQ(board->getSelectedNode(), nullptr);
    for (int index = 0; index < CAdvancedLimitedOrderSystem::kOrderCount; ++index)
        EXPECT_TRUE(plane().isCurrentOrder(board->getNodes().at(index)->getNodeData())) << index;
}

TEST_F(PlaneScreens, TheAirportUnderConstructionShowsItsProgress)
{
    startRules(R"({"level": "30"})");
    // The save has no openProgress, so no board is returned and the construction popup comes up in
    // its place.
    ASSERT_EQ(CAdvancedLimitedOrderLayer::popLayer(), nullptr);
    ASSERT_TRUE(play("wait 1.2 \n expect shown CAdvancedLimitedOrderBuildingLayer \n expect text m_labelProgress 0%"));
    EXPECT_EQ(CAdvancedLimitedOrderBuildingLayer::getInstance()->getProgress()->getPercentage(), 0);
    shot("plane_building");
    ASSERT_TRUE(play("tap onOK \n await gone CAdvancedLimitedOrderBuildingLayer"));

    // Whatever the save holds, the bar stays within its ends.
    for (const auto& [progress, text] : {std::pair{"5", "50%"}, {"12", "100%"}, {"-3", "0%"}}) {
        // One step is worth 10%: 5 gives 50%, 12 would give 120% and is held at 100%, and -3 is
        // held at 0%.
        plane().getSavedDict().setString("openProgress", progress);
        // Opened directly, because the board's own popLayer() shows the board once the airport is
        // open.
        CAdvancedLimitedOrderBuildingLayer::popLayer();
        ASSERT_TRUE(play(std::string("wait 1.2 \n expect text m_labelProgress ") + text)) << progress;
        ASSERT_TRUE(play("tap onClose \n await gone CAdvancedLimitedOrderBuildingLayer"));
    }
}

TEST_F(PlaneScreens, TheAirportPopupLeadsToTheShipOrTheWharf)
{
    startRules(R"({"level": "30"})");
    director().replaceScene(Scene::create(CFarmLayer::create("normal")));
    step(2);
    CFarmScrollMap& map = *CFarmMap::getInstance()->getScrollMap();
    const Vec2 before = map.getContentOffset();

    // Before the wharf has opened the ship: the map shows where it stands, and nothing opens.
    CAdvancedLimitedOrderBuildingLayer::popLayer();
    ASSERT_TRUE(play("wait 1.2 \n tap onOpenOrders \n wait 1"));
    // The button closed the popup and moved the map.
    EXPECT_NE(map.getContentOffset(), before);
    EXPECT_EQ(CLimitedOrderLayer::getInstance(), nullptr);
    EXPECT_EQ(CAdvancedLimitedOrderBuildingLayer::getInstance(), nullptr);

    // After this the same button leads to the ship's orders.
    CLimitedOrderSystem::config()->refreshSystem();
    CAdvancedLimitedOrderBuildingLayer::popLayer();
    ASSERT_TRUE(play("wait 1.2 \n tap onOpenOrders \n await shown CLimitedOrderLayer"));
}

TEST_F(PlaneScreens, TheOldWaitingScreenCountsDownToTheNextPlaneAndClosesWhenItComes)
{
    startRules(R"({"level": "30", "advancedLimitedOrderData": {"openProgress": "1"}})");
    ASSERT_TRUE(plane().isOpenLimitedOrder());
    // Sending the plane off and creating the next orders starts a wait of four hours, which has
    // just begun to run down when the label is read.
    plane().submitOrders();
    plane().createOrders();
    CAdvancedLimitedOrderWaittingLayer::popLayer();
    ASSERT_TRUE(play("wait 1.2 \n expect text m_labelRemainTime 03:59:59"));
    shot("plane_waiting_old");
    // 4 * 3600 = 14400 seconds, the whole wait.
    jump(4 * 3600);
    ASSERT_TRUE(play("await gone CAdvancedLimitedOrderWaittingLayer"));
}

TEST_F(PlaneScreens, EachPopupOfTheShipAndThePlaneSoundsOnceAsItOpensTheAlertTwice)
{
    startRules(R"({"level": "30"})");
    std::vector<std::string> played;
    audio().setListener([&](std::string_view file) { played.emplace_back(file); });
    // The order of the entries matters. The first needs an airport without progress, the fourth
    // sets the progress so that the same call opens the board, and the last sends off the plane
    // that the fourth made available.
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"CAdvancedLimitedOrderBuildingLayer", [] { CAdvancedLimitedOrderLayer::popLayer(); }},
        {"CLimitedOrderNewsLayer", [] { CLimitedOrderNewsLayer::popLayer(); }},
        {"CLimitedOrderCompleteLayer", [] { CLimitedOrderCompleteLayer::popLayer(); }},
        {"CAdvancedLimitedOrderLayer",
         [] {
             plane().getSavedDict().setInt("openProgress", 1);
             CAdvancedLimitedOrderLayer::popLayer();
         }},
        {"CDialogAlertLayer", [] { CDialogAlertLayer::popLayer("dialog_alert_castoff.png", "Cast off?"); }},
        {"CLimitedOrderWaittingLayer", [] {
             plane().submitOrders();
             plane().createOrders();
             CLimitedOrderWaittingLayer::popLayer(kLimitedOrderPlane);
         }}};
    for (const auto& [name, open] : popups) {
        // Cleared before opening, so that sounds of the popup before are not counted.
        played.clear();
        open();
        ASSERT_TRUE(play(std::string("wait 1.2 \n expect shown ") + name));
        const int sounds = std::string_view(name) == "CDialogAlertLayer" ? 2 : 1;
        // Compares the end of the name, so the folder of the sound does not matter.
        EXPECT_EQ(std::ranges::count_if(played, [](const std::string& file) { return file.ends_with("carte.mp3"); }),
                  sounds)
            << name;
        // Each popup has to be gone before the next one opens.
        shown<ScaleInLayer>(name)->disappear(0);
        ASSERT_TRUE(play(std::string("await gone ") + name));
    }
    // The listener refers to the local vector, so it is removed before that goes out of scope.
    audio().setListener({});
}

} // namespace
