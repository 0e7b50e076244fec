/*
 * Plays the limited-order screens of the ship and the plane: loading goods, paying with gems,
 * changes of week or save under an open board, and the waiting, alert, completion and story
 * popups. Most tests begin with openBoard(), which completes one order, stocks the good of the
 * next and leaves the open board in a member. Stock added later reaches the stepper through a
 * limitedOrderUpdate post. To prove that a payment or reward happens once, a tap is followed by a
 * direct call of the same handler while the window is closing.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderLayer.h"
#include "events/ship/CLimitedOrderPopups.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/PlayTest.h"
#include "ui/controls/MyControlStepper.h"
#include "ui/guide/CGameGuideSystem.h"

using namespace engine;

namespace {

class ShipScreens : public PlayTest {
protected:
    static CLimitedOrderSystem& ship() { return *CLimitedOrderSystem::config(); }
    static CWarehouseSystem& warehouse() { return *CWarehouseSystem::config(); }
    static CGameData& player() { return *CGameData::data(); }
    static int fid() { return ship().getOrderNeedProductFID(); }

    /// The week's first regular order is open, and the warehouse holds `stock` of its good.
    void openBoard(int stock)
    {
        startRules(R"({"level": "20", "gems": "1000"})");
        ship().refreshSystem();
        ship().completeOrder(ship().getOrderDict());
        // fid() is asked after completeOrder because it names the good of whichever order is
        // current at that moment; asked earlier, it would give the finished order's good.
        warehouse().addResWithFID(fid(), stock, false, false);
        board = CLimitedOrderLayer::popLayer();
        // An ASSERT macro needs a function that returns void, so the board is handed over through
        // the member. On failure it leaves this function only, not the test that called it.
        ASSERT_NE(board, nullptr);
        wait(1.5);
    }

    MyControlStepper& stepper() const { return *board->getStepper(); }

    // Not owned here, and valid only while the layer is open. A test that has waited for the board
    // to go must use getInstance() instead.
    CLimitedOrderLayer* board = nullptr;
};

TEST_F(ShipScreens, TheStepperOffersWhatTheWarehouseHoldsOfWhatIsStillAsked)
{
    openBoard(0);
    shot("ship_board");
    EXPECT_EQ(stepper().getMinimumValue(), 0);
    EXPECT_EQ(stepper().getMaximumValue(), 0);
    ASSERT_TRUE(play("expect text m_labelProgress 0/" + std::to_string(ship().getOrderDict().getProductNum())));

    const int asked = ship().getOrderDict().getProductNum();
    // The 50 extra show that the maximum is what the order still asks, not what the warehouse
    // holds.
    warehouse().addResWithFID(fid(), asked + 50, false, false);
    notifications().post("limitedOrderUpdate");
    EXPECT_EQ(stepper().getMinimumValue(), 1);
    EXPECT_EQ(stepper().getMaximumValue(), asked);
    EXPECT_EQ(stepper().getValue(), asked);
}

TEST_F(ShipScreens, LoadingInPartsFillsTheOrderAndPaysTicketsOnce)
{
    openBoard(10);
    const ShipOrder order = ship().getOrderDict();
    const int asked = order.getProductNum();
    const int64_t tickets = player().getLotteries();
    // It must be a reference: the counter goes on rising as posts arrive, and a copy would stay at
    // its first value.
    const int& scores = countPosts("fbCompleteOneOrder");

    ASSERT_TRUE(play("tap onSubmit \n wait 0.5"));
    // order was taken before the tap and still shows the 10 loaded, so a ShipOrder shares its data
    // with the system's order instead of freezing it.
    EXPECT_EQ(order.getSubmittedNum(), 10);
    EXPECT_EQ(warehouse().getResNumWithFID(order.getProductFID()), 0);
    EXPECT_EQ(stepper().getMaximumValue(), 0);

    warehouse().addResWithFID(order.getProductFID(), asked, false, false);
    notifications().post("limitedOrderUpdate");
    // A second tap reaches the board while it closes.
    ASSERT_TRUE(play("tap onSubmit"));
    board->onSubmit();
    ASSERT_TRUE(play("await gone CLimitedOrderLayer"));
    EXPECT_TRUE(order.isComplete());
    // The order still lacked asked - 10 when asked more came in, so 10 must be left over.
    EXPECT_EQ(warehouse().getResNumWithFID(order.getProductFID()), 10);
    EXPECT_EQ(player().getLotteries(), tickets + 1); // the week's first order
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(ship().getOrderScore(), 2);
    EXPECT_EQ(CLimitedOrderLayer::getInstance(), nullptr);
}

TEST_F(ShipScreens, AGoodDraggedSlowlyIntoTheHoldClosesThePicker)
{
    openBoard(0);
    // The bar offers the running collection's goods.
    warehouse().addResWithFID(CFarmActivitySystem::config()->getActivityProductArray().at(0), 5, false, false);
    board->onClickBox();
    ASSERT_NE(board->getMachineBar(), nullptr);
    const CFarmMachineItemCell* cell = board->getMachineBar()->getItemCells().at(0);
    ASSERT_TRUE(cell->getIsCanUse());
    const Vec2 from = cell->getWorldRect().center();
    // (4, 3) is a distance of 5, still short enough to count as a tap, so the picker stays open.
    slowDrag(from, from + Vec2{4, 3});
    EXPECT_NE(board->getMachineBar(), nullptr) << "a tap only shows what the good is";
    slowDrag(from, board->getItemNode()->getWorldRect().center());
    EXPECT_EQ(board->getMachineBar(), nullptr);
}

TEST_F(ShipScreens, FinishingWithGemsChargesOnceForADoubleTap)
{
    openBoard(0);
    const int price = ship().getCompleteOrderNeedGems(ship().getOrderDict());
    ASSERT_GT(price, 0);
    // The price must be within the 1000 gems of the save, or the purchase could not go through and
    // the check would say nothing.
    ASSERT_LE(price, 1000);
    const int64_t tickets = player().getLotteries();
    ASSERT_TRUE(play("tap onComplete"));
    board->onComplete();
    ASSERT_TRUE(play("await gone CLimitedOrderLayer"));
    EXPECT_EQ(player().getGems(), 1000 - price);
    EXPECT_EQ(player().getLotteries(), tickets + 1); // the week's first order
}

TEST_F(ShipScreens, ABoardLeftOpenPastTheWeekTakesNothingForTheOldOrder)
{
    openBoard(500);
    // Each week ends under the open board; its clock brings the next week's first order.
    const auto endWeek = [this] {
        // Jumps the seconds left plus one, to land just past the end; the wait then gives the open
        // board time to notice.
        jump(static_cast<double>(ship().getEndOrdersTime() - CGameConfig::getCurrentTime() + 1));
        wait(0.3);
    };
    for (const char* button : {"onComplete", "onSubmit"}) {
        SCOPED_TRACE(button);
        // In the second round this is the order that the first round's change of week brought in.
        const ShipOrder old = ship().getOrderDict();
        warehouse().addResWithFID(old.getProductFID(), 500, false, false);
        notifications().post("limitedOrderUpdate");
        const int stock = warehouse().getResNumWithFID(old.getProductFID());
        const int64_t gems = player().getGems();
        endWeek();
        // Confirms that the week really changed; otherwise the tap would act on a valid order and
        // the checks below would mean something else.
        ASSERT_FALSE(ship().isCurrentOrder(old));
        ASSERT_TRUE(play(std::string("tap ") + button + " \n wait 0.3"));
        EXPECT_EQ(warehouse().getResNumWithFID(old.getProductFID()), stock);
        EXPECT_EQ(player().getGems(), gems);
        EXPECT_EQ(old.getSubmittedNum(), 0);
        // The board shows the new order instead, still to be loaded.
        ASSERT_EQ(CLimitedOrderLayer::getInstance(), board);
        EXPECT_TRUE(ship().isCurrentOrder(board->getOrderDict()));
        // The tap must not load the new order either: it was aimed at what the board showed
        // before.
        EXPECT_EQ(ship().getOrderDict().getSubmittedNum(), 0);
    }
}

TEST_F(ShipScreens, ASaveThatArrivesUnderTheBoardReplacesWhatItShows)
{
    openBoard(500);
    const int64_t tickets = player().getLotteries();
    changeSave(R"({"gems": "40"})");
    // The incoming save replaces the order under the board, so this tap must load nothing: all 500
    // goods stay and the new order is still at 0.
    ASSERT_TRUE(play("tap onSubmit \n wait 0.3"));
    EXPECT_EQ(warehouse().getResNumWithFID(fid()), 500);
    EXPECT_EQ(ship().getOrderDict().getSubmittedNum(), 0);
    // The next tap loads the order of the save that came.
    ASSERT_TRUE(play("tap onSubmit \n await gone CLimitedOrderLayer"));
    EXPECT_EQ(player().getLotteries(), tickets + 1); // the week's first order
    EXPECT_EQ(player().getGems(), 40);
}

TEST_F(ShipScreens, ANewOrderCostsTenGems)
{
    openBoard(0);
    const ShipOrder old = ship().getOrderDict();
    // The first button only asks; the gems go with onUseGems, and 1000 - 10 = 990.
    ASSERT_TRUE(play("tap onRefresh \n wait 1 \n tap onUseGems \n wait 0.5"));
    EXPECT_EQ(player().getGems(), 990);
    EXPECT_FALSE(ship().isCurrentOrder(old));
    EXPECT_TRUE(ship().isCurrentOrder(CLimitedOrderLayer::getInstance()->getOrderDict()));
}

TEST_F(ShipScreens, WithTheWeekDoneTheWaitingPopupSellsTheNextShipOnce)
{
    openBoard(0);
    ASSERT_TRUE(play("tap onClose \n await gone CLimitedOrderLayer"));
    // openBoard has completed one order and these two calls finish the week. getOrderDict() is
    // read again for the second call because the first one moves on to the next order.
    ship().completeOrder(ship().getOrderDict());
    ship().completeOrder(ship().getOrderDict());
    ASSERT_TRUE(ship().isCompleteAllOrders());
    EXPECT_EQ(CLimitedOrderLayer::popLayer(), nullptr);
    ASSERT_TRUE(
        play("wait 1 \n expect text m_label_ShipArriving \"Ship arriving in:\" \n expect gone m_btnRefreshOrders"));
    shot("ship_waiting");
    ASSERT_TRUE(play("tap m_btnOK"));
    ASSERT_NE(CLimitedOrderWaittingLayer::getInstance(), nullptr);
    CLimitedOrderWaittingLayer::getInstance()->onOK();
    ASSERT_TRUE(play("await gone CLimitedOrderWaittingLayer"));
    // 1000 - 5 = 995; charging for the second onOK as well would leave 990.
    EXPECT_EQ(player().getGems(), 995);
    EXPECT_FALSE(ship().isCompleteAllOrders());
    EXPECT_NE(CLimitedOrderLayer::popLayer(), nullptr);
}

TEST_F(ShipScreens, ThePlaneWaitingPopupClosesWhenItsPeriodBegins)
{
    startRules(R"({"level": "30", "advancedLimitedOrderData": {"openProgress": "1"}})");
    CAdvancedLimitedOrderSystem& plane = *CAdvancedLimitedOrderSystem::config();
    ASSERT_TRUE(plane.isOpenLimitedOrder());
    plane.submitOrders();
    plane.createOrders();
    CLimitedOrderWaittingLayer::popLayer(kLimitedOrderPlane);
    ASSERT_TRUE(
        play("wait 1 \n expect text m_label_ShipArriving \"Plane arriving in:\" \n expect gone m_btnOpenWheel"));
    shot("plane_waiting");
    // One second past four hours, after which the popup has to close without a tap.
    jump(4 * 3600 + 1);
    ASSERT_TRUE(play("await gone CLimitedOrderWaittingLayer"));
}

TEST_F(ShipScreens, APlayerOfTheEarlierShipCollectsTheCoinsOnce)
{
    startRules(R"({"level": "20", "limitedOrderData": {"beginTime": "1400000000"}})");
    ASSERT_TRUE(ship().isOldUser());
    ASSERT_TRUE(ship().isOpenOldLimitedOrder());
    const int64_t coins = player().getFarmCoins();

    // Closed without an answer, it is owed again.
    CLimitedOrderAlertLayer::popLayer(true);
    ASSERT_TRUE(play("wait 1.2 \n tap onClose \n await gone CLimitedOrderAlertLayer"));
    // Closing must not count as an answer: the flag stays 0 and the announcement is still due, so
    // the popup can come back. Collecting is what sets the flag to 1.
    EXPECT_EQ(ship().isShowNewLimitedOrderAlert(), 0);
    EXPECT_EQ(ship().getDueAnnouncement(), CLimitedOrderSystem::Announcement::NewSystem);

    CLimitedOrderAlertLayer* alert = CLimitedOrderAlertLayer::popLayer(true);
    ASSERT_TRUE(play("wait 1.2 \n expect shown m_btnCollect \n expect gone m_btnOK"));
    shot("ship_alert");
    ASSERT_TRUE(play("tap onCollect"));
    alert->onCollect();
    ASSERT_TRUE(play("await gone CLimitedOrderAlertLayer"));
    EXPECT_EQ(player().getFarmCoins(), coins + CLimitedOrderAlertLayer::kCompensationFarmCoins);
    EXPECT_EQ(ship().isShowNewLimitedOrderAlert(), 1);
}

TEST_F(ShipScreens, TheOrderCompletePopupTellsTheTicketsAndRefreshesTheBoard)
{
    openBoard(0);
    const int& updates = countPosts("limitedOrderUpdate");
    // No update is posted here, so the board learns of the 5 goods only when the popup's collect
    // button posts one. The count of 1 shows that the second onCollect posted nothing.
    warehouse().addResWithFID(fid(), 5, false, false);
    CLimitedOrderCompleteLayer::popLayer();
    ASSERT_TRUE(play("wait 1.2 \n expect text m_labelRewardNum 1"));
    shot("ship_complete");
    ASSERT_TRUE(play("tap onCollect"));
    CLimitedOrderCompleteLayer::getInstance()->onCollect(); // a second tap
    ASSERT_TRUE(play("await gone CLimitedOrderCompleteLayer"));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(stepper().getMaximumValue(), 5);
}

// The wharf's story: its button waits until the story has played, and closing it completes the step and opens the
// board.
TEST_F(ShipScreens, TheGuideClosesOnceItsStoryHasPlayedAndLeadsOnToTheBoard)
{
    constexpr int kStep = 52;
    startRules(R"({"level": "20"})");
    ship().refreshSystem();
    CGameGuideSystem& guides = *CGameGuideSystem::config();
    guides.setGameGuideStatusWithFID(kStep, 1);
    CLimitedOrderGuideLayer* guide = CLimitedOrderGuideLayer::popLayer();
    // Opening the popup while it is already up gives back the same layer, not a second one on top.
    EXPECT_EQ(CLimitedOrderGuideLayer::popLayer(), guide);
    // The tap comes while the story is still playing, so the popup must stay and the step must
    // keep status 1.
    ASSERT_TRUE(play("wait 1.2 \n tap onClose \n expect shown CLimitedOrderGuideLayer"));
    shot("ship_guide");
    EXPECT_EQ(guides.getGameGuideStatusWithFID(kStep), 1);

    // The limit of 1200 frames lets a story that never ends fail at the assert below instead of
    // hanging the test.
    for (int frame = 0; frame < 1200 && !guide->canClose(); ++frame)
        step();
    ASSERT_TRUE(guide->canClose());
    ASSERT_TRUE(play("tap onClose \n await gone CLimitedOrderGuideLayer \n expect shown CLimitedOrderLayer"));
    EXPECT_EQ(guides.getGameGuideStatusWithFID(kStep), 2);
    EXPECT_EQ(CLimitedOrderGuideLayer::getInstance(), nullptr);
}

} // namespace
