#include "engine/input/WheelPinch.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// The fingers start as far apart as those of a real pinch: close together, a notch would move them less than the
// distance a finger may wander before a view takes it for a gesture, and the view would not zoom.
constexpr float kFirstReachInches = 0.75f;
constexpr float kDotsPerInchFallback = 160;
constexpr float kShortestShare = 0.25f;
constexpr float kLongestShare = 4;
constexpr float kSpreadPerNotch = 1.12f;
constexpr float kGlidePerUpdate = 0.35f;
constexpr int kUpdatesAfterLastNotch = 12;
float getFirstReach()
{
    const float dotsPerInch = director().getDotsPerInch() > 0 ? director().getDotsPerInch() : kDotsPerInchFallback;
    const float pixelsPerPoint = director().getPixelsPerPoint() > 0 ? director().getPixelsPerPoint() : 1;
    return kFirstReachInches * dotsPerInch / pixelsPerPoint;
}

} // namespace

void WheelPinch::turn(Vec2 pointer, float notches)
{
    if (std::exchange(m_updatesLeft, kUpdatesAfterLastNotch) == 0) {
        m_center = pointer;
        m_firstReach = m_reach = m_wantedReach = getFirstReach();
        touchDispatcher().touchBegan(m_firstTouchId, m_center - Vec2{m_reach, 0});
        touchDispatcher().touchBegan(m_firstTouchId + 1, m_center + Vec2{m_reach, 0});
    }
    m_wantedReach = std::clamp(m_wantedReach * std::pow(kSpreadPerNotch, notches), kShortestShare * m_firstReach,
                               kLongestShare * m_firstReach);
}

void WheelPinch::update()
{
    if (m_updatesLeft == 0)
        return;
    m_reach = std::lerp(m_reach, m_wantedReach, kGlidePerUpdate);
    touchDispatcher().touchMoved(m_firstTouchId, m_center - Vec2{m_reach, 0});
    touchDispatcher().touchMoved(m_firstTouchId + 1, m_center + Vec2{m_reach, 0});
    if (--m_updatesLeft == 0)
        stop();
}

void WheelPinch::stop()
{
    m_updatesLeft = 0;
    touchDispatcher().touchCancelled(m_firstTouchId);
    touchDispatcher().touchCancelled(m_firstTouchId + 1);
}

} // namespace engine
