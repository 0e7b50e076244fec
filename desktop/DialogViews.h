#pragma once

#include "desktop/Alert.h"

namespace engine {
class Node;
}

// Each of these covers the window and keeps all touches from the game.

namespace desktop {

engine::Node* createAlertView(const Alert& alert, std::function<void(int button, std::string_view text)> onButton);

/// Calls `onOverdue` when it has been shown for so long that whoever asked for it must have forgotten it.
engine::Node* createBusyView(std::function<void()> onOverdue);

} // namespace desktop
