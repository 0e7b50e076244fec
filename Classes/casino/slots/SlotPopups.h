#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Node;
}

/// The popups of the after-spin chain, each of which calls back once when it goes away. `screen` is the slot screen
/// that waits for it.
namespace slot_popups {

void showWin(engine::Node* screen, int type, int64_t amount, const engine::Callback& onClosed);
void showLevelUp(engine::Node* screen, int level, const engine::Callback& onClosed);
void showFreeSpins(engine::Node* screen, int count, const engine::Callback& onStart);
void showFreeSpinsOver(engine::Node* screen, int64_t total, const engine::Callback& onClosed);

/// A won item over `parent`: a product by its FID, or a picture.
void showSpecialWin(engine::Node* parent, int productFID, const engine::Callback& done);
void showSpecialWin(engine::Node* parent, std::string_view frameName, const engine::Callback& done);

} // namespace slot_popups
