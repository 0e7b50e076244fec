/*
 * Checks the warehouse in its three forms: the list of contents, the upgrade popup and the button
 * with its gauge. startWith() sets the gems, level and stock, the tests then act through taps or
 * direct calls, and the results are read from the warehouse system, the save and the nodes.
 * Purchases and upgrades are tapped twice in one frame to show that they count once, and a save is
 * swapped under an open popup.
 */
#include "core/CDataConfig.h"
#include "engine/scene/ProgressTimer.h"
#include "farm/warehouse/CWarehouseLayer.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "tests/support/game/SaveText.h"
#include "ui/popups/RunningScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class WarehouseScreens : public PlayTest {
protected:
    /// Level 1 holds 200 units and takes 5 each of tools 1001 to 1003, at 3, 3 and 4 gems a unit.
    void startWith(std::string_view products, std::string_view level = "1", std::string_view gems = "100")
    {
        startRules(fmt::format(R"({{"gems": "{}", "warehouseData": {{"level": "{}"}}}})", gems, level));
        holdOnly(products);
    }

    /// In place of what a new player is given.
    static void holdOnly(std::string_view products)
    {
        // A Record refers to the data in the save, so edits to it change the save itself. The
        // edited warehouse record is then handed to the system again, which the later checks ask
        // for amounts and levels.
        Record held = save().getRecord("warehouseData").ensureRecord("product");
        held.clear();
        const Record wanted = recordOf(products);
        for (const std::string& fid : wanted.keys())
            held.setString(fid, wanted.getString(fid));
        warehouse().setWarehouseDict(save().getRecord("warehouseData"));
    }

    static CWarehouseSystem& warehouse() { return *CWarehouseSystem::config(); }

    // Takes a point rather than a name, so the second tap goes to the same place even if the first
    // one moved or removed the button.
    static void tapTwiceInOneFrame(Vec2 point)
    {
        tapAt(point);
        tapAt(point);
    }

    static Vec2 middleOfShown(std::string_view target) { return drive::locate(target).value(); }
};

// By amount the order is 40, 12, 9, 7, 5, 3, 1, which gives the ids expected below. Seven products
// need three rows, and their sum is 77 of 200.
TEST_F(WarehouseScreens, TheContentsListMostFirstInRowsOfThree)
{
    startWith(R"({"1": "40", "2": "3", "3": "12", "4": "7", "5": "1", "1001": "5", "2001": "9"})");
    auto* layer = addToRunningScene(CWarehouseLayer::create());
    ASSERT_TRUE(play("wait 1.2"));
    shot("warehouse");
    EXPECT_THAT(layer->getSortedKeys(), ElementsAre(1, 3, 2001, 4, 1001, 2, 5));
    EXPECT_EQ(layer->getCellCount(), 3);
    EXPECT_THAT(drive::textsOf(*layer), IsSupersetOf({"40", "12", "9", "77/200"}));

    // The last row holds one product; its other places stay hidden.
    auto* last = engine::create<CWarehouseCell>();
    // Rows count from 0, so row 2 starts at the seventh key: product 5.
    layer->fillCell(last, 2);
    EXPECT_TRUE(last->getProduct(0)->isVisible());
    EXPECT_EQ(last->getProduct(0)->getProductFID(), 5);
    EXPECT_FALSE(last->getProduct(1)->isVisible());
    EXPECT_FALSE(last->getProduct(2)->isVisible());
    Ref<Node> keep = last;

    ASSERT_TRUE(play("tap onClose \n await gone CWarehouseLayer"));
    EXPECT_EQ(CWarehouseLayer::getInstance(), nullptr);
}

TEST_F(WarehouseScreens, AnEmptyWarehouseShowsNoRowsAndALevelWithoutCapacityShowsFull)
{
    startWith("{}");
    auto* layer = addToRunningScene(CWarehouseLayer::create());
    ASSERT_TRUE(play("wait 1.2 \n expect text m_labelNum 0/200"));
    EXPECT_EQ(layer->getCellCount(), 0);
    layer->removeFromParent();

    // A saved level that the table lacks has no capacity: every gauge reads full rather than dividing by it.
    startWith(R"({"1": "3"})", "99");
    EXPECT_FLOAT_EQ(warehouse().getFillPercent(), 100);
    Ref<CWarehouseNode> node = CWarehouseNode::createNode();
    EXPECT_FLOAT_EQ(node->getGauge()->getPercentage(), 100);
    ASSERT_TRUE(node->getFullSign());
    EXPECT_TRUE(node->getFullSign()->isVisible());
}

