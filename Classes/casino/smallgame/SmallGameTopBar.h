#pragma once

namespace engine {
class Node;
}

/// Puts the top bar in front of a bonus game, laid out for a bonus game, and makes it the one that counters update.
void addSmallGameTopBar(engine::Node* screen);
