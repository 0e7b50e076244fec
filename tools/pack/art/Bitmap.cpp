/*
 * Measures, copies and blends premultiplied pixels and turns them into the bytes of an image file.
 * `encode` chooses the format by the end of the file name: textures keep their premultiplied
 * colours, while PNG and JPEG go through gdk-pixbuf with alpha divided out or dropped. The pixel
 * methods do not check bounds, so a caller must keep every area, border included, inside the
 * bitmap.
 */
#include "tools/pack/art/Bitmap.h"

#include "tools/pack/base/Bytes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <stdexcept>

namespace pack {
namespace {
constexpr int kDotsPerInchAtDensityOne = 72;
constexpr int kTextureDeflateLevel = 3;
constexpr const char* kPngDeflateLevel = "3";
constexpr const char* kJpegQuality = "90";

enum class Alpha { Premultiplied, Straight, Dropped };

// Writes red, green, blue and then, unless dropped, alpha. `Dropped` leaves the colours
// multiplied, which looks like the picture laid over black.
std::string toBytes(const Bitmap& bitmap, Alpha alpha)
{
    std::string bytes(bitmap.pixels.size() * (alpha == Alpha::Dropped ? 3 : 4), '\0');
    char* out = bytes.data();
    for (const uint32_t pixel : bitmap.pixels) {
        const uint32_t opacity = pixel >> 24;
        // Zero opacity would divide by zero, and full opacity changes nothing.
        const bool divide = alpha == Alpha::Straight && opacity != 0 && opacity != 255;
        for (int shift = 16; shift >= 0; shift -= 8) {
            // Rounds to the nearest value: channel 64 at opacity 128 becomes (16320 + 64) / 128 =
            // 128. The cap matters when a channel is larger than its opacity.
            const uint32_t channel = (pixel >> shift) & 255;
            *out++ = static_cast<char>(divide ? std::min((channel * 255 + opacity / 2) / opacity, 255u) : channel);
        }
        if (alpha != Alpha::Dropped)
            *out++ = static_cast<char>(opacity);
    }
    return bytes;
}

// The width, height and density stand before the deflated part, so they can be read without
// inflating it.
std::string encodeTexture(const Bitmap& bitmap, int density)
{
    std::string bytes = "PLTX";
    for (const int number : {bitmap.width, bitmap.height, density})
        appendUint32(bytes, number);
    return bytes + deflated(toBytes(bitmap, Alpha::Premultiplied), kTextureDeflateLevel);
}

std::string encodeImage(const Bitmap& bitmap, int density, bool png)
{
    const std::string rows = toBytes(bitmap, png ? Alpha::Straight : Alpha::Dropped);
    // Density 2 is written as 144 dots per inch.
    const std::string dpi = std::to_string(density * kDotsPerInchAtDensityOne);
    // The pixbuf borrows `rows` without copying or freeing it, so `rows` must outlive the image.
    // Rows follow each other without padding, hence the stride of exactly 3 or 4 bytes a pixel.
    g_autoptr(GdkPixbuf) image =
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(rows.data()), GDK_COLORSPACE_RGB, png, 8, bitmap.width,
                                 bitmap.height, bitmap.width * (png ? 4 : 3), nullptr, nullptr);
    g_autofree gchar* bytes = nullptr;
    g_autoptr(GError) error = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(image, &bytes, &size, png ? "png" : "jpeg", &error, "x-dpi", dpi.c_str(), "y-dpi",
                                   dpi.c_str(), png ? "compression" : "quality", png ? kPngDeflateLevel : kJpegQuality,
                                   nullptr))
        throw std::runtime_error(error->message);
    // The string copies the buffer before the automatic cleanup frees it.
    return {bytes, size};
}
} // namespace

PixelRect Bitmap::visibleBounds() const
{
    // The bounds start inside out, so the first visible pixel sets all four, and a `right` still
    // below zero means that there was none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> 24 == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited downwards, so the latest one is the lowest.
            bottom = y;
        }
    }
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::cropped(PixelRect area) const
{
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            part.at(x, y) = at(area.x + x, area.y + y);
    }
    return part;
}

void Bitmap::paste(const Bitmap& picture, int left, int top, int extrusion)
{
    // Without a pixel to repeat, the clamps below would get an upper bound under their lower one.
    if (picture.pixels.empty())
        return;
    for (int y = -extrusion; y < picture.height + extrusion; ++y) {
        // Clamping makes the border: in a picture 10 wide, column -2 reads column 0 and column 11
        // reads column 9. Pixels are overwritten, not blended, even by transparent ones.
        const int row = std::clamp(y, 0, picture.height - 1);
        for (int x = -extrusion; x < picture.width + extrusion; ++x)
            at(left + x, top + y) = picture.at(std::clamp(x, 0, picture.width - 1), row);
    }
}

void Bitmap::drawOver(const Bitmap& picture, int left, int top)
{
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            uint32_t pixel = picture.at(x, y);
            const uint32_t showsThrough = 255 - (pixel >> 24);
            uint32_t& below = at(left + x, top + y);
            // Blends all four channels, alpha included: 128 over an opaque 255 gives 128 + 255 *
            // 127 / 255 = 255. As long as no channel exceeds its alpha, a sum stays within 255 and
            // cannot carry into the next channel.
            for (int shift = 0; shift < 32; shift += 8)
                pixel += (((below >> shift) & 255) * showsThrough / 255) << shift;
            below = pixel;
        }
    }
}

std::string Bitmap::encode(std::string_view fileName, int density) const
{
    // Any other ending is written as PNG, so names are to be checked with `canEncode` first.
    return fileName.ends_with(".pvr.ccz") ? encodeTexture(*this, density)
                                          : encodeImage(*this, density, !fileName.ends_with(".jpg"));
}

bool Bitmap::canEncode(std::string_view fileName)
{
    return fileName.ends_with(".png") || fileName.ends_with(".jpg") || fileName.ends_with(".pvr.ccz");
}

} // namespace pack
