/*
 * Narrows the touches of one listener to a single finger and turns them into the protected
 * callbacks. m_finger tells which finger is claimed, m_tracking whether the subclass still awaits
 * the end of its touch. cancelTouch clears only m_tracking, so the finger stays claimed, and
 * without effect, until end frees it.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/ScrollView.h"

namespace engine {

namespace {
/// How far a finger may wander, in points, and still rest where it came down.
constexpr float kStillFinger = 6;
} // namespace

Control::Control()
{
    auto* listener = TouchListener::create();
    listener->onBegan = [this](const Touch& touch) { return begin(touch); };
    listener->onMoved = [this](const Touch& touch) { move(touch); };
    listener->onEnded = [this](const Touch& touch) { end(touch, false); };
    listener->onCancelled = [this](const Touch& touch) { end(touch, true); };
    addTouchListener(listener);
}

void Control::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    if (!enabled)
        cancelTouch();
    onEnabledChanged();
}

void Control::sendEvent(ControlEvent event)
{
    // Through a copy: a handler may add another.
    for (const Handler& handler : std::vector(m_handlers))
        handler(this, event);
}

Control::Handler Control::only(ControlEvent event, Handler handler)
{
    return [event, handler = std::move(handler)](Control* sender, ControlEvent sent) {
        if (sent == event)
            handler(sender, sent);
    };
}

bool Control::isFingerOnControl(const Touch& touch) const
{
    return isTouchInside(touch) || distance(touch.location, touch.startLocation) <= kStillFinger;
}

bool Control::begin(const Touch& touch)
{
    if (!isUsable() || !isTouchInside(touch) || !ScrollView::isInView(*this, touch.location))
        return false;
    // A second finger is swallowed and does nothing.
    if (m_finger)
        return true;

    m_finger = touch.id;
    if (isResting() || ScrollView::isDraggedAround(*this))
        return true;

    // Set before the call, so that a handler which disables the control during it still brings
    // about onTouchCancelled.
    m_tracking = true;
    if (onTouchBegan(touch))
        return true;
    // Cleared first, so that end only frees the finger and a refused touch gets no cancel
    // callback.
    m_tracking = false;
    end(touch, true);
    return false;
}

void Control::move(const Touch& touch)
{
    if (touch.id != m_finger)
        return;
    if (!isUsable() || ScrollView::isDraggedAround(*this))
        cancelTouch();
    if (m_tracking)
        onTouchMoved(touch);
}

void Control::end(const Touch& touch, bool cancelled)
{
    if (touch.id != m_finger)
        return;
    m_finger.reset();
    // Both branches clear m_tracking before they call out, so a handler that disables the control
    // on release does not set off a second ending.
    if (cancelled || !isUsable())
        cancelTouch();
    else if (std::exchange(m_tracking, false))
        onTouchEnded(touch);
}

void Control::cancelTouch()
{
    if (std::exchange(m_tracking, false))
        onTouchCancelled();
}

} // namespace engine
