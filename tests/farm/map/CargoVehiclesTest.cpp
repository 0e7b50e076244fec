/*
 * Checks the voyages of the ship and the plane on the farm map. The two order systems hold the
 * state: whether an event runs, whether its orders are done and whether the vehicle has arrived.
 * openFarm builds the map from that state, so the tests set the systems up first. After that the
 * vehicles react to the systems, move between start, dock and exit, and write their arrival and
 * departure back. The long waits give a vehicle time for a whole leg of its course.
 */
#include "core/CGameConfig.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/plane/CFarmAirplane.h"
#include "events/ship/CFarmShip.h"
#include "events/ship/CLimitedOrderLayer.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/map/CFarmScrollMap.h"
#include "farm/scene/CFarmLayer.h"
#include "tests/support/game/PlayTest.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kShip = 41;
constexpr int kPlane = 75;

class CargoVehicles : public PlayTest {
protected:
    static CLimitedOrderSystem& ship() { return *CLimitedOrderSystem::config(); }
    static CAdvancedLimitedOrderSystem& plane() { return *CAdvancedLimitedOrderSystem::config(); }
    // Completes the order that is current. The tests finish a week with three of these calls.
    static void deliver() { ship().completeOrder(ship().getOrderDict()); }

    void openFarm()
    {
        // Builds a new farm layer on each call, so a reference to a vehicle from the map before
        // must not be used afterwards.
        director().replaceScene(Scene::create(CFarmLayer::create("normal")));
        step(2);
    }

    template <class T>
    static T& vehicle(int type)
    {
        auto* found = dynamic_cast<T*>(CFarmMap::getInstance()->getFarmObject(type));
        EXPECT_NE(found, nullptr) << "object " << type;
        return *found;
    }

    static bool isAt(const CFarmCargoVehicle& vehicle, Vec2 point)
    {
        // Allows a difference of under one point on each axis instead of comparing floats for
        // equality.
        return std::abs(vehicle.getPosition().x - point.x) < 1 && std::abs(vehicle.getPosition().y - point.y) < 1;
    }
};

TEST_F(CargoVehicles, TheCourseRunsFromAboveTheMapThroughTheBerthToBeyondTheLeftEdge)
{
    startRules(R"({"level": "30", "advancedLimitedOrderData": {"openProgress": "1"}})");
    CGameConfig::setIsCloseGameGuide(true);
    openFarm();
    const float mapHeight = CFarmMap::getInstance()->getScrollMap()->getContentSize().height;
    const std::vector<const CFarmCargoVehicle*> vehicles{&vehicle<CFarmShip>(kShip), &vehicle<CFarmAirplane>(kPlane)};
    for (const CFarmCargoVehicle* object : vehicles) {
        const Vec2 start = object->getStartPoint();
        const Vec2 dock = object->getDockPoint();
        const Vec2 exit = object->getExitPoint();
        EXPECT_GT(start.y, mapHeight);
        EXPECT_LT(exit.x, 0);
        // Both legs have the same slope, so start, dock and exit lie on one line and the vehicle
        // needs no turn at the berth.
        EXPECT_NEAR((start.y - dock.y) / (start.x - dock.x), CFarmCargoVehicle::kCourseSlope, 1e-4);
        EXPECT_NEAR((dock.y - exit.y) / (dock.x - exit.x), CFarmCargoVehicle::kCourseSlope, 1e-4);
    }
}

TEST_F(CargoVehicles, TheShipSailsInForTheWeekAndOutWhenItsOrdersAreDone)
{
    startRules(R"({"level": "20"})");
    CGameConfig::setIsCloseGameGuide(true);
    ship().refreshSystem();
    deliver();
    // One order is done but the ship has not arrived, so it still has to sail in when the farm
    // opens.
    ship().setIsArrived(0);
    openFarm();
    auto& boat = vehicle<CFarmShip>(kShip);
    EXPECT_FALSE(boat.getIsStop());
    EXPECT_EQ(boat.getZOrder(), -1);
    // Under way it takes no taps.
    boat.executeFunc({});
    EXPECT_EQ(CLimitedOrderLayer::getInstance(), nullptr);
    wait(40);
    EXPECT_TRUE(boat.getIsStop());
    EXPECT_TRUE(isAt(boat, boat.getDockPoint()));
    // The flag was set to 0 before the farm opened, so the ship itself has changed it on docking.
    EXPECT_TRUE(ship().isArrived());

    deliver();
    deliver();
    ASSERT_TRUE(ship().isCompleteAllOrders());
    // One step is enough for the ship to notice that the orders are done, and casting off clears
    // the arrival flag at once.
    step();
    EXPECT_FALSE(boat.getIsStop());
    EXPECT_FALSE(ship().isArrived());
    wait(40);
    EXPECT_TRUE(boat.getIsStop());
    EXPECT_TRUE(isAt(boat, boat.getExitPoint()));

    // A paid new order brings it back from the top of the map.
    ship().refreshOrder();
    wait(0.2);
    EXPECT_FALSE(boat.getIsStop());
    wait(40);
    EXPECT_TRUE(isAt(boat, boat.getDockPoint()));
}

