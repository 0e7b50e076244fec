/*
 * Plays the order board: delivering single orders for farm coins, buying missing goods with gems,
 * and sending the car once the whole set is delivered. open() starts from a JSON save, adds the
 * board to the running scene and waits before handing it over. The tests then tap buttons by name
 * or call their handlers directly, and read the result from save(), the warehouse and the order
 * system. Most expected sums build on the orders and the 1000 coins of kBoard.
 */
#include "engine/widgets/Label.h"
#include "farm/orders/COrderSystem.h"
#include "farm/orders/COrdersLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/popups/RunningScene.h"

using namespace engine;
using testing::IsSupersetOf;

namespace {

// Three orders: 4 Wheat for 320, 3 Eggs for 180, and 2 Wheat for 540 already delivered; 900 more for the set.
constexpr std::string_view kBoard = R"({"level": "20", "gems": "50", "farmcoins": "1000",
    "warehouseData": {"product": {"1": "10", "2": "1"}},
    "orderTaskData": {"orderCount": "3", "rewardCoins": "900", "orderData": [
        {"orderIndex": "1", "state": "0", "Product1": "1", "ProductNum1": "4", "RewardCoins": "320"},
        {"orderIndex": "2", "state": "0", "Product1": "2", "ProductNum1": "3", "RewardCoins": "180"},
        {"orderIndex": "3", "state": "1", "Product1": "1", "ProductNum1": "2", "RewardCoins": "540"}]}})";

class OrderBoard : public PlayTest {
protected:
    COrdersLayer* open(std::string_view changes = kBoard)
    {
        // The save has to be in place before the board is created, because the board shows the
        // orders it holds.
        startRules(changes);
        COrdersLayer* board = addToRunningScene(COrdersLayer::create());
        EXPECT_TRUE(play("wait 1.2"));
        return board;
    }

    // The target is located once, before the first tap, because that tap may remove the button;
    // the second must still land where it stood.
    static void tapTwiceInOneFrame(std::string_view target)
    {
        const Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }

    static int held(int fid) { return CWarehouseSystem::config()->getResNumWithFID(fid); }
    static COrderSystem& orders() { return *COrderSystem::config(); }

    // Orders are numbered from 1 and cards are stored from 0, so order 2 is getCards()[1]. An
    // index of 0 would reach outside the cards.
    static void selectCard(COrdersLayer& board, int index)
    {
        tapAt(board.getCards()[index - 1]->getWorldRect().center());
    }
};

TEST_F(OrderBoard, AnOrderIsDeliveredOncePaidAndSaved)
{
    COrdersLayer* board = open();
    shot("order_board");
    // Each listed text needs an element of its own, so naming "/3" twice asks for two labels that
    // read so, one of them for the 3 Eggs.
    EXPECT_THAT(drive::textsOf(*board), IsSupersetOf({"10", "/4", "1", "/3", "320", "900", "/3"}));
    // Orders 1 and 2 are still open, so the car cannot leave.
    EXPECT_FALSE(shown<MenuItem>("m_btnOrderCar")->isEnabled());

    const int saves = saveCount();
    tapTwiceInOneFrame("onSubClaim");
    // 1000 + 320 = 1320 coins, and 10 - 4 = 6 Wheat; a second payment would have made it 1640.
    EXPECT_EQ(save().getInt("farmcoins"), 1320);
    EXPECT_EQ(held(1), 6);
    EXPECT_TRUE(orders().isOrderCompleteWithIndex(1));
    // Saves are counted after a frame has run, by which time both taps together must have led to a
    // single write.
    step();
    EXPECT_EQ(saveCount(), saves + 1);
    ASSERT_TRUE(play("expect gone onSubClaim \n expect shown m_spriteCompleted \n expect text m_labelCompletedNum 2"));
    EXPECT_EQ(shown<Label>("m_labelCompletedNum")->getFont(), "font_number_red_24.fnt");

    // Claiming a delivered order again does nothing.
    board->onSubClaim();
    EXPECT_EQ(save().getInt("farmcoins"), 1320);
}

TEST_F(OrderBoard, MissingGoodsAreBoughtWithGemsOnceAndTheCarThenPaysTheSet)
{
    COrdersLayer* board = open();
    // Delivers order 1, which is selected when the board opens. Order 3 is delivered in the save,
    // so order 2 is the last one left.
    board->onSubClaim();
    selectCard(*board, 2);
    // Order 2 wants 3 Eggs and 1 is in stock, so 2 are missing, at 1 gem each.
    ASSERT_TRUE(play("wait 0.6 \n tap onSubClaim \n wait 1 \n expect text m_labelCostNum 2"));
    shot("order_gems");
    tapTwiceInOneFrame("onUseGems");
    EXPECT_EQ(save().getInt("gems"), 48);
    EXPECT_EQ(held(2), 0) << "only the stock there was";
    // 1000 + 320 + 180 = 1500.
    EXPECT_EQ(save().getInt("farmcoins"), 1500) << "and the full reward";

    ASSERT_TRUE(play("wait 0.5 \n expect text m_labelCompletedNum 3"));
    // The count is black once the set is complete; at 2 of 3 it was red.
    EXPECT_EQ(shown<Label>("m_labelCompletedNum")->getFont(), "font_number_black_24.fnt");
    auto* car = shown<MenuItem>("m_btnOrderCar");
    EXPECT_TRUE(car->isEnabled());
    EXPECT_GT(car->getRunningActionCount(), 0);
    shot("order_car_ready");

    const int64_t score = orders().getOrderScore();
    const int saves = saveCount();
    tapTwiceInOneFrame("onOrderCar");
    // 1500 + 900 = 2400. The second tap finds the new set, which is not delivered, and pays
    // nothing.
    EXPECT_EQ(save().getInt("farmcoins"), 2400);
    EXPECT_GT(orders().getOrderScore(), score);
    EXPECT_FALSE(orders().isCompleteAllOrder()) << "a new set";
    step();
    EXPECT_EQ(saveCount(), saves + 1);

    // The new cards drop in 0.1 s a card, plus 1 s, after the car has left.
    ASSERT_TRUE(play("wait 1.5"));
    for (const auto& card : board->getCards())
        EXPECT_TRUE(card->isAnimating());
    ASSERT_TRUE(play("wait 2"));
    EXPECT_EQ(board->getCards().size(), orders().getCurrentOrderArray().size());
}

