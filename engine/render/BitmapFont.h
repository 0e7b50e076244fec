#pragma once

#include "engine/render/Font.h"

#include <map>

namespace engine {

/// A font that is drawn already: a text ".fnt" file and one picture. What it lacks comes from the display face.
class BitmapFont : public Font {
public:
    /// Null, and a report, when the file or its picture cannot be read.
    static BitmapFont* load(std::string_view file);

    float getOwnSize() const override { return m_pixelsPerEm / m_texture->getDensity(); }
    float getLineHeight() const override { return m_lineHeight / m_pixelsPerEm; }
    float getAdvance(char32_t character) override;
    float getKerning(char32_t first, char32_t second) const override;
    Glyph getGlyph(char32_t character, float pixelsPerEm) override;
    Glyph getOutline(char32_t character, float pixelsPerEm, float width) override;

private:
    /// In pixels, y down.
    struct Character {
        Rect pixels;
        Vec2 offset;
        float advance = 0;
    };

    bool read(const std::string& path);
    void readLine(std::string_view line);

    Ref<Texture> m_texture;
    std::string m_pageFile;
    float m_pixelsPerEm = 0;
    float m_lineHeight = 0;
    std::map<char32_t, Character> m_characters;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

} // namespace engine
