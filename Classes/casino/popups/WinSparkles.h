#pragma once

#include "engine/scene/Node.h"

/// The sparkles and coins of the win popups, all placed in the popup area by fractions of its size.
namespace WinSparkles {

/// The popups tick every so many seconds; each pattern starts its sparkles at given ticks.
inline constexpr float kTickSeconds = 0.1f;

enum class Pattern { Short, Long };

/// Counts one tick and starts the sparkle that falls on it; answers the new count, back at 0 after the last one.
int tick(engine::Node* area, int count, Pattern pattern);

/// A burst of coins or a glow, emitting until the popup goes.
engine::Node* addEndless(std::string_view file, engine::Node* parent, int z, engine::Vec2 position);

/// The centre of a node, in its own space.
engine::Vec2 centreOf(const engine::Node* node);

} // namespace WinSparkles
