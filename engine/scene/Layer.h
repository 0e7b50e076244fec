#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that starts as large as the window, is placed by its corner, scales about its middle, and can take touches.
class Layer : public Node {
public:
    static Layer* create() { return engine::create<Layer>(); }

    Layer();

    /// Switches the listener behind the four handlers below; it is off at first, and swallows what it claims.
    void setTouchEnabled(bool enabled) { touchListener().setEnabled(enabled); }
    bool isTouchEnabled() const { return m_listener && m_listener->isEnabled(); }
    void setSwallowsTouches(bool swallows) { touchListener().setSwallowing(swallows); }

    /// Answers whether the layer claims the touch, which may lie anywhere in the window.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

private:
    TouchListener& touchListener();

    Ref<TouchListener> m_listener;
};

} // namespace engine
