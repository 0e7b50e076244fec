/*
 * Sails the ship from m_start to m_dock when the order system reports a beginning, and from m_dock
 * to m_exit when all orders are done or the week ends. m_stopped is false while it sails, and
 * runIn and runOut both refuse to start then. The arrival mark in CLimitedOrderSystem outlives the
 * ship object and decides where a newly built one is placed.
 */
#include "events/ship/CFarmShip.h"

#include "core/CGameConfig.h"
#include "engine/base/NotificationCenter.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {
constexpr float kSpeed = 180;
constexpr int kShipZ = -1;
constexpr const char* kStanding = "Animation_jingzhi";
constexpr const char* kSailing = "Animation_xunhuan";
constexpr const char* kSound = "boat.mp3";
} // namespace

CFarmShip* CFarmShip::create(const Record& mapInfo)
{
    Ref<CFarmShip> ship = engine::create<CFarmShip>();
    return ship->initWithMapInfo(mapInfo) ? ship.get() : nullptr;
}

CFarmShip::CFarmShip() : CFarmCargoVehicle(kSpeed) {}

CFarmShip::~CFarmShip() { notifications().removeAllObservers(this); }

bool CFarmShip::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    // The ship's picture faces right; it sails to the left.
    if (neanim::NEAnimNode* node = getAniNode())
        node->setScaleX(-1);
    play(kStanding);
    computeCourse();

    const CLimitedOrderSystem& ship = *CLimitedOrderSystem::config();
    // With open orders the ship lies at the dock or, if not yet arrived, sails in. With all orders
    // done it waits at the exit. In other cases it stays where the map put it.
    if (ship.isBeginOrders() && !ship.isCompleteAllOrders()) {
        if (!ship.isArrived()) {
            setPosition(m_start);
            runIn();
        }
    } else if (ship.isOpenLimitedOrder() && ship.isCompleteAllOrders()) {
        setPosition(m_exit);
    }

    notifications().addObserver(this, CLimitedOrderSystem::kBeginNotification, &CFarmShip::runIn);
    notifications().addObserver(this, CLimitedOrderSystem::kCompleteAllNotification, &CFarmShip::runOut);
    notifications().addObserver(this, CLimitedOrderSystem::kEndNotification, &CFarmShip::runOut);
    setZOrder(kShipZ);
    return true;
}

void CFarmShip::executeFunc(Vec2 point)
{
    if (CLimitedOrderSystem::config()->isOpenLimitedOrder())
        CFarmObject::executeFunc(point);
}

void CFarmShip::runIn()
{
    if (!m_stopped || isAtX(m_dock))
        return;
    m_stopped = false;
    setPosition(m_start);
    travel(m_start, m_dock, Callback(this, &CFarmShip::runInComplete));
    play(kSailing);
}

void CFarmShip::runInComplete()
{
    // Must come before the end notification below, because runOut ignores a ship that is not
    // stopped.
    m_stopped = true;
    play(kStanding);
    CLimitedOrderSystem& ship = *CLimitedOrderSystem::config();
    ship.setIsArrived(1);
    // The week ended while the ship was on its way: it turns back at once.
    if (!ship.isBeginOrders())
        notifications().post(CLimitedOrderSystem::kEndNotification);
    CGameConfig::playSoundWithName(kSound);
}

void CFarmShip::runOut()
{
    // Two notifications lead here, so the second finds the ship sailing or already at the exit and
    // changes nothing.
    if (!m_stopped || isAtX(m_exit))
        return;
    m_stopped = false;
    setPosition(m_dock);
    travel(m_dock, m_exit, Callback(this, &CFarmShip::runOutComplete));
    play(kSailing);
    CLimitedOrderSystem::config()->setIsArrived(0);
    CGameConfig::playSoundWithName(kSound);
}

void CFarmShip::runOutComplete()
{
    m_stopped = true;
    play(kStanding);
}
