#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <functional>

namespace engine {

class Node;

/// One finger, in points of the window.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// Hears touches one by one. Give it to a node, whose place in the order it takes, or to the dispatcher with a fixed
/// priority. One that is switched off or leaves the scene in mid-touch hears the end of that touch as a cancellation.
class TouchListener : public Object {
public:
    static TouchListener* create() { return engine::create<TouchListener>(); }

    /// Answers whether the listener claims the touch, and so hears the rest of it.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    /// Whether a claim keeps the touch from those further back. It does at first.
    void setSwallowing(bool swallowing) { m_swallowing = swallowing; }
    bool isSwallowing() const { return m_swallowing; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// Takes the listener from its node or from the dispatcher; it hears nothing more.
    void remove();

private:
    friend class Node;
    friend class TouchDispatcher;

    bool isRegistered() const { return m_node || m_hasFixedPriority; }
    bool isListening() const;

    Node* m_node = nullptr;
    bool m_hasFixedPriority = false;
    bool m_swallowing = true;
    bool m_enabled = true;
};

} // namespace engine
