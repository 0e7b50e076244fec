#pragma once

#include "engine/render/Image.h"

namespace engine {

class Node;

/// The frame as the player would see it, at the director's frame size, with `overlay` over the running scene. It
/// needs neither a window nor a display. Nothing, and a log line, on a machine that cannot draw at all.
std::optional<Image> takeScreenshot(Node* overlay = nullptr);

/// The same into a PNG file; answers whether that worked.
bool saveScreenshot(const std::string& path, Node* overlay = nullptr);

} // namespace engine
