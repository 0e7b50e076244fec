#include "engine/input/WheelPinch.h"

#include "engine/input/TouchDispatcher.h"

namespace engine {

namespace {
constexpr float kFirstReach = 8;
constexpr float kShortestReach = 1;
constexpr float kLongestReach = 64;
constexpr float kSpreadPerNotch = 1.12f;
constexpr float kGlidePerUpdate = 0.35f;
constexpr int kUpdatesAfterLastNotch = 12;
} // namespace

void WheelPinch::turn(Vec2 pointer, float notches)
{
    if (std::exchange(m_updatesLeft, kUpdatesAfterLastNotch) == 0) {
        m_center = pointer;
        m_reach = m_wantedReach = kFirstReach;
        touchDispatcher().touchBegan(m_firstTouchId, m_center - Vec2{m_reach, 0});
        touchDispatcher().touchBegan(m_firstTouchId + 1, m_center + Vec2{m_reach, 0});
    }
    m_wantedReach = std::clamp(m_wantedReach * std::pow(kSpreadPerNotch, notches), kShortestReach, kLongestReach);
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