// Only tool 1001 is short, by 3 units, so one purchase of 9 gems takes 100 down to 91 and enables
// the upgrade button in the next frame.
TEST_F(WarehouseScreens, MissingToolsAreBoughtOnceAndTheUpgradeIsTakenOnce)
{
    startWith(R"({"1001": "2", "1002": "5", "1003": "5", "1": "150"})");
    auto* upgrade = addToRunningScene(CWarehouseUpgradeLayer::createLayer());
    ASSERT_TRUE(play("wait 0.5 \n expect text m_labelCapacity Capacity after upgrading: 275!"));
    shot("warehouse_upgrade");
    EXPECT_FALSE(shown<MenuItem>("m_btnUngrade")->isEnabled());

    // Three hammers at 3 gems: one charge, however quick the second tap.
    tapTwiceInOneFrame(middleOfShown("onAdd"));
    EXPECT_EQ(save().getInt("gems"), 91);
    EXPECT_EQ(warehouse().getResNumWithFID(1001), 5);
    step();
    EXPECT_TRUE(shown<MenuItem>("m_btnUngrade")->isEnabled());

    // The first tap uses up the five hammers, so the second has nothing to upgrade with and the
    // level stops at 2. Goods that are not tools, here 150 of product 1, stay.
    tapTwiceInOneFrame(middleOfShown("onUpgrade"));
    EXPECT_EQ(warehouse().getWareHouseLevel(), 2);
    EXPECT_EQ(warehouse().getResNumWithFID(1001), 0);
    EXPECT_EQ(warehouse().getResNumWithFID(1), 150);
    ASSERT_TRUE(play("expect text m_labelNum 150/275"));
    EXPECT_FALSE(shown<MenuItem>("m_btnUngrade")->isEnabled());
    EXPECT_EQ(CWarehouseUpgradeLayer::getInstance(), upgrade);
}

// Five hammers at 3 gems cost 15, one more than the player has. The purchase is all or nothing: 14
// gems do not buy four of them.
TEST_F(WarehouseScreens, TooFewGemsOpenTheShopCloseThePopupAndTakeNothing)
{
    startWith(R"({"1001": "0", "1002": "5", "1003": "5"})", "1", "14");
    addToRunningScene(CWarehouseUpgradeLayer::createLayer());
    ASSERT_TRUE(play("wait 0.5 \n tap onAdd \n expect gone CWarehouseUpgradeLayer"));
    EXPECT_EQ(save().getInt("gems"), 14);
    EXPECT_EQ(warehouse().getResNumWithFID(1001), 0);
}

TEST_F(WarehouseScreens, TheTopLevelHasNothingToGather)
{
    // The top level is read from the table, so the test still holds when the table gains levels.
    startWith(R"({"1": "10"})", fmt::format("{}", CDataConfig::config()->getWarehouseMaxLevel()));
    addToRunningScene(CWarehouseUpgradeLayer::createLayer());
    ASSERT_TRUE(play("wait 0.5 \n expect text m_labelCapacity Is max capacity! \n expect gone onAdd"));
    shot("warehouse_upgrade_top");
    EXPECT_FALSE(shown<MenuItem>("m_btnUngrade")->isEnabled());
}

// The popup opens with enough tools for the upgrade. After the new save one hammer is left, so
// onUpgrade does nothing, and onAdd buys the missing 4 for 12 of the 30 gems.
TEST_F(WarehouseScreens, TheContentsLeadToTheUpgradeAndASaveMayArriveMeanwhile)
{
    startWith(R"({"1001": "5", "1002": "5", "1003": "5"})");
    addToRunningScene(CWarehouseLayer::create());
    ASSERT_TRUE(
        play("wait 1.2 \n tap onIncrease \n expect gone CWarehouseLayer \n expect shown CWarehouseUpgradeLayer"));

    // A save from the host replaces the warehouse under the open popup: it acts on the new one.
    changeSave(R"({"gems": "30"})");
    holdOnly(R"({"1001": "1", "1002": "5", "1003": "5"})");
    ASSERT_TRUE(play("tap onUpgrade \n tap onAdd \n wait 0.1"));
    EXPECT_EQ(warehouse().getWareHouseLevel(), 1);
    EXPECT_EQ(warehouse().getResNumWithFID(1001), 5);
    EXPECT_EQ(save().getInt("gems"), 18);
}

TEST_F(WarehouseScreens, TheSlotButtonSignalsAFullWarehouseEachTimeItFills)
{
    startWith(R"({"1": "200"})");
    auto* node = CWarehouseNode::createNode();
    node->setPosition(300, 300);
    addToScene()->addChild(node);
    // Once registered, the node is updated by the warehouse itself when goods leave or arrive.
    warehouse().setWarehouseNode(node);
    step();
    ASSERT_TRUE(node->getFullSign());
    EXPECT_TRUE(node->getFullSign()->isVisible());
    EXPECT_GT(node->getFullSign()->getRunningActionCount(), 0);
    shot("warehouse_button_full");

    warehouse().delectResWithFID(1, 50, true);
    EXPECT_FALSE(node->getFullSign()->isVisible());
    EXPECT_FLOAT_EQ(node->getGauge()->getPercentage(), 75);

    // Back from 150 to 200 units, the sign must not just reappear: its action has to run again as
    // well.
    warehouse().addResWithFID(1, 50, true, true);
    EXPECT_TRUE(node->getFullSign()->isVisible());
    EXPECT_GT(node->getFullSign()->getRunningActionCount(), 0);
    node->onUpdate(true);
    ASSERT_TRUE(play("wait 0.1 \n tap onWarehouse \n await shown CWarehouseLayer"));
    // Unregistered at the end, so that the warehouse does not go on with the node of a finished
    // test.
    warehouse().setWarehouseNode(nullptr);
}

} // namespace
