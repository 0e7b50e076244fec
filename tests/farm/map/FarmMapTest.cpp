/*
 * Checks the farm map and what stands on it: building and paying, machines, taps, drawing order,
 * collision rectangles, the guide, zoom and floating messages. openFarm loads a save, lets the
 * test prepare the systems and then builds the scene from them, so whatever the map should find on
 * opening must be set before that. CFarmBuildSystem and CGameData change at once, while the
 * objects on the map follow on a later update, and so tests wait before they look at an object.
 * The tests without the fixture call static helpers directly.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TileMap.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/map/CFarmAddResLayer.h"
#include "farm/map/CFarmAlertInfo.h"
#include "farm/map/CFarmMap.h"
#include "farm/map/CFarmUtils.h"
#include "farm/objects/CFarmBuilding.h"
#include "farm/objects/CFarmBuildingFunc.h"
#include "farm/objects/CFarmMachine.h"
#include "farm/objects/CFarmTrain.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {

// Farm objects of the home farm: the Chicken Coop's plot (300 farm coins, 30 s, level 3), the Dairy's (1000 farm coins,
// 300 s, level 10), the wharf and the train.
constexpr int kChickenCoop = 12;
constexpr int kDairy = 26;
constexpr int kWharf = 42;
// A slot machine whose art is downloaded (level 33, 8000 farm coins, 5400 s).
constexpr int kCreepyCauldron = 9;
constexpr int kTrain = 61;
// The Bakery's building, whose bread comes 5 at a time, and its first product.
constexpr int kBakeryBuilding = 4;
constexpr int kBakery = 1;
constexpr int kBread = 2001;
constexpr int kWheat = 1;

class FarmMap : public PlayTest {
protected:
    void openFarm(std::string_view changes, const std::function<void()>& prepare = {},
                  std::string_view mapType = "normal")
    {
        CGameConfig::setIsCloseGameGuide(true);
        startRules(changes);
        // Runs after startRules, which loads the save, and before the scene is built, so the map
        // opens with the prepared state.
        if (prepare)
            prepare();
        director().replaceScene(Scene::create(CFarmLayer::create(mapType)));
        wait(1);
    }

    static CFarmMap& map() { return *CFarmMap::getInstance(); }

    template <class T = CFarmObject>
    static T& object(int type)
    {
        // Looks the object up in the map that is open now. An object of another class than T is
        // reported like a missing one.
        auto* found = dynamic_cast<T*>(map().getFarmObject(type));
        EXPECT_NE(found, nullptr) << "object " << type;
        return *found;
    }

    // Asks the build system for the status, which can be ahead of what the object on the map
    // shows.
    static int buildingStatus(int type)
    {
        return CFarmBuildSystem::config()->getBuildingStatusWithFarmBuildingFID(type);
    }

    static int64_t farmCoins() { return CGameData::data()->getFarmCoins(); }
    static int64_t gems() { return CGameData::data()->getGems(); }
};

// The samples mix odd and even rows, because even rows stand half a cell further right: tile (3,
// 4) is at 3.5 x 128 = 448, tile (2, 5) at 2 x 128 = 256. Rows are half a cell height apart, so
// row 5 is at 5 x 32 = 160.
TEST(FarmTiles, CentresAndPointsMatch)
{
    const Size cell{128, 64};
    for (const FarmTile tile : {FarmTile{3, 4}, FarmTile{2, 5}, FarmTile{0, 0}, FarmTile{7, 11}}) {
        const Vec2 centre = CFarmUtils::tile2Space(tile, cell);
        EXPECT_EQ(CFarmUtils::space2Tile(centre, cell), tile) << tile.x << "," << tile.y;
        // A point 20 across and 5 up from the centre is still inside the diamond, as 20 / 64 + 5 /
        // 32 is under 1.
        EXPECT_EQ(CFarmUtils::space2Tile(centre + Vec2{20, 5}, cell), tile) << tile.x << "," << tile.y;
    }
    EXPECT_EQ(CFarmUtils::tile2Space({3, 4}, cell), (Vec2{448, 128}));
    EXPECT_EQ(CFarmUtils::tile2Space({2, 5}, cell), (Vec2{256, 160}));
}

// Within the first group the icons go out in pairs, each 40 further and 20 higher. Each group
// starts 15 above the last; the second is drawn in by 30, so 40 becomes 10 and 80 becomes 50, and
// the third stands at x 0.
TEST(FarmPile, GroupsOfFiveRiseAndNarrowUntilTheyStack)
{
    // A window 1000 wide: steps of 40 across and 30 up.
    const std::vector<Vec2> expected{{0, 0},   {-40, 20}, {40, 20}, {-80, 40}, {80, 40}, {0, 15}, {-10, 35},
                                     {10, 35}, {-50, 55}, {50, 55}, {0, 30},   {0, 50},  {0, 50}, {0, 70}};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(CFarmMachine::pileOffset(static_cast<int>(i), 1000), expected[i]) << "icon " << i;
}

TEST_F(FarmMap, ConfirmingABuildingTwiceChargesOnce)
{
    openFarm(R"({"level": "5", "farmcoins": "1000"})");
    auto& coop = object<CFarmBuilding>(kChickenCoop);
    ASSERT_EQ(buildingStatus(kChickenCoop), kBuildingStatusWasteland);
    coop.openBuilding();
    // This call finds the plot under construction and takes nothing, so the 300 leave the 1000
    // just once.
    coop.openBuilding();
    EXPECT_EQ(farmCoins(), 700);
    EXPECT_EQ(buildingStatus(kChickenCoop), kBuildingStatusBuilding);

    // A save that arrived under the dialog already holds the building: the gems' confirmation takes nothing either.
    CGameData::data()->addGems(50);
    coop.openBuildingUseGems();
    EXPECT_EQ(gems(), 50);
    EXPECT_EQ(farmCoins(), 700);
}

TEST_F(FarmMap, TooFewFarmCoinsAreMadeUpWithGems)
{
    // The Dairy costs 1000, so 700 farm coins are missing, and 1 gem does not cover them.
    openFarm(R"({"level": "12", "farmcoins": "300", "gems": "1"})");
    auto& dairy = object<CFarmMachine>(kDairy);
    // Too few gems as well: the shop is offered and nothing is taken.
    dairy.openBuildingUseGems();
    EXPECT_EQ(gems(), 1);
    EXPECT_EQ(farmCoins(), 300);
    EXPECT_EQ(buildingStatus(kDairy), kBuildingStatusWasteland);
    CGameData::data()->addGems(99);
    dairy.openBuilding();
    ASSERT_TRUE(play("await shown CResDialogLayer"));
    EXPECT_EQ(farmCoins(), 300);
    const int cost = CGameConfig::getCostGemsWithFarmCoins(700);
    // Takes the 300 farm coins that are there and gems for the other 700. The openBuilding call
    // above took nothing and just brought up the dialog.
    dairy.openBuildingUseGems();
    EXPECT_EQ(gems(), 100 - cost);
    EXPECT_EQ(farmCoins(), 0);
    EXPECT_EQ(buildingStatus(kDairy), kBuildingStatusBuilding);
}

TEST_F(FarmMap, TheSpeedUpChargesOnlyWhileTheBuildingIsUnderConstruction)
{
    openFarm(R"({"level": "12", "farmcoins": "1000", "gems": "20"})");
    auto& dairy = object<CFarmMachine>(kDairy);
    dairy.openBuilding();
    wait(1.1);
    // The lines below read through this pointer, so a missing bar has to end the test here.
    ASSERT_NE(dairy.getProgressBar(), nullptr);
    // 300 s of building, about 299 left: ceil(1.5 x 1) = 2 gems.
    EXPECT_EQ(CGameConfig::getMachineRestGemsWithTime(dairy.getProgressBar()->getSecondsLeft()), 2);
    CFarmBuildingProgressBar* bar = dairy.getProgressBar();
    bar->onSpeedup();
    // The first call has already made the building built, so this one costs nothing: 20 - 2 = 18.
    bar->onSpeedup();
    EXPECT_EQ(gems(), 18);
    EXPECT_EQ(buildingStatus(kDairy), kBuildingStatusBuilt);
    wait(1.5);
    // The object keeps a status of its own, which follows the system's on a later update; the bar
    // is gone by then as well.
    EXPECT_EQ(dairy.getBuildingStatus(), kBuildingStatusBuilt);
    EXPECT_EQ(dairy.getProgressBar(), nullptr);
}

TEST_F(FarmMap, WhileTheArtIsOnItsWayTheBarCountsTheDownloadAndThenTheConstruction)
{
    // The answer below captures this variable by reference, so setting it to true later changes
    // what the game is told about the file.
    bool onDevice = false;
    answer(SNSGameHelper_isDownloadFileExists, [&onDevice](NullableText) { return onDevice; });
    answer(SNSGameHelper_downloadRemoteFile, [](NullableText) { return true; });
    openFarm(R"({"level": "40", "farmcoins": "8000"})");
    const int fid = CFarmBuildSystem::config()->getFarmBuildingFID(kFarmCategorySlotMachine, kCreepyCauldron);
    auto& cauldron = object<CFarmBuilding>(fid);
    cauldron.openBuilding();
    ASSERT_EQ(buildingStatus(fid), kBuildingStatusBuilding);
    CGameData::updateRemoteFileDownloadProgress("room_9", 40);
    wait(1.1);
    ASSERT_NE(cauldron.getProgressBar(), nullptr);
    EXPECT_FLOAT_EQ(cauldron.getProgressBar()->getPercentage(), 40);

    // Once the art is there, the bar goes back to the 5400 s of building, and the speed-up to its price.
    onDevice = true;
    wait(1.1);
    ASSERT_NE(cauldron.getProgressBar(), nullptr);
    // Some 2 of the 5400 s have passed, about 0.04 %, where the bar stood at 40 before.
    EXPECT_LT(cauldron.getProgressBar()->getPercentage(), 1);
    EXPECT_GT(cauldron.getProgressBar()->getSecondsLeft(), 5390);
}

TEST_F(FarmMap, ALockedPlotShowsItsLevelAndOffersNothing)
{
    openFarm(R"({"level": "2"})");
    ASSERT_TRUE(play("tap object:12 \n wait 0.3 \n expect text CFarmAlertInfo \"Unlocks at level 3\" \n"
                     "expect gone CResDialogLayer"));
    // The message goes, node and all, once it has faded.
    const size_t children = CFarmLayer::getInstance()->getChildren().size();
    ASSERT_TRUE(play("await gone CFarmAlertInfo \n wait 0.1"));
    // The count was taken while the message still stood, so exactly one node has to be missing; a
    // faded message left in the tree would fail here.
    EXPECT_EQ(CFarmLayer::getInstance()->getChildren().size(), children - 1);
}

TEST_F(FarmMap, TheLargerFloatingTextFollowsItsPointAndGoes)
{
    openFarm("");
    Node* container = map().getContainer();
    // The Ref keeps the node alive after it has left the layer, so that getParent() can still be
    // asked at the end.
    const Ref<Node> text = CFarmAddResLayer::create(container, {1000, 1000}, "+5");
    CFarmLayer::getInstance()->addChild(text);
    wait(0.5);
    // The text hangs on the layer and not on the scrolled container, so it has to move itself when
    // the map goes 40 to the left.
    map().getScrollMap()->setContentOffset(map().getScrollMap()->getContentOffset() + Vec2{-40, 0});
    wait(0.1);
    EXPECT_FLOAT_EQ(text->getPosition().x, container->convertToWorldSpace({1000, 1000}).x);
    wait(2);
    EXPECT_EQ(text->getParent(), nullptr);
}

TEST_F(FarmMap, TheWharfIsOpenedWithItsPaymentAndPaidOnce)
{
    openFarm(R"({"level": "7", "farmcoins": "2500"})");
    auto& wharf = object<CFarmBuildingFunc>(kWharf);
    ASSERT_FALSE(CLimitedOrderSystem::config()->isOpenLimitedOrder());
    wharf.onOpen();
    // Recorded at once, although the show takes its time.
    EXPECT_TRUE(CLimitedOrderSystem::config()->isOpenLimitedOrder());
    EXPECT_EQ(farmCoins(), 1500);
    // The wharf is already open for the system, so a second call is not charged and 2500 - 1000 =
    // 1500 stays.
    wharf.onOpen();
    EXPECT_EQ(farmCoins(), 1500);
    EXPECT_FALSE(wharf.isReady());
    wait(1.5);
    EXPECT_TRUE(wharf.isReady());
    EXPECT_TRUE(map().getIsCanMove());
}

TEST_F(FarmMap, TheTrainArrivesOnceTheTownIsOpen)
{
    openFarm(R"({"level": "110", "villeIsOpened": "1"})");
    auto& train = object<CFarmTrain>(kTrain);
    // It came in from the upper left along the rail, which falls at 25.9 degrees.
    const Vec2 entry = train.getEntryPoint();
    const Vec2 stop = train.getStopPoint();
    EXPECT_LT(entry.x, 0);
    EXPECT_NEAR((entry.y - stop.y) / (stop.x - entry.x), CFarmTrain::kRailSlope, 1e-4);
    wait(30);
    EXPECT_TRUE(train.getIsStop());
    EXPECT_EQ(train.getPosition(), stop);
}

TEST_F(FarmMap, AMachineHandsOverOneBatchATapWhileTheWarehouseHasRoom)
{
    CFarmMachineSystem& machines = *CFarmMachineSystem::config();
    // The Bakery is opened and given two batches before the scene exists, so the map finds them
    // already in the machine.
    openFarm(R"({"level": "5"})", [&machines] {
        CFarmBuildSystem::config()->setFarmBuildingStatusWithFarmBuildingFID(kBakeryBuilding, kBuildingStatusOpen);
        machines.addProductDataWithMachineFID(kBakery, kBread);
        machines.addProductDataWithMachineFID(kBakery, kBread);
    });
    jump(200);
    // After the jump of 200 s both batches are done. This call records it, and
    // getProductsWithMachineFID with true then returns them.
    machines.updateForCompletedProducts();
    wait(1.1);
    auto& bakery = object<CFarmMachine>(kBakeryBuilding);
    // One icon stands for a whole batch, so 10 breads show as 2.
    EXPECT_EQ(bakery.getProductSprites().size(), 2U);
    EXPECT_EQ(bakery.getMachineStatus(), kFarmMachineIdle);

    // 199 of 200 places taken: a batch of 5 does not fit, and nothing moves.
    CWarehouseSystem& warehouse = *CWarehouseSystem::config();
    warehouse.addResWithFID(kWheat, 199, false, false);
    // addResWithFID would take the 5 at 199 of 200, since it refuses only a warehouse that is
    // already full. The check that the whole batch fits has to come before that call.
    ASSERT_TRUE(play("tap object:4 \n wait 0.2 \n expect text CFarmAlertInfo \"Your warehouse is full.\""));
    EXPECT_EQ(machines.getProductsWithMachineFID(kBakery, true).size(), 2U);

    // Leaves 100 places taken, with room for both batches, so it is not the space that limits the
    // next tap to one.
    warehouse.delectResWithFID(kWheat, 99, true);
    ASSERT_TRUE(play("wait 2 \n tap object:4"));
    EXPECT_EQ(machines.getProductsWithMachineFID(kBakery, true).size(), 1U);
    EXPECT_EQ(warehouse.getResNumWithFID(kBread), 5);
    EXPECT_EQ(bakery.getProductSprites().size(), 1U);
    ASSERT_TRUE(play("wait 0.5 \n tap object:4"));
    EXPECT_EQ(warehouse.getResNumWithFID(kBread), 10);
    EXPECT_TRUE(bakery.getProductSprites().empty());
    EXPECT_EQ(bakery.getProductLayer()->getChildByTag(CFarmMachine::kLightCircleTag), nullptr);
}

// The Dairy is already open here, but level 5 is below its 10. The message has to name the level
// that is needed, not the one the player has.
TEST_F(FarmMap, AnOpenMachineAboveThePlayersLevelNamesTheBuildingsLevel)
{
    openFarm(R"({"level": "5"})",
             [] { CFarmBuildSystem::config()->setFarmBuildingStatusWithFarmBuildingFID(kDairy, kBuildingStatusOpen); });
    ASSERT_TRUE(play("tap object:26 \n wait 0.2 \n expect text CFarmAlertInfo \"Unlocks at level 10\""));
}

TEST_F(FarmMap, TheFreeChipsOfNineHoursPayEightOnce)
{
    // Nine hours back is one more than the bonus covers: it pays 8 x 12000 = 96000 chips, not
    // 108000.
    openFarm("", [] { CGameData::data()->freeBonusTime = CGameConfig::getCurrentTime() - 9 * 3600; });
    ASSERT_TRUE(CFarmLayer::getInstance()->isBonusReady());
    const int64_t chips = CGameData::data()->getCoins();
    CFarmLayer::getInstance()->onCollectBouns();
    // The first call has moved freeBonusTime to the present, so this one pays nothing.
    CFarmLayer::getInstance()->onCollectBouns();
    EXPECT_EQ(CGameData::data()->getCoins(), chips + int64_t{8} * 12000);
    // More than eight hours had passed, so the clock starts again now.
    EXPECT_EQ(CGameData::data()->freeBonusTime, CGameConfig::getCurrentTime());
    EXPECT_FALSE(CFarmLayer::getInstance()->isBonusReady());
}

TEST_F(FarmMap, AConstructionUnderWayAtOpeningCountsDown)
{
    // The construction is started in the system before there is a map, so the bar has to come from
    // the stored state alone.
    openFarm(R"({"level": "12"})", [] { CFarmBuildSystem::config()->openFarmBuildingWithFarmBuildingFID(kDairy); });
    auto& dairy = object<CFarmMachine>(kDairy);
    ASSERT_NE(dairy.getProgressBar(), nullptr);
    EXPECT_GT(dairy.getProgressBar()->getSecondsLeft(), 290);
    // 400 s are more than the 300 of building; the wait after it lets the map notice the end.
    skip(400);
    wait(1.5);
    EXPECT_EQ(buildingStatus(kDairy), kBuildingStatusBuilt);
}

TEST(FarmDepth, LowerObjectsDrawInFrontAndAreTestedFirst)
{
    struct Case {
        const char* what;
        std::vector<Vec2> positions;
        // Holds indices into positions: {1, 2, 0} means that the second position is in front and
        // the first at the back.
        std::vector<int> frontToBack;
    };
    const Case cases[] = {
        {"lower in front", {{0, 50}, {0, 10}, {0, 30}}, {1, 2, 0}},
        {"on one line the smaller x in front", {{30, 20}, {10, 20}, {20, 20}}, {1, 2, 0}},
        {"height before x", {{0, 40}, {90, 10}, {50, 40}, {10, 10}}, {3, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ref<Node>> nodes;
        for (Vec2 position : c.positions) {
            nodes.push_back(engine::create<Node>());
            nodes.back()->setPosition(position);
        }
        // Copies the references and not the nodes, so each sorted entry can be found again in
        // nodes by identity.
        std::vector<Ref<Node>> sorted = nodes;
        CFarmMap::sortObjectsDisplay(sorted, 5);
        std::vector<int> order;
        order.reserve(sorted.size());
        for (const Ref<Node>& node : sorted)
            order.push_back(static_cast<int>(std::ranges::find(nodes, node) - nodes.begin()));
        EXPECT_EQ(order, c.frontToBack);
        // The one tested first for taps is also the one drawn on top, all above the map's own z-order.
        for (size_t i = 1; i < sorted.size(); ++i)
            EXPECT_GT(sorted[i - 1]->getZOrder(), sorted[i]->getZOrder());
        // The base passed in is 5. The rearmost node gets 5 + 1, and the z-orders rise from there
        // towards the front.
        EXPECT_EQ(sorted.back()->getZOrder(), 6);
    }
}

// A rectangle is stored relative to the origin of its building type: across, 110 - 100 = 10 and 90
// - 100 = -10; up, 210 - 200 = 10 and 250 - 200 = 50. On the doubled screen the first one becomes
// (20, 20) with a size of 60 x 80.
TEST(FarmCollision, RectanglesAreKeptFromTheOriginOfTheirTypeAndReadOnce)
{
    const auto object = [](std::initializer_list<std::pair<std::string_view, Value>> properties) {
        Ref<Dictionary> entry = Dictionary::create();
        for (const auto& [key, value] : properties)
            entry->set(key, value);
        return entry;
    };
    const auto collisionMap = [&](double originX) {
        TileObjectGroup origins{"collisionBuildings", {object({{"type", 500}, {"x", originX}, {"y", 200.0}})}};
        TileObjectGroup rects{
            "collisionRects",
            {object({{"buildingType", 500}, {"x", 110.0}, {"y", 210.0}, {"width", 30.0}, {"height", 40.0}}),
             object({{"buildingType", 500}, {"x", 90.0}, {"y", 250.0}, {"width", 10.0}, {"height", 10.0}}),
             // No origin for this type: its rectangle stands as drawn.
             object({{"buildingType", 501}, {"x", 5.0}, {"y", 6.0}, {"width", 7.0}, {"height", 8.0}})}};
        return makeRef<TileMap>(TileGrid{4, 4, {64, 32}}, std::vector{origins, rects});
    };
    // The director outlives this test, so its sizes are kept here and put back at the end.
    const Size frame = director().getFrameSize();
    const Size window = director().getWindowSize();
    // Only the dense tablet doubles the file's points.
    for (const auto& [screen, s] : {std::pair{Size{1136, 640}, 1.0f}, {Size{2048, 1536}, 2.0f}}) {
        SCOPED_TRACE(s);
        director().setFrameSize(screen);
        director().setDesignSize(screen);
        // Rectangles are kept once they are read, so without this reset the second round would
        // still see those of the first scale.
        CFarmObject::resetObjectCollisionRects();
        CFarmObject::initObjectCollisionRects(collisionMap(100));
        // This second map must change nothing: with its origin at 0 the first rectangle would
        // start at 110 instead of 10.
        CFarmObject::initObjectCollisionRects(collisionMap(0));

        const std::vector<Rect>* rects = CFarmObject::getObjectCollisionRects(500);
        ASSERT_NE(rects, nullptr);
        EXPECT_EQ(*rects,
                  (std::vector<Rect>{{{10 * s, 10 * s}, {30 * s, 40 * s}}, {{-10 * s, 50 * s}, {10 * s, 10 * s}}}));
        ASSERT_NE(CFarmObject::getObjectCollisionRects(501), nullptr);
        EXPECT_EQ(CFarmObject::getObjectCollisionRects(501)->front(), (Rect{{5 * s, 6 * s}, {7 * s, 8 * s}}));
        EXPECT_EQ(CFarmObject::getObjectCollisionRects(502), nullptr);
    }
    director().setFrameSize(frame);
    director().setDesignSize(window);
    CFarmObject::resetObjectCollisionRects();
}

TEST_F(FarmMap, APressedObjectIsYellowOnlyWhileOneFingerHoldsIt)
{
    openFarm("");
    const Vec2 at = drive::locate("object:2").value();
    const CFarmObject& warehouse = object(2);
    const Color own = warehouse.getSprite()->getColor();
    const auto pressed = [&] {
        return warehouse.getStatus() == kFarmObjectPressed && warehouse.getSprite()->getColor() == Color{255, 255, 0};
    };

    touchDispatcher().touchBegan(0, at);
    EXPECT_TRUE(pressed());
    touchDispatcher().touchBegan(1, at + Vec2{200, 0});
    EXPECT_FALSE(pressed()) << "a second finger starts a pinch";
    touchDispatcher().touchEnded(1, at + Vec2{200, 0});
    touchDispatcher().touchEnded(0, at);
    EXPECT_EQ(warehouse.getSprite()->getColor(), own);

    // A finger the system takes away leaves nothing pressed, and the next one presses again.
    touchDispatcher().touchBegan(2, at);
    touchDispatcher().touchCancelled(2);
    EXPECT_FALSE(pressed());
    EXPECT_EQ(warehouse.getSprite()->getColor(), own);
    touchDispatcher().touchBegan(3, at);
    EXPECT_TRUE(pressed());
    // Takes the last finger away, so that no touch is left in progress when the test ends.
    touchDispatcher().touchCancelled(3);
}

TEST_F(FarmMap, TheFirstFarmStepShowsItsBuildingAtOnceAndKeepsTheMapStill)
{
    // openFarm is not used here because it closes the guide. The guide's step also has to be open
    // before the layer is built.
    CGameConfig::setIsCloseGameGuide(false);
    startRules("");
    CGameGuideSystem* guide = CGameGuideSystem::config();
    guide->setGameGuideStatusWithFID(41, kGuideOpen);
    director().replaceScene(Scene::create(CFarmLayer::create("normal")));
    // After a single frame the building must already be in its place in the window, with no time
    // for the map to travel there.
    runFrames(1);

    const Size window = director().getWindowSize();
    const Vec2 shown = map().getContainer()->convertToWorldSpace(object(11).getPosition());
    EXPECT_NEAR(shown.x, window.width * 0.5f, 1);
    EXPECT_NEAR(shown.y, window.height * 0.4f, 1);
    EXPECT_NE(guide->getGuideLayer(), nullptr);

    // Past the opening of the farm the map still waits for the step.
    wait(1);
    EXPECT_FALSE(map().getIsCanMove());
}

TEST_F(FarmMap, HidingTwiceBringsTheFrameBackEvenInMidMove)
{
    openFarm("");
    Node* toggle = shown("m_btnHideUI");
    ASSERT_NE(toggle, nullptr);
    const Vec2 home = toggle->getPosition();
    ASSERT_TRUE(play("tap m_btnHideUI \n wait 0.1"));
    EXPECT_TRUE(CFarmLayer::getInstance()->isUIHidden());
    // 0.1 s after the tap the button is still on its way, so this call turns it back from a point
    // in between. It must return to the place it had before the first move, not to that point.
    CFarmLayer::getInstance()->onBtnHideUI();
    wait(0.5);
    EXPECT_FALSE(CFarmLayer::getInstance()->isUIHidden());
    EXPECT_EQ(toggle->getPosition(), home);
    ASSERT_TRUE(play("expect shown m_labelCollectBonus"));
}

TEST_F(FarmMap, TheWaterSplashesAndWhatStandsOnItDoesNot)
{
    openFarm("");
    // A water tile in the window, with nothing standing on it, by the ship.
    map().moveToTargetObject(41, -1);
    Node* container = map().getContainer();
    const Size cell{static_cast<float>(map().getMapCellWidth()), static_cast<float>(map().getMapCellHeight())};
    std::optional<Vec2> water;
    for (const auto& [key, tile] : map().getFarmMapCells()) {
        const Vec2 point = container->convertToWorldSpace(CFarmUtils::tile2Space(tile->getInMapPos(), cell));
        // The tile's centre must lie in the part of the window from (100, 100) to (800, 500), with
        // no object under that point.
        if (Rect{{100, 100}, {700, 400}}.contains(point) && !map().objectAt(point)) {
            water = point;
            break;
        }
    }
    ASSERT_TRUE(water.has_value());
    // Takes a point in the window but puts the ripple into the container, where it moves with the
    // map. The Ref keeps the node readable after it has removed itself.
    const Ref<Node> ripple = map().createWaterEffect(0, *water);
    ASSERT_NE(ripple, nullptr);
    EXPECT_EQ(ripple->getParent(), container);
    wait(1.5);
    EXPECT_EQ(ripple->getParent(), nullptr) << "the ripple removes itself";

    EXPECT_EQ(map().createWaterEffect(1, drive::locate("object:11").value()), nullptr);
    EXPECT_EQ(map().createWaterEffect(1, drive::locate("object:2").value()), nullptr);
}

TEST_F(FarmMap, ANewStarIsCelebratedAfterOpeningWithTouchesOffMeanwhile)
{
    // The Bakery has worked long enough for its third star, which the map has yet to show.
    openFarm(R"({"machiningData": {"machining-1": {"processTime": "90000"}},
                 "farmBuildData": {"4": {"buildingStatus": "3", "isNeedPlayLevelup": "1"}}})");
    auto& bakery = object<CFarmMachine>(kBakeryBuilding);
    // After the second that openFarm waits, the map still shows the art of two stars.
    EXPECT_EQ(bakery.getObjectAnimFileName(), "farm_processmachine_1_2.ani") << "the new star waits";
    EXPECT_FALSE(map().getIsCanMove());
    wait(1.5);
    // The flag is cleared while the celebration still runs; touches come back later, once it is
    // over.
    EXPECT_FALSE(CFarmBuildSystem::config()->getIsNeedPlayStarLevelLevelup(kBakeryBuilding));
    EXPECT_EQ(bakery.getShownStarLevel(), 3);
    EXPECT_EQ(bakery.getObjectAnimFileName(), "farm_processmachine_1_3.ani");
    EXPECT_FALSE(map().getIsCanMove());
    wait(4);
    EXPECT_TRUE(map().getIsCanMove());
}

TEST_F(FarmMap, ADoubleTapZoomsTowardsOneAndOnAPlotOpensOneDialog)
{
    openFarm(R"({"level": "5", "farmcoins": "1000"})");
    CFarmScrollMap& view = *map().getScrollMap();
    view.setZoomScale(0.6f);
    std::optional<Vec2> grass;
    // Searches the window in steps of 25 for a point with no object, since a tap on an object
    // would act on that object.
    for (float x = 300; x < 900 && !grass; x += 25)
        for (float y = 200; y < 500 && !grass; y += 25)
            if (!map().objectAt({x, y}))
                grass = Vec2{x, y};
    ASSERT_TRUE(grass.has_value());
    tapAt(*grass);
    wait(0.05);
    tapAt(*grass);
    wait(1);
    EXPECT_NEAR(view.getZoomScale(), 1.0f, 0.05f);

    // On a plot the first tap asks, and its dialog takes the second.
    wait(0.5);
    // Located after the zoom, because the plot's place in the window has changed.
    const Vec2 plot = drive::locate("object:12").value();
    tapAt(plot);
    wait(0.05);
    tapAt(plot);
    int dialogs = 0;
    // Each comparison that holds adds 1. A second tap that got through to the plot would bring up
    // another dialog and make the sum 2.
    for (const Ref<Node>& child : director().getRunningScene()->getChildren())
        dialogs += drive::classNameOf(*child) == "CResDialogLayer";
    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(play("tap m_btnOk \n wait 0.5"));
    EXPECT_EQ(farmCoins(), 700);
}

TEST_F(FarmMap, ASaveArrivingWhileTheFarmIsOpenIsShownWithoutHarm)
{
    openFarm(R"({"level": "12", "farmcoins": "1000"})");
    object<CFarmBuilding>(kChickenCoop).openBuilding();
    // Replaces the save under an open farm with a building in progress. The 40 farm coins are too
    // few for a plot of 300 or 1000, so the taps that follow must leave them alone.
    changeSave(R"({"farmcoins": "40"})");
    ASSERT_TRUE(play("wait 2 \n tap object:12 \n tap object:26 \n wait 1"));
    EXPECT_EQ(farmCoins(), 40);
}

TEST_F(FarmMap, BothMapsShowTheirWorld)
{
    CGameConfig::setIsCloseGameGuide(true);
    startRules(R"({"level": "150", "villeIsOpened": "1"})");
    // Opened before the scene is built, so that the map shows these buildings and not their empty
    // plots.
    for (const int type : {11, 12, 13, 25, 14, 15, 30, 16, 17, 50, 89, 4, 26, 27, 28, 31, 32, 33, 34, 35})
        CFarmBuildSystem::config()->setFarmBuildingStatusWithFarmBuildingFID(type, kBuildingStatusOpen);
    director().replaceScene(Scene::create(CFarmLayer::create("normal")));
    wait(1);
    shot("farm_home");
    EXPECT_NE(map().getFarmObject(11), nullptr);
    EXPECT_NE(map().getFarmObject(4), nullptr);
    EXPECT_FALSE(map().getFarmMapCells().empty());
    CFarmScrollMap* view = map().getScrollMap();
    view->setZoomScale(view->getMinZoomScale());
    wait(0.5);
    shot("farm_home_zoomed_out");

    director().replaceScene(Scene::create(CFarmLayer::create("ville")));
    wait(1);
    EXPECT_NE(map().getFarmObject(58), nullptr);
    EXPECT_NE(map().getFarmObject(90), nullptr);
    // view belongs to the home map, which the new scene has replaced, so the town's scroll map is
    // asked for anew.
    map().getScrollMap()->setZoomScale(map().getScrollMap()->getMinZoomScale());
    wait(0.5);
    shot("farm_town_zoomed_out");
}

} // namespace
