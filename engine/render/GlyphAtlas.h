#pragma once

#include "engine/render/Font.h"

#include <compare>
#include <map>

namespace engine {

/// How much of each pixel a character covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    Vec2 corner; ///< The bottom left one, in pixels from the pen.
    std::vector<uint8_t> alphas;

    /// The silhouette grown all round, with round corners.
    Coverage grown(float radius) const;
};

/// The one texture that all scalable fonts draw into, so that labels share their batches. When it is full a new one
/// is begun, and the old one lasts for as long as a label shows it.
class GlyphAtlas {
public:
    struct Key {
        const Font* font;
        char32_t character;
        int pixelsPerEm;
        int outlineSteps;

        auto operator<=>(const Key&) const = default;
    };

    const Glyph* find(const Key& key) const;
    Glyph add(const Key& key, const Coverage& coverage);

private:
    /// A row of glyphs of much the same height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& findShelf(int width, int height);

    Ref<Texture> m_page;
    std::vector<Shelf> m_shelves;
    std::map<Key, Glyph> m_glyphs;
};

} // namespace engine
