#include "engine/render/Image.h"

#include "engine/base/Color.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"

#include <SDL_image.h>
#include <zlib.h>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kDeflatedSignature = "PLTX";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr size_t kDeflatedHeaderSize = 16;
constexpr size_t kUsualHeaderSize = 4096;
constexpr float kPointsPerInch = 72;
constexpr float kInchesPerMetre = 39.37f;
constexpr float kHighestDensity = 4;

/// Bytes beyond the end read as zero, here and in `littleEndian`.
uint32_t bigEndian(std::string_view bytes, size_t at, size_t size)
{
    uint32_t number = 0;
    for (size_t i = at; i < at + size; ++i)
        number = number << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    return number;
}

uint32_t littleEndian(std::string_view bytes, size_t at) { return __builtin_bswap32(bigEndian(bytes, at, 4)); }

std::optional<ImageFormat> makeFormat(uint32_t width, uint32_t height, float density)
{
    if (std::min(width, height) == 0 || std::max(width, height) > ImageFormat::kLongestSide)
        return std::nullopt;
    return ImageFormat{static_cast<int>(width), static_cast<int>(height),
                       std::clamp(std::round(density), 1.0f, kHighestDensity)};
}

std::optional<ImageFormat> parsePngHeader(std::string_view bytes)
{
    constexpr size_t kChunkOverhead = 12;
    constexpr uint32_t kMetres = 1;

    float density = 1;
    for (size_t at = kPngSignature.size(); at + 8 <= bytes.size(); at += bigEndian(bytes, at, 4) + kChunkOverhead) {
        const std::string_view chunk = bytes.substr(at + 4, 4);
        if (chunk == "pHYs" && bigEndian(bytes, at + 16, 1) == kMetres)
            density = bigEndian(bytes, at + 8, 4) / kInchesPerMetre / kPointsPerInch;
        else if (chunk == "IDAT" && bytes.substr(12, 4) == "IHDR")
            return makeFormat(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4), density);
    }
    return std::nullopt;
}

std::optional<ImageFormat> parseJpegHeader(std::string_view bytes)
{
    constexpr uint32_t kJfif = 0xffe0;
    constexpr uint32_t kBaselineFrame = 0xffc0;
    constexpr uint32_t kProgressiveFrame = 0xffc2;
    constexpr uint32_t kInches = 1;

    float density = 1;
    for (size_t at = kJpegSignature.size(); at + 9 <= bytes.size(); at += bigEndian(bytes, at + 2, 2) + 2) {
        const uint32_t marker = bigEndian(bytes, at, 2);
        if (marker == kJfif && bytes.substr(at + 4, 4) == "JFIF" && bigEndian(bytes, at + 11, 1) == kInches)
            density = bigEndian(bytes, at + 12, 2) / kPointsPerInch;
        else if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return makeFormat(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2), density);
    }
    return std::nullopt;
}

std::optional<ImageFormat> parseHeader(std::string_view bytes)
{
    if (bytes.starts_with(kDeflatedSignature) && bytes.size() > kDeflatedHeaderSize)
        return makeFormat(littleEndian(bytes, 4), littleEndian(bytes, 8), littleEndian(bytes, 12));
    if (bytes.starts_with(kPngSignature))
        return parsePngHeader(bytes);
    if (bytes.starts_with(kJpegSignature))
        return parseJpegHeader(bytes);
    return std::nullopt;
}

std::optional<Image> decodeDeflated(std::string_view bytes, const ImageFormat& format)
{
    const std::string_view stream = bytes.substr(kDeflatedHeaderSize);
    Image image(format);
    const std::span pixels = image.pixels;
    uLongf size = pixels.size_bytes();
    const int status = uncompress(reinterpret_cast<Bytef*>(pixels.data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    if (status != Z_OK || size != pixels.size_bytes())
        return std::nullopt;
    return image;
}

std::optional<Image> decodePngOrJpeg(std::string_view bytes, const ImageFormat& format)
{
    // Left to itself the library starts on first use, which two threads must not do at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true),
                          SDL_FreeSurface);
    if (!decoded || decoded->w != format.width || decoded->h != format.height)
        return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    Image image(format);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < image.width; ++x, source += sizeof(Pixel)) {
            const uint8_t alpha = source[3];
            image.at(x, y) = {modulate(source[0], alpha), modulate(source[1], alpha), modulate(source[2], alpha),
                              alpha};
        }
    }
    return image;
}

} // namespace

std::optional<ImageFormat> readImageFormat(std::string_view file)
{
    // A photograph may carry any amount of notes in front of its size.
    for (const size_t limit : {kUsualHeaderSize, std::string::npos}) {
        const auto bytes = files().read(file, limit);
        if (!bytes)
            return std::nullopt;
        if (const auto format = parseHeader(*bytes))
            return format;
    }
    diagnostics::reportBadResource(file, "it is no picture, or far too large");
    return std::nullopt;
}

std::optional<Image> decodeImage(std::string_view bytes)
{
    // One bit a pixel, deflated as far as that goes. A header that promises more must not be given the memory.
    constexpr size_t kMostPixelsPerByte = size_t{8} * 1032;

    const auto format = parseHeader(bytes);
    if (!format || static_cast<size_t>(format->width) * format->height > bytes.size() * kMostPixelsPerByte)
        return std::nullopt;
    return bytes.starts_with(kDeflatedSignature) ? decodeDeflated(bytes, *format) : decodePngOrJpeg(bytes, *format);
}

std::optional<Image> readImage(std::string_view file)
{
    const auto bytes = files().read(file);
    if (!bytes)
        return std::nullopt;
    std::optional<Image> image = decodeImage(*bytes);
    if (!image)
        diagnostics::reportBadResource(file, "its pixels are damaged");
    return image;
}

Image halveImage(const Image& image)
{
    Image half(
        {.width = std::max(image.width / 2, 1), .height = std::max(image.height / 2, 1), .density = image.density});
    // A picture one pixel wide or high keeps that pixel, and means only along the other side.
    const int right = std::min(image.width - 1, 1);
    const int below = std::min(image.height - 1, 1);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* top = &image.at(0, y * 2);
        const Pixel* bottom = &image.at(0, y * 2 + below);
        for (int x = 0; x < half.width; ++x, top += 2, bottom += 2) {
            const auto mean = [&](uint8_t Pixel::*channel) {
                const int sum = top[0].*channel + top[right].*channel + bottom[0].*channel + bottom[right].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

bool isOpaque(const Image& image)
{
    return std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == kOpaque; });
}

bool writePng(const Image& image, const std::string& path)
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                             image.height, 32, image.width * sizeof(Pixel),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0)
        return true;
    log::error("Cannot write {}: {}", path, SDL_GetError());
    return false;
}

} // namespace engine
