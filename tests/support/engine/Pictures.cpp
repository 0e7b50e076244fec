/*
 * Turns rows of letters into images, sprite frames and texture files, and reads an image back as
 * letters, so that tests can compare pictures as text. Both directions share one colour table.
 */
#include "tests/support/engine/Pictures.h"

#include "engine/base/Encoding.h"

using namespace engine;

namespace {

const std::map<char, Pixel> kColors{
    {'R', {255, 0, 0, 255}},   {'G', {0, 255, 0, 255}},     {'B', {0, 0, 255, 255}},
    {'Y', {255, 255, 0, 255}}, {'W', {255, 255, 255, 255}}, {'.', {0, 0, 0, 0}},
};

char letterOf(Pixel pixel)
{
    // The tolerance is for the three differences together: (250, 10, 5) is 20 away from red and
    // still R. Alpha is not compared, so opaque black is a dot too.
    constexpr int kTolerance = 24;
    for (const auto& [letter, color] : kColors) {
        if (std::abs(color.r - pixel.r) + std::abs(color.g - pixel.g) + std::abs(color.b - pixel.b) <= kTolerance)
            return letter;
    }
    return '?';
}

} // namespace

Image imageOf(const Rows& rows, float density)
{
    // The first row sets the width, so there must be one, and no row may be shorter.
    Image image({static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), density});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = kColors.at(rows[y][x]);
    }
    return image;
}

SpriteFrame* frameOf(const Rows& rows) { return create<SpriteFrame>(create<Texture>(imageOf(rows))); }

std::string textureFileOf(const Image& image)
{
    std::string bytes = "PLTX";
    for (const int number : {image.width, image.height, static_cast<int>(image.density)}) {
        // Lowest byte first: 300 becomes 44, 1, 0, 0.
        for (const int shift : {0, 8, 16, 24})
            bytes += static_cast<char>(number >> shift);
    }
    const std::span pixels = image.pixels;
    return bytes + encoding::deflate({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()}, 1);
}

Rows rowsOf(const Image& image, int columns, int rows)
{
    Rows letters(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Column 1 of 4 in a width of 100 is read at 3 * 100 / 8 = 37.
            letters[row] += letterOf(
                image.at((2 * column + 1) * image.width / (2 * columns), (2 * row + 1) * image.height / (2 * rows)));
        }
    }
    return letters;
}