TEST_F(OrderBoard, TooFewGemsCloseTheBoardAndTakeNothing)
{
    std::string poor(kBoard);
    // The searched text is 12 characters long, and the replacement is padded with a space to the
    // same length. If kBoard changes its gems, find() returns npos and replace() throws.
    poor.replace(poor.find(R"("gems": "50")"), 12, R"("gems": "1" )");
    COrdersLayer* board = open(poor);
    selectCard(*board, 2);
    ASSERT_TRUE(play("wait 0.6 \n tap onSubClaim \n wait 1 \n tap onUseGems \n await gone COrdersLayer"));
    // The 2 missing Eggs cost 2 gems, one more than there is.
    EXPECT_EQ(save().getInt("gems"), 1);
    EXPECT_EQ(held(2), 1);
    EXPECT_FALSE(orders().isOrderCompleteWithIndex(2));
}

TEST_F(OrderBoard, TheCarTutorialNeverSendsAnUndeliveredSet)
{
    startRules(kBoard);
    // Set before the board is added, so that the board opens with the tutorial at this step.
    CGameGuideSystem::config()->setGameGuideStatusWithFID(27, 1);
    addToRunningScene(COrdersLayer::create());
    ASSERT_TRUE(play("wait 2.5"));
    EXPECT_FALSE(shown<MenuItem>("m_btnOrderCar")->isEnabled());
    // Called directly because the button is disabled; the handler itself has to refuse as well.
    COrdersLayer::getInstance()->onOrderCar();
    EXPECT_EQ(save().getInt("farmcoins"), 1000);
    EXPECT_EQ(CGameGuideSystem::config()->getGameGuideStatusWithFID(27), 1);
}

TEST_F(OrderBoard, ACountStandsCentredOnItsCard)
{
    // Counts of very different lengths: none of 140 Wheat, and 1 of 3 Eggs.
    COrdersLayer* board = open(R"({"level": "20", "warehouseData": {"product": {"2": "1"}},
        "orderTaskData": {"orderCount": "2", "rewardCoins": "900", "orderData": [
        {"orderIndex": "1", "state": "0", "Product1": "1", "ProductNum1": "140", "RewardCoins": "320"},
        {"orderIndex": "2", "state": "0", "Product1": "2", "ProductNum1": "3", "RewardCoins": "180"}]}})");
    ASSERT_EQ(board->getCards().size(), 2U);
    for (const auto& card : board->getCards()) {
        // The held and the needed amount are the card's only words.
        std::optional<Rect> count;
        // Walks the card's whole tree with a stack and unites the boxes of its labels, so the
        // middle is that of both amounts together.
        std::vector<const Node*> open{card.get()};
        while (!open.empty()) {
            const Node* node = open.back();
            open.pop_back();
            for (const auto& child : node->getChildren())
                open.push_back(child.get());
            // An empty label is left out, as its box could shift the middle away from the words
            // the player sees.
            if (const auto* label = dynamic_cast<const Label*>(node); label && !label->getText().empty()) {
                const Rect box = label->getWorldBoundingBox();
                count = count ? count->united(box) : box;
            }
        }
        ASSERT_TRUE(count.has_value());
        EXPECT_NEAR(count->center().x, card->getWorldRect().center().x, 1)
            << testing::PrintToString(drive::textsOf(*card));
    }
}

TEST_F(OrderBoard, ASaveArrivingUnderTheBoardIsWhatItDelivers)
{
    COrdersLayer* board = open();
    changeSave(R"({"orderTaskData": {"orderCount": "1", "rewardCoins": "50", "orderData": [
        {"orderIndex": "1", "state": "1", "Product1": "3", "ProductNum1": "1", "RewardCoins": "75"}]}})");
    // The one order in the new save is already delivered, so claiming it adds nothing and the car
    // pays 50: 1000 + 50 = 1050. A claim of the old order 1 would have added 320.
    board->onSubClaim();
    board->onOrderCar();
    EXPECT_EQ(save().getInt("farmcoins"), 1050);
    ASSERT_TRUE(play("wait 3 \n tap onClose \n await gone COrdersLayer"));
}

} // namespace
