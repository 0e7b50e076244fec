#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A point without size that moves, fades and switches the menu items among its children together.
class Menu : public Node {
public:
    static Menu* create(Node* firstItem = nullptr) { return engine::create<Menu>(firstItem); }

    explicit Menu(Node* firstItem)
    {
        setCascadeOpacity(true);
        setCascadeColor(true);
        addChild(firstItem);
    }

    /// The items of a disabled menu take no touches, but look as before.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_enabled = true;
};

} // namespace engine
