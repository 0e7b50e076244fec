#pragma once

#include "engine/render/Font.h"

#include <unordered_map>

namespace engine {

/// One of the game's TrueType faces. Measuring draws nothing; a glyph is drawn when it is first asked for.
class ScalableFont : public Font {
public:
    /// For titles and numbers.
    static ScalableFont& display();
    /// For sentences.
    static ScalableFont& text();

    float getOwnSize() const override;
    float getLineHeight() const override;
    float getAdvance(char32_t character) override;
    Glyph getGlyph(char32_t character, float pixelsPerEm) override { return getOutline(character, pixelsPerEm, 0); }
    Glyph getOutline(char32_t character, float pixelsPerEm, float width) override;

private:
    class Face;

    explicit ScalableFont(std::string_view file);

    /// This font's own face or else the Chinese one; null when neither has the character.
    Face* findFace(char32_t character) const;

    Face* m_face;
    std::unordered_map<char32_t, float> m_advances;
};

} // namespace engine
