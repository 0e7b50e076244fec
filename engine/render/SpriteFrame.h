#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The widths of four borders.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
    constexpr Insets operator/(float divisor) const
    {
        return {left / divisor, top / divisor, right / divisor, bottom / divisor};
    }
};

/// Where a picture lies in a texture, in pixels.
struct FrameLayout {
    Rect rect;            ///< From the texture's top left; the size is the upright picture's, also when it is rotated.
    bool rotated = false; ///< Stored a quarter turn clockwise.
    Vec2 offset;          ///< From the middle of the untrimmed picture to the middle of what is left, y up.
    Size untrimmedSize;   ///< Zero when nothing was trimmed.
    Insets capInsets;
};

/// One picture: all of a texture, or a part. It never changes. Its own space is in points, from the bottom left of
/// the untrimmed picture.
class SpriteFrame : public Object {
public:
    explicit SpriteFrame(Texture* texture) : SpriteFrame(texture, {.rect = {{}, texture->getPixelSize()}}) {}
    SpriteFrame(Texture* texture, const FrameLayout& layout);

    Texture* getTexture() const { return m_texture; }
    Size getSize() const { return m_size; }

    /// The part that has pixels.
    const Rect& getTrimmedRect() const { return m_trimmedRect; }

    /// From the frame's space to texture coordinates.
    const Transform& getTransformToTexture() const { return m_toTexture; }

    /// The borders that a nine-slice sprite does not stretch; zero when the sheet names none.
    const Insets& getCapInsets() const { return m_capInsets; }

private:
    Ref<Texture> m_texture;
    Rect m_trimmedRect;
    Transform m_toTexture;
    Size m_size;
    Insets m_capInsets;
};

} // namespace engine
