/*
 * Derives the straight course of a cargo vehicle from its berth and the map's size, and moves the
 * vehicle along it at constant speed.
 */
#include "events/cargo/CFarmCargoVehicle.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "farm/map/CFarmMap.h"
#include "farm/map/CFarmScrollMap.h"
#include "ui/neanim/NEAnimNode.h"

#include <cmath>

using namespace engine;
using namespace engine::action;

CFarmCargoVehicle::CFarmCargoVehicle(float speed) : m_speed(CGameConfig::autoLength(speed)) {}

void CFarmCargoVehicle::computeCourse()
{
    m_dock = getPosition();
    const CFarmMap* map = CFarmMap::getInstance();
    const float mapHeight = map && map->getScrollMap() ? map->getScrollMap()->getContentSize().height : 0;
    const Size size = getContentSize();
    const double k = kCourseSlope;
    const float top = mapHeight + size.height * m_anchor.y;
    // The course is y = dock.y + k * (x - dock.x), solved for x at the top. With k near 0.488, a
    // rise of 488 puts the start about 1000 units to the right.
    m_start = {static_cast<float>(m_dock.x + (top - m_dock.y) / k), top};
    // Here the right edge just touches x = 0: 200 wide with anchor 0.5 gives -100.
    const float left = -size.width * (1 - m_anchor.x);
    m_exit = {left, static_cast<float>(m_start.y - (m_start.x - left) * k)};
}

bool CFarmCargoVehicle::isAtX(Vec2 point) const { return std::trunc(getPosition().x) == std::trunc(point.x); }

void CFarmCargoVehicle::travel(Vec2 from, Vec2 to, const Callback& done)
{
    stopAllActions();
    runAction(sequence(moveTo(distance(from, to) / m_speed, to), call(done)));
}

void CFarmCargoVehicle::play(std::string_view animation)
{
    if (neanim::NEAnimNode* node = getAniNode())
        node->playAnimation(animation);
}
