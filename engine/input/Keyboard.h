#pragma once

#include "engine/base/Object.h"

#include <string_view>

namespace engine {

/// Something that can be typed into.
class TextReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void onFocusChanged(bool /*focused*/) {}

protected:
    ~TextReceiver() = default;
};

/// Hands what the player types to the one receiver that has the focus.
class Keyboard {
public:
    static Keyboard& instance();

    /// The receiver is not held. Null ends the typing, as the return key does.
    void setFocus(TextReceiver* receiver);
    TextReceiver* getFocus() const { return m_focus; }

    // The host's part; text is UTF-8.
    void insertText(std::string_view text) const;
    void deleteBackward() const;

private:
    Weak<TextReceiver> m_focus;
};

inline Keyboard& keyboard() { return Keyboard::instance(); }

} // namespace engine
