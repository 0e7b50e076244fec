#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen, as large as the window.
class Scene : public Node {
public:
    /// With `layer`, if any, as its first child.
    static Scene* create(Node* layer = nullptr) { return engine::create<Scene>(layer); }

    explicit Scene(Node* layer);
};

} // namespace engine
