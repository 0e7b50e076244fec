/*
 * Gives a layer the window's size and forwards touches to its virtual handlers through a listener
 * that is made on first use.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    setContentSize(director().getWindowSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

TouchListener& Layer::touchListener()
{
    if (!m_listener) {
        m_listener = makeRef<TouchListener>();
        m_listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
        m_listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
        m_listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
        m_listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
        // Off before it is added, so a call that only sets swallowing does not make the layer
        // start to hear touches.
        m_listener->setEnabled(false);
        addTouchListener(m_listener);
    }
    return *m_listener;
}

} // namespace engine
