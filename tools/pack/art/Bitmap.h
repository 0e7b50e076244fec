#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The smallest rectangle around all that is visible; empty when nothing is.
    PixelRect visibleBounds() const;
    Bitmap cropped(PixelRect area) const;
    /// Copies the picture in and repeats its edge pixels outwards, so that filtering never reads a neighbour.
    void paste(const Bitmap& picture, int left, int top, int extrusion);
    void drawOver(const Bitmap& picture, int left, int top);

    /// The bytes of a ".png", ".jpg" or ".pvr.ccz" file that tells its density in pixels per point.
    std::string encode(std::string_view fileName, int density) const;
    static bool canEncode(std::string_view fileName);

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

} // namespace pack
