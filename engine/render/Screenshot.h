#pragma once

#include "engine/render/Image.h"

namespace engine {

/// The frame as the player would see it, at the director's frame size. It needs neither a window nor a display.
/// Nothing, and a log line, on a machine that cannot draw at all.
std::optional<Image> takeScreenshot();

/// The same into a PNG file; answers whether that worked.
bool saveScreenshot(const std::string& path);

} // namespace engine
