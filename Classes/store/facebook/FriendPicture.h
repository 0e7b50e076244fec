#pragma once

#include "engine/scene/Sprite.h"

/// Puts a friend's picture into `icon` at the size that the scene gave it. The host may hand out the path of a file
/// that has not arrived yet; until it has, and without a path, the sprite shows the default face.
void showFriendPicture(engine::Sprite* icon, std::string_view path);

/// The count of unread gifts on a badge: up to 9, then "9+".
std::string giftCountText(int unread);
