#pragma once

#include "engine/input/TouchListener.h"

#include <map>
#include <vector>

namespace engine {

/// Offers each touch to the director's overlay, to the listeners with a fixed priority below zero, to those of the
/// running scene from front to back, then to the other fixed ones, until one swallows it. Listeners may change in any
/// way during a dispatch.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    /// Lower priorities hear first. The dispatcher does not hold the listener: it ends with its last handle.
    void addListener(TouchListener* listener, int fixedPriority);

    /// Switching input off cancels the touches that are down.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The host's part, in points of the window.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        std::vector<Weak<TouchListener>> claimants;
    };

    std::vector<Ref<TouchListener>> listenersInOrder();
    void finish(int id, bool cancelled);

    std::multimap<int, Weak<TouchListener>> m_fixed;
    std::map<int, Finger> m_fingers;
    bool m_enabled = true;
};

inline TouchDispatcher& touchDispatcher() { return TouchDispatcher::instance(); }

} // namespace engine
