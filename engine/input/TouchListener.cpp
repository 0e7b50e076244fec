/*
 * Ends a listener's registration with its node or the dispatcher, and tells whether it can hear
 * touches now.
 */
#include "engine/input/TouchListener.h"

#include "engine/scene/Node.h"

namespace engine {

void TouchListener::remove()
{
    m_hasFixedPriority = false;
    if (m_node)
        m_node->removeTouchListener(this);
}

bool TouchListener::isListening() const { return m_enabled && (m_hasFixedPriority || (m_node && m_node->isRunning())); }

} // namespace engine
