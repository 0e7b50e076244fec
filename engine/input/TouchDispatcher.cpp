/*
 * Keeps a record of each finger from touchBegan() until finish(): where it is and which listeners
 * claimed it. A new touch is offered along a freshly built list, while moves and ends go to the
 * claimants alone. Claimants are held weakly between events and strongly while they are called.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Needs the children sorted by rising z-order. With children at -1, 0 and 2 the order is 2, 0, the
// node's own listeners, then -1.
void collectFrontToBack(const Node& node, std::vector<Ref<TouchListener>>& listeners)
{
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child)
        collectFrontToBack(**child, listeners);
    const auto own = node.getTouchListeners();
    listeners.insert(listeners.end(), own.rbegin(), own.rend());
    for (; child != children.rend(); ++child)
        collectFrontToBack(**child, listeners);
}

/// Called through a copy: a handler may replace itself.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point, as said above.
void call(std::function<void(const Touch&)> handler, const Touch& touch)
{
    if (handler)
        handler(touch);
}
} // namespace

TouchDispatcher& TouchDispatcher::instance() { return immortal<TouchDispatcher>(); }

void TouchDispatcher::addListener(TouchListener* listener, int fixedPriority)
{
    listener->remove();
    // remove() only cleared the flag; the old entry goes here, with those of dead listeners.
    // Setting the flag before this would leave the listener in the map twice.
    std::erase_if(m_fixed, [](const auto& entry) { return !entry.second || !entry.second->m_hasFixedPriority; });
    listener->m_hasFixedPriority = true;
    m_fixed.emplace(fixedPriority, listener);
}

void TouchDispatcher::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        cancelAll();
}

void TouchDispatcher::touchBegan(int id, Vec2 location)
{
    // An id that is still down has its old touch cancelled first, so its claimants hear an end.
    touchCancelled(id);
    const Touch touch{id, location, location, location};
    m_fingers[id] = {touch};
    for (const Ref<TouchListener>& listener : listenersInOrder()) {
        // Asked at each turn, since an earlier handler may have switched this listener off or
        // removed it.
        if (!listener->isListening() || !listener->onBegan || !listener->onBegan(touch))
            continue;
        // Looked up again after the handler, which may have emptied the map.
        const auto finger = m_fingers.find(id);
        if (finger == m_fingers.end()) {
            // The handler itself switched input off.
            call(listener->onCancelled, touch);
            return;
        }
        finger->second.claimants.emplace_back(listener);
        if (listener->isSwallowing())
            return;
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 location)
{
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end())
        return;
    // From (10, 10) to (13, 14), delta() becomes (3, 4).
    found->second.touch.previousLocation = std::exchange(found->second.touch.location, location);
    // A copy, because a handler may cancel the touch and so destroy the entry during the loop.
    const Finger finger = found->second;
    for (const Weak<TouchListener>& claimant : finger.claimants) {
        if (const Ref<TouchListener> listener = claimant.get(); listener && listener->isListening())
            call(listener->onMoved, finger.touch);
    }
}

void TouchDispatcher::touchEnded(int id, Vec2 location)
{
    if (const auto found = m_fingers.find(id); found != m_fingers.end())
        found->second.touch.previousLocation = std::exchange(found->second.touch.location, location);
    finish(id, false);
}

void TouchDispatcher::touchCancelled(int id) { finish(id, true); }

void TouchDispatcher::cancelAll()
{
    // Starts from the front each time, as handlers may change the map and invalidate an iterator.
    while (!m_fingers.empty())
        touchCancelled(m_fingers.begin()->first);
}

void TouchDispatcher::finish(int id, bool cancelled)
{
    // Taken out before any handler runs: a nested cancel of this id finds nothing, and no claimant
    // hears the end twice.
    const auto entry = m_fingers.extract(id);
    if (!entry)
        return;
    const Finger& finger = entry.mapped();
    for (const Weak<TouchListener>& claimant : finger.claimants) {
        // A listener that is registered but switched off still gets its cancellation; a removed
        // one gets nothing.
        if (const Ref<TouchListener> listener = claimant.get(); listener && listener->isRegistered())
            call(cancelled || !listener->isListening() ? listener->onCancelled : listener->onEnded, finger.touch);
    }
}

std::vector<Ref<TouchListener>> TouchDispatcher::listenersInOrder()
{
    std::vector<Ref<TouchListener>> listeners;
    const auto collectFixed = [&](auto first, auto last) {
        for (; first != last; ++first) {
            if (first->second && first->second->m_hasFixedPriority)
                listeners.emplace_back(first->second.get());
        }
    };
    if (const Node* overlay = director().getOverlay())
        collectFrontToBack(*overlay, listeners);
    // With input switched off, the overlay's listeners still hear touches.
    if (!m_enabled)
        return listeners;
    // Priorities -5 and -1 come before the scene, 0 and 3 after it.
    collectFixed(m_fixed.begin(), m_fixed.lower_bound(0));
    if (const Scene* scene = director().getRunningScene())
        collectFrontToBack(*scene, listeners);
    collectFixed(m_fixed.lower_bound(0), m_fixed.end());
    return listeners;
}

} // namespace engine
