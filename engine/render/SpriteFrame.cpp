/*
 * Turns a sheet's pixel layout into a frame measured in points, with one transform from frame
 * space to texture coordinates.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, const FrameLayout& layout) : m_texture(texture)
{
    const float density = texture->getDensity();
    const Rect& rect = layout.rect;
    const Size untrimmed = layout.untrimmedSize == Size{} ? rect.size : layout.untrimmedSize;
    // Untrimmed 100 x 100, a 60 x 40 rect and offset (10, 0) give (50, 50) + (10, 0) - (30, 20) =
    // (30, 30).
    const Vec2 corner = untrimmed.center() + layout.offset - rect.size.center();
    m_size = untrimmed / density;
    m_trimmedRect = {corner / density, rect.size / density};
    m_capInsets = layout.capInsets / density;

    const Transform toTrimmedPixels{{density, 0}, {0, density}, -corner};
    const Transform toSheetPixels = layout.rotated
                                        ? Transform{{0, 1}, {1, 0}, rect.origin}
                                        : Transform{{1, 0}, {0, -1}, rect.origin + Vec2{0, rect.size.height}};
    const Size sheet = texture->getPixelSize();
    m_toTexture = Transform{{1 / sheet.width, 0}, {0, 1 / sheet.height}} * toSheetPixels * toTrimmedPixels;
}

} // namespace engine
