/*
 * Moves the plane between three points, m_start, m_dock and m_exit, and keeps the order system's
 * arrival mark in step. The begin notification leads through runIn, level flight and descent to
 * the landing; the end notification leads through takeOff, the take-off animation and a climb to
 * runOut. m_stopped is false only on the two level legs, and each step relies on it to ignore
 * calls that come at the wrong moment.
 */
#include "events/plane/CFarmAirplane.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "events/plane/CAdvancedLimitedOrderLayer.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "ui/neanim/NEAnimNode.h"

#include <limits>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kSpeed = 360;
constexpr float kAltitude = 200;
constexpr float kClimbSeconds = 1.5f;
constexpr const char* kStanding = "Animation_stop";
constexpr const char* kFlying = "Animation_fly";
constexpr const char* kLanding = "Animation_landFall";
constexpr const char* kTakingOff = "Animation_takeOff";
constexpr const char* kSound = "airplane.mp3";

CAdvancedLimitedOrderSystem& plane() { return *CAdvancedLimitedOrderSystem::config(); }
} // namespace

CFarmAirplane* CFarmAirplane::create(const Record& mapInfo)
{
    Ref<CFarmAirplane> airplane = engine::create<CFarmAirplane>();
    return airplane->initWithMapInfo(mapInfo) ? airplane.get() : nullptr;
}

CFarmAirplane::CFarmAirplane() : CFarmCargoVehicle(kSpeed) {}

CFarmAirplane::~CFarmAirplane() { notifications().removeAllObservers(this); }

bool CFarmAirplane::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    play(kStanding);
    computeCourse();
    // A running period with the arrival mark set leaves the plane where the map put it. Without
    // the mark it is moved to m_start first, because runIn does nothing for a plane already at the
    // dock.
    if (plane().isBeginOrders()) {
        if (!plane().isArrived()) {
            setPosition(m_start);
            runIn();
        }
    } else {
        setPosition(m_exit);
    }
    notifications().addObserver(this, CAdvancedLimitedOrderSystem::kBeginNotification, &CFarmAirplane::runIn);
    notifications().addObserver(this, CAdvancedLimitedOrderSystem::kEndNotification, &CFarmAirplane::takeOff);
    return true;
}

void CFarmAirplane::onEnter()
{
    CFarmCargoVehicle::onEnter();
    setZOrder(std::numeric_limits<int>::max());
}

Vec2 CFarmAirplane::aloft(Vec2 point) const { return point + Vec2{0, CGameConfig::autoLength(kAltitude)}; }

void CFarmAirplane::executeFunc(Vec2 /*point*/)
{
    if (m_stopped)
        CAdvancedLimitedOrderLayer::popLayer();
}

void CFarmAirplane::leaveUnlessPeriodRuns()
{
    if (!plane().isBeginOrders())
        notifications().post(CAdvancedLimitedOrderSystem::kEndNotification);
}

void CFarmAirplane::runIn()
{
    // The begin notification comes at every tick, so this check lets one flight start and drops
    // the repeats.
    if (!m_stopped || isAtX(m_dock))
        return;
    m_stopped = false;
    setPosition(aloft(m_start));
    travel(aloft(m_start), aloft(m_dock), Callback(this, &CFarmAirplane::runInComplete));
    play(kFlying);
}

void CFarmAirplane::runInComplete()
{
    m_stopped = true;
    plane().setIsArrived(1);
    // Checked here and again after touchdown, since the period can also end during the 1.5 seconds
    // of descent.
    leaveUnlessPeriodRuns();
    runAction(sequence(moveBy(kClimbSeconds, {0, -CGameConfig::autoLength(kAltitude)}),
                       call(this, &CFarmAirplane::landFallComplete)));
    CGameConfig::playSoundWithName(kSound);
}

void CFarmAirplane::landFallComplete()
{
    m_stopped = true;
    play(kLanding);
    plane().setIsArrived(1);
    leaveUnlessPeriodRuns();
}

void CFarmAirplane::takeOff()
{
    // On its way in or out the plane is already moving; once in, it turns back by itself when its period is over.
    if (!m_stopped)
        return;
    if (neanim::NEAnimNode* node = getAniNode()) {
        node->playAnimation(kTakingOff);
        node->setDelegate(this);
    }
    CGameConfig::playSoundWithName(kSound);
}

void CFarmAirplane::animationEnded(neanim::NEAnimNode* node, std::string_view animationName)
{
    // Other animations end here too; only the take-off one may start the climb.
    if (node == getAniNode() && animationName == kTakingOff)
        takeOffComplete();
}

void CFarmAirplane::takeOffComplete()
{
    // Drops a descent that is still running, which would otherwise pull against the climb.
    stopAllActions();
    runAction(
        sequence(moveBy(kClimbSeconds, {0, CGameConfig::autoLength(kAltitude)}), call(this, &CFarmAirplane::runOut)));
}

void CFarmAirplane::runOut()
{
    if (!m_stopped || isAtX(m_exit))
        return;
    m_stopped = false;
    travel(getPosition(), aloft(m_exit), Callback(this, &CFarmAirplane::runOutComplete));
    play(kFlying);
    // Cleared on departure, so a map built during the next period makes the plane fly in again.
    plane().setIsArrived(0);
}

void CFarmAirplane::runOutComplete()
{
    m_stopped = true;
    play(kStanding);
}
