#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

/// The touches of a tile in the lobby's scrolling row. The row scrolls under the same touches, so by default nothing
/// is swallowed; a touch that ends where it began, unmoved, is a tap.
class TileTouch {
public:
    /// `onTap` gets the point in the window. The tile takes touches in `area`, in its own space, while it is shown;
    /// a swallowing tile keeps those touches from whatever lies below it.
    TileTouch(engine::Node* tile, engine::Rect area, std::function<void(engine::Vec2)> onTap, bool swallow = false);

private:
    bool began(const engine::Touch& touch);
    void moved(const engine::Touch& touch);
    void ended(const engine::Touch& touch);
    void cancelled(const engine::Touch& touch);
    bool contains(engine::Vec2 worldPoint) const;
    void forget(int id);

    engine::Node* m_tile;
    engine::Rect m_area;
    std::function<void(engine::Vec2)> m_onTap;
    std::vector<int> m_touches;
    engine::Vec2 m_start;
    bool m_pressed = false;
    bool m_moved = false;
};
