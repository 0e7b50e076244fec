#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// After each `TouchDown` comes exactly one of the three that end a touch.
enum class ControlEvent { TouchDown, TouchUpInside, TouchUpOutside, TouchCancel, ValueChanged };

/// A node that is worked with one finger and tells its handlers what happened. It takes no touch while it is disabled,
/// hidden (also through an ancestor) or scrolled out of view. A touch is cancelled when the control is disabled,
/// hidden or taken from the scene before the release, and when the finger drags a scroll view around it.
class Control : public Node {
public:
    using Handler = std::function<void(Control* sender, ControlEvent event)>;

    Control();

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// The handler hears every event.
    void addHandler(Handler handler) { m_handlers.push_back(std::move(handler)); }

    /// The method may take `(sender, event)`, `(sender)` or nothing. The target is not held.
    template <class T, class Method>
    void addHandler(ControlEvent event, T* target, Method method)
    {
        addHandler(only(event, toHandler(target, method)));
    }

    void sendEvent(ControlEvent event);

    template <class T, class Method>
    static Handler toHandler(T* target, Method method)
    {
        if constexpr (std::is_invocable_v<Method, T*, Control*, ControlEvent>)
            return weakMethod<Control*, ControlEvent>(target, method);
        else
            return [call = weakMethod<Control*>(target, method)](Control* sender, ControlEvent) { call(sender); };
    }
    static Handler only(ControlEvent event, Handler handler);

protected:
    /// Whether the touch lies on the control; by default, within its size.
    virtual bool isTouchInside(const Touch& touch) const { return containsWorldPoint(touch.location); }
    /// Whether the touch counts as on the control: it lies on it, or the finger is still where it came down on it.
    /// A control that moves under a still finger, as the panel of a popup springing up does, keeps the touch.
    bool isFingerOnControl(const Touch& touch) const;

    /// Answers whether the control takes this touch, which lies on it.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled() {}

    /// Whether it is enabled and shown.
    virtual bool isUsable() const { return m_enabled && isShown(); }
    /// Whether it swallows a new touch and does nothing with it.
    virtual bool isResting() const { return false; }
    virtual void onEnabledChanged() {}

    void onExit() override { cancelTouch(); }

private:
    bool begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch, bool cancelled);
    void cancelTouch();

    std::vector<Handler> m_handlers;
    std::optional<int> m_finger;
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace engine
