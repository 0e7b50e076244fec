#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class Node;
}
namespace neanim {
class NEAnimNode;
}

/// The figure that flies across a slot screen. It belongs to that screen; without one, nothing here does anything.
class GhostFigure {
public:
    enum Build { kSmall, kBig };

    explicit GhostFigure(Build build);
    ~GhostFigure();

    /// Out of the ghost's season a gem stands in for it.
    void createIn(engine::Node* screen, bool isInSeason);
    void remove();

    void fly(bool isInSeason);

    /// `position` is in the screen's space.
    bool isHitAt(engine::Vec2 position) const;

    /// Vanishes in a burst, from which the chips fly to their counter.
    void burst(int chips);

private:
    void halt();

    Build m_build;
    engine::Weak<neanim::NEAnimNode> m_node;
};
