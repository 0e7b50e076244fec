/*
 * Drives the production panel of one farm machine by touch and checks what each gesture does to
 * the queue, the warehouse and the gems. The tests start with open(), which lays the given JSON
 * over a save, builds the farm scene and brings up the panel. They then drag product cells onto
 * the machine, or tap buttons found by their handler names. Outcomes are read from the machine and
 * warehouse systems and from save(), so a change that the panel merely displays would not pass.
 */
#include "core/CGameConfig.h"
#include "engine/input/TouchDispatcher.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineLayer.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/objects/CFarmMachine.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

// The Bakery (farm object 4, machine 1) makes Bread from 5 Wheat, and Sandwiches from 3 Bread and 4 Eggs.
constexpr int kBakery = 4;
// Queue and price calls take this number, while building and map calls take kBakery; the two are
// not interchangeable.
constexpr int kMachine = 1;

// The fixture has no fields: each test keeps the panel pointer itself, and the helpers ask the
// systems anew at each call.
class MachinePanel : public PlayTest {
protected:
    /// With `byTap` the player taps the machine; a machine with goods on the ground would collect instead.
    CFarmMachineLayer* open(std::string_view changes, bool byTap = true)
    {
        CGameConfig::setIsCloseGameGuide(true);
        startRules(changes);
        // This stands between the rules and the scene because the save has to be in place first,
        // and the farm created next should find the building already open.
        CFarmBuildSystem::config()->setFarmBuildingStatusWithFarmBuildingFID(kBakery, kBuildingStatusOpen);
        director().replaceScene(Scene::create(CFarmLayer::create("normal")));
        wait(1);
        if (byTap) {
            EXPECT_TRUE(play("tap object:4 \n wait 0.5"));
        } else {
            // Called for its effect: it scrolls the machine into view, and the position it finds
            // is merely checked for being there.
            EXPECT_TRUE(drive::locate("object:4")) << "scrolled into view";
            CFarmLayer::getInstance()->addFarmMachineLayer(
                dynamic_cast<CFarmMachine*>(CFarmMap::getInstance()->getFarmObject(kBakery)));
            wait(0.5);
        }
        // This can be null when no panel came up, so each test asserts the result before using it.
        return CFarmMachineLayer::getInstance();
    }

    // Searches the bar for the cell of a product and returns its middle in world coordinates,
    // where a drag can start. A product without a cell fails the test but does not stop it: the
    // caller goes on with a default point.
    static Vec2 productCell(const CFarmMachineLayer& panel, int fid)
    {
        for (const auto& cell : panel.getBar()->getItemCells())
            if (cell->getProductFID() == fid)
                return cell->getWorldRect().center();
        ADD_FAILURE() << "no cell for " << fid;
        return {};
    }

    // Located anew at each call, since the map may have scrolled in between.
    static Vec2 machine() { return drive::locate("object:4").value(); }
    // The false asks for products that are not finished, including the one being made: a single
    // drag onto an idle machine gives 1.
    static size_t waiting() { return CFarmMachineSystem::config()->getProductsWithMachineFID(kMachine, false).size(); }
    static int held(int fid) { return CWarehouseSystem::config()->getResNumWithFID(fid); }

    // No wait or step stands between the taps, so the second one meets the panel just as the first
    // left it. Tests use this to check that a purchase is charged once.
    static void tapTwiceInOneFrame(Vec2 point)
    {
        tapAt(point);
        tapAt(point);
    }
};

// 20 Wheat cover four Breads at 5 each, so the tests that share this save never run short.
constexpr std::string_view kStocked = R"({"level": "20", "gems": "50",
    "warehouseData": {"product": {"1": "20", "3": "1", "2": "0"}}})";

