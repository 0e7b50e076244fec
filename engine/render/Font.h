#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The picture of one character.
struct Glyph {
    Ref<Texture> texture; ///< Null for a blank.
    Rect box;             ///< In ems, from the pen.
    Rect pixels;          ///< From the texture's top left.
};

/// Characters, measured in ems. The pen runs along the middle of the line, which is also the middle of the capitals,
/// so that a centred text looks centred. Fonts live for the process.
class Font {
public:
    /// A ".fnt" file or the name of a scalable font. There always is one: what is unknown or unreadable falls back.
    static Font& find(std::string_view name);

    virtual ~Font() = default;

    /// In points, for a label that asks for no size.
    virtual float getOwnSize() const = 0;
    virtual float getLineHeight() const = 0;
    virtual float getAdvance(char32_t character) = 0;
    virtual float getKerning(char32_t /*first*/, char32_t /*second*/) const { return 0; }

    /// Sharp at about that many pixels to the em.
    virtual Glyph getGlyph(char32_t character, float pixelsPerEm) = 0;

    /// The character's silhouette grown by `width`; blank where the font brings its own outline.
    virtual Glyph getOutline(char32_t character, float pixelsPerEm, float width) = 0;
};

} // namespace engine
