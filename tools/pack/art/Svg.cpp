/*
 * Draws an SVG document with librsvg and cairo straight into a bitmap's own pixels. The cached
 * form keeps those pixels as a zlib stream and draws only when the cache has no usable entry. A
 * failure to parse or draw is thrown against `where`.
 */
#include "tools/pack/art/Svg.h"

#include "tools/pack/base/Bytes.h"
#include "tools/pack/jobs/Cache.h"

#include <librsvg/rsvg.h>

#include <cstring>

namespace pack {

Bitmap Svg::render() const
{
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error), g_object_unref);
    if (!document)
        fail(where, "{}", error->message);

    Bitmap bitmap(width, height);
    // The surface borrows the bitmap's memory, with four bytes per pixel and no row padding, so
    // the bitmap must outlive it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool rendered = rsvg_handle_render_document(document.get(), canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    // Checked only now, so that throwing does not leak the canvas or the surface.
    if (!rendered)
        fail(where, "{}", error->message);
    return bitmap;
}

Bitmap Svg::render(const Cache& cache) const
{
    constexpr int kFastestDeflate = 1;
    const size_t size = sizeof(uint32_t) * width * height;
    Bitmap bitmap;
    const std::string stream = cache.get("pixels " LIBRSVG_VERSION + xml, [&] {
        bitmap = render();
        return deflated({reinterpret_cast<const char*>(bitmap.pixels.data()), size}, kFastestDeflate);
    });
    // The pixels are already here if the callback ran; otherwise `stream` came from the disk and
    // is unpacked into a new bitmap.
    if (bitmap.pixels.empty()) {
        bitmap = Bitmap(width, height);
        std::memcpy(bitmap.pixels.data(), inflated(stream, size).value().data(), size);
    }
    return bitmap;
}

} // namespace pack
