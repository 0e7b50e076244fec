#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green and blue are premultiplied by alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

struct ImageFormat {
    static constexpr int kLongestSide = 8192;

    int width = 0;
    int height = 0;
    float density = 1; ///< Pixels per point.
};

/// A picture in memory, top row first.
struct Image : ImageFormat {
    /// Transparent all over.
    explicit Image(const ImageFormat& format = {})
        : ImageFormat(format), pixels(static_cast<size_t>(format.width) * format.height)
    {
    }

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    std::vector<Pixel> pixels;
};

// PNG, JPEG and our own deflated textures, told apart by their bytes. A file that is absent or bad is reported.

/// Reads only the start of the file.
std::optional<ImageFormat> readImageFormat(std::string_view file);
std::optional<Image> readImage(std::string_view file);

/// Quietly, and on any thread.
std::optional<Image> decodeImage(std::string_view bytes);

/// Half as wide and as high, rounded down, each pixel the mean of the two by two it stands for: the copy that a
/// renderer samples where a picture is drawn small. An odd last row or column is left out.
Image halveImage(const Image& image);

bool isOpaque(const Image& image);

/// For an opaque image. Answers whether the file was written.
bool writePng(const Image& image, const std::string& path);

} // namespace engine