TEST_F(MachinePanel, ASlowDragQueuesAProductAndATapOnlyShowsWhatItTakes)
{
    CFarmMachineLayer* panel = open(kStocked);
    ASSERT_TRUE(panel);
    shot("machine_panel");

    const Vec2 bread = productCell(*panel, 2001);
    // The finger moves by (4, 3), which is 5 points, and lifts there. That still counts as a tap:
    // the tip shows while the finger is down, goes when it lifts, and nothing is queued.
    touchDispatcher().touchBegan(0, bread);
    touchDispatcher().touchMoved(0, bread + Vec2{4, 3});
    step();
    EXPECT_TRUE(shown("CProductMakeTip"));
    shot("machine_panel_make_tip");
    touchDispatcher().touchEnded(0, bread + Vec2{4, 3});
    step();
    EXPECT_EQ(waiting(), 0u);
    EXPECT_FALSE(shown("CProductMakeTip"));

    slowDrag(bread, machine());
    EXPECT_EQ(waiting(), 1u);
    // The drop takes the ingredients at once: 20 - 5 = 15 Wheat.
    EXPECT_EQ(held(1), 15);
    ASSERT_TRUE(play("wait 1.2"));
    shot("machine_panel_working");

    // A drop on a queue cell counts as well.
    slowDrag(productCell(*panel, 2001), panel->getCells()[1]->getWorldBoundingBox().center());
    EXPECT_EQ(waiting(), 2u);
}

TEST_F(MachinePanel, TheMapBringsTheMachineToWhereThePanelWantsIt)
{
    CFarmMachineLayer* panel = open(kStocked);
    ASSERT_NE(panel, nullptr);
    // Gives the map time to finish moving before the two centres are compared.
    wait(0.5);
    const Vec2 middle = CFarmMap::getInstance()->getFarmObject(kBakery)->getSprite()->getWorldBoundingBox().center();
    const Vec2 wanted = panel->revisePos();
    EXPECT_NEAR(middle.x, wanted.x, 1);
    EXPECT_NEAR(middle.y, wanted.y, 1);
}

TEST_F(MachinePanel, AFullQueueRefusesUntilAPlaceIsBoughtOnce)
{
    CFarmMachineLayer* panel = open(R"({"level": "20", "gems": "50",
        "warehouseData": {"product": {"1": "30"}},
        "machiningData": {"machining-1": {"siteNum": "2", "product": [
            {"fid": "2001", "isCompleted": "0", "completeTime": "-1"},
            {"fid": "2001", "isCompleted": "0", "completeTime": "-1"}]}}})",
                                    false);
    ASSERT_TRUE(panel);
    // The queue was written with a completeTime of -1, so the system works out the times before
    // the panel redraws its cells.
    CFarmMachineSystem::config()->refreshProcessingProductsCompleteTime(kMachine);
    panel->updateMachineCells();
    slowDrag(productCell(*panel, 2001), machine());
    ASSERT_TRUE(play("expect text CFarmAlertInfo Production queue is full!"));
    EXPECT_EQ(waiting(), 2u);

    // Read before the purchase, because afterwards the same call may answer with the price of the
    // next place.
    const int price = CFarmMachineSystem::config()->getIncreaseNeedGemsWithMachineFID(kMachine);
    tapTwiceInOneFrame(drive::locate("onIncrease").value());
    EXPECT_EQ(save().getInt("gems"), 50 - price);
    // Two places became three; had the second tap counted too, there would be four.
    EXPECT_EQ(CFarmMachineSystem::config()->getSiteNumWithMachineFID(kMachine), 3);
    ASSERT_TRUE(play("wait 0.5"));
    slowDrag(productCell(*panel, 2001), machine());
    EXPECT_EQ(waiting(), 3u);
}

TEST_F(MachinePanel, MissingIngredientsArePaidWithGemsAndTheStockIsTaken)
{
    // A Sandwich needs 3 Bread and 4 Eggs, so this stock is short by 3 - 1 = 2 Bread and 4 - 2 = 2
    // Eggs.
    CFarmMachineLayer* panel = open(R"({"level": "20", "gems": "50",
        "warehouseData": {"product": {"2001": "1", "2": "2"}}})");
    ASSERT_TRUE(panel);
    slowDrag(productCell(*panel, 2002), machine());
    ASSERT_TRUE(play("wait 1 \n expect shown onUseGems"));
    shot("machine_panel_missing");
    // The drop has opened the offer, but nothing enters the queue until the gems are paid.
    EXPECT_EQ(waiting(), 0u);
    tapTwiceInOneFrame(drive::locate("onUseGems").value());
    // 2 Bread and 2 Eggs, at 1 gem each.
    EXPECT_EQ(save().getInt("gems"), 46);
    EXPECT_EQ(waiting(), 1u);
    EXPECT_EQ(held(2001), 0);
    EXPECT_EQ(held(2), 0);
}

