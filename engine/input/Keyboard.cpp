/*
 * Passes typed text and deletions to the one focused receiver, and drops them when there is none.
 */
#include "engine/input/Keyboard.h"

#include "engine/base/Immortal.h"

namespace engine {

Keyboard& Keyboard::instance() { return immortal<Keyboard>(); }

void Keyboard::setFocus(TextReceiver* receiver)
{
    TextReceiver* const previous = m_focus;
    if (previous == receiver)
        return;
    // Stored before either callback runs, so that getFocus() already gives the new receiver there.
    m_focus = receiver;
    if (previous)
        previous->onFocusChanged(false);
    if (receiver)
        receiver->onFocusChanged(true);
}

void Keyboard::insertText(std::string_view text) const
{
    if (m_focus)
        m_focus->insertText(text);
}

void Keyboard::deleteBackward() const
{
    if (m_focus)
        m_focus->deleteBackward();
}

} // namespace engine