TEST_F(CargoVehicles, TheShipTakesItsPlaceFromTheSavedWeek)
{
    startRules(R"({"level": "20"})");
    CGameConfig::setIsCloseGameGuide(true);
    // Opens the farm anew for each state. The ship has to stand in its place at once, without a
    // voyage, and a tap then opens the board or does nothing.
    const auto expectPlaced = [this](const char* state, bool atExit, bool opensBoard) {
        SCOPED_TRACE(state);
        openFarm();
        auto& boat = vehicle<CFarmShip>(kShip);
        EXPECT_TRUE(boat.getIsStop());
        EXPECT_TRUE(isAt(boat, atExit ? boat.getExitPoint() : boat.getDockPoint()));
        boat.executeFunc({});
        EXPECT_EQ(CLimitedOrderLayer::getInstance() != nullptr, opensBoard);
    };
    expectPlaced("event closed", false, false);

    ship().refreshSystem();
    deliver();
    // Marks the voyage as over; with 0, as in the test before, the ship would sail in.
    ship().setIsArrived(1);
    expectPlaced("arrived", false, true);

    deliver();
    deliver();
    expectPlaced("orders all done", true, false);
}

TEST_F(CargoVehicles, ThePlaneLandsForItsPeriodAndLeavesAtItsEnd)
{
    startRules(R"({"level": "30", "advancedLimitedOrderData": {"openProgress": "1"}})");
    CGameConfig::setIsCloseGameGuide(true);
    ASSERT_TRUE(plane().isOpenLimitedOrder());
    ASSERT_TRUE(plane().isBeginOrders());
    openFarm();
    auto& airplane = vehicle<CFarmAirplane>(kPlane);
    EXPECT_FALSE(airplane.getIsStop());
    // In flight the plane is placed above its point on the course by its height. After landing
    // that height is gone, and the position equals the dock.
    EXPECT_GT(airplane.getPosition().y, airplane.getStartPoint().y);
    wait(20);
    EXPECT_TRUE(airplane.getIsStop());
    EXPECT_TRUE(isAt(airplane, airplane.getDockPoint()));
    EXPECT_TRUE(plane().isArrived());

    // The period's end, as the clock finds it.
    plane().submitOrders();
    wait(3);
    ASSERT_FALSE(plane().isBeginOrders());
    EXPECT_FALSE(airplane.getIsStop());
    EXPECT_FALSE(plane().isArrived());
    wait(20);
    EXPECT_TRUE(airplane.getIsStop());
    EXPECT_NEAR(airplane.getPosition().x, airplane.getExitPoint().x, 1);
    // The plane stops at the exit while still up in the air, so x is compared with the exit point
    // and y has to be greater.
    EXPECT_GT(airplane.getPosition().y, airplane.getExitPoint().y);
}

TEST_F(CargoVehicles, ThePlaneWaitsOffTheMapBetweenPeriods)
{
    startRules(R"({"level": "30", "advancedLimitedOrderData": {"openProgress": "1"}})");
    CGameConfig::setIsCloseGameGuide(true);
    ASSERT_TRUE(plane().isOpenLimitedOrder());
    // Ending one period and creating the next leaves a set of orders that has not begun yet.
    plane().submitOrders();
    plane().createOrders();
    ASSERT_FALSE(plane().isBeginOrders());
    openFarm();
    auto& airplane = vehicle<CFarmAirplane>(kPlane);
    EXPECT_TRUE(isAt(airplane, airplane.getExitPoint()));

    // Told to leave where it waits, it only climbs.
    notifications().post(CAdvancedLimitedOrderSystem::kEndNotification);
    wait(4);
    EXPECT_TRUE(airplane.getIsStop());
    EXPECT_NEAR(airplane.getPosition().x, airplane.getExitPoint().x, 1);

    // Called early, it comes in from the top of the map.
    plane().beginOrdersNow();
    wait(0.2);
    EXPECT_FALSE(airplane.getIsStop());
    wait(20);
    EXPECT_TRUE(airplane.getIsStop());
    EXPECT_TRUE(isAt(airplane, airplane.getDockPoint()));
}

} // namespace