TEST_F(MachinePanel, ASpeedUpActsOnTheQueueOfTheSaveThatArrivedAndChargesOnce)
{
    CFarmMachineLayer* panel = open(kStocked);
    ASSERT_TRUE(panel);
    slowDrag(productCell(*panel, 2001), machine());
    ASSERT_EQ(waiting(), 1u);

    // The host's save replaces the queue with one of two products: the panel speeds up the first of those.
    changeSave(R"({"gems": "50", "machiningData": {"machining-1": {"siteNum": "3", "product": [
        {"fid": "2011", "isCompleted": "0", "completeTime": "-1"},
        {"fid": "2001", "isCompleted": "0", "completeTime": "-1"}]}}})");
    CFarmMachineSystem::config()->refreshProcessingProductsCompleteTime(kMachine);
    ASSERT_TRUE(play("wait 1.1"));
    const int price = CFarmMachineSystem::config()->getSpeedupProductNeedGemsWithMachineFID(kMachine);
    // With a price of 0 the gem check below would hold however often the player was charged.
    ASSERT_GT(price, 0);
    tapTwiceInOneFrame(drive::locate("onSpeedup").value());
    EXPECT_EQ(save().getInt("gems"), 50 - price);
    const auto finished = CFarmMachineSystem::config()->getProductsWithMachineFID(kMachine, true);
    // A second speed-up would have finished the 2001 behind it as well. The Bread dragged in
    // earlier went with the old queue.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].productFID, 2011);
}

TEST_F(MachinePanel, WithoutGemsNothingIsBoughtOrQueued)
{
    // The first drag uses 5 Wheat for one Bread. The Sandwich then lacks 2 of its 3 Bread and all
    // 4 Eggs, and there are no gems to make up for them.
    CFarmMachineLayer* panel = open(R"({"level": "20", "gems": "0",
        "warehouseData": {"product": {"1": "20", "2001": "1", "2": "0"}}})");
    ASSERT_TRUE(panel);
    slowDrag(productCell(*panel, 2001), machine());
    ASSERT_TRUE(play("wait 1.1"));
    // Each shortage opens the gem shop, which the player closes.
    ASSERT_TRUE(
        play("tap onSpeedup \n await shown CIapLayer \n wait 1 \n tap CIapLayer/onClose \n await gone CIapLayer \n"
             "tap onIncrease \n await shown CIapLayer \n wait 1 \n tap CIapLayer/onClose \n await gone CIapLayer"));
    slowDrag(productCell(*panel, 2002), machine());
    ASSERT_TRUE(play("wait 1 \n tap onUseGems \n await shown CIapLayer \n wait 1 \n tap CIapLayer/onClose \n"
                     "await gone CIapLayer"));
    EXPECT_EQ(waiting(), 1u) << "only the Bread that had its Wheat";
    EXPECT_TRUE(CFarmMachineSystem::config()->getProductsWithMachineFID(kMachine, true).empty());
    // The save names no siteNum, so 2 is the number of places a machine starts with.
    EXPECT_EQ(CFarmMachineSystem::config()->getSiteNumWithMachineFID(kMachine), 2);
    EXPECT_EQ(held(2001), 1);
    EXPECT_EQ(save().getInt("gems"), 0);
}

TEST_F(MachinePanel, TooManyGoodsOnTheGroundRefuseEveryProduct)
{
    // 13 finished products lie on the ground and 2 unfinished ones take two of the six places, so
    // the refusal cannot be the one for a full queue.
    std::string queue;
    for (int i = 0; i < 13; ++i)
        queue += R"({"fid": "2001", "isCompleted": "1", "completeTime": "1"},)";
    queue += R"({"fid": "2001", "isCompleted": "0", "completeTime": "-1"},)";
    queue += R"({"fid": "2001", "isCompleted": "0", "completeTime": "-1"})";
    // Doubled braces are how fmt writes a literal brace; the single pair inside the square
    // brackets takes the queue.
    CFarmMachineLayer* panel = open(fmt::format(R"({{"level": "20", "warehouseData": {{"product": {{"1": "30"}}}},
        "machiningData": {{"machining-1": {{"siteNum": "6", "product": [{}]}}}}}})",
                                                queue),
                                    false);
    ASSERT_TRUE(panel);
    slowDrag(productCell(*panel, 2001), machine());
    ASSERT_TRUE(play("expect text CFarmAlertInfo There are too many new products on the ground. Please move them to "
                     "the warehouse."));
    // The refusal comes before any ingredient is taken.
    EXPECT_EQ(held(1), 30);
}

} // namespace
