/*
 * Fits pictures of differing sizes into a sprite's laid-out space and shortens the badge count.
 */
#include "store/facebook/FriendPicture.h"

#include "engine/render/SpriteFrameCache.h"

#include <fmt/format.h>

using namespace engine;

namespace {
constexpr std::string_view kDefaultPicture = "fb_default_icon.jpg";
constexpr int kMostCounted = 9;
} // namespace

void showFriendPicture(Sprite* icon, std::string_view path)
{
    const Size before = icon->getContentSize();
    // Measured before the picture changes the content size. A 100 by 80 icon at scale 0.5 gives
    // 50; a 200 by 100 picture then gets scale 0.25.
    const float side = std::max(before.width * icon->getScaleX(), before.height * icon->getScaleY());
    icon->setPicture(!path.empty() && spriteFrames().hasPicture(path) ? path : kDefaultPicture);
    const Size after = icon->getContentSize();
    if (side > 0 && after.width > 0 && after.height > 0)
        icon->setScale(side / std::max(after.width, after.height));
}

std::string giftCountText(int unread) { return unread > kMostCounted ? "9+" : fmt::format("{}", unread); }
