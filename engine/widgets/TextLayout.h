#pragma once

#include "engine/base/Geometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// A text broken into lines, in ems. One that is used again allocates nothing.
class TextLayout {
public:
    struct Letter {
        char32_t character;
        float kerning; ///< Between it and the letter before.
        float advance;
    };

    struct Line {
        std::span<const Letter> letters;
        float width;
    };

    enum class LongWords { Overflow, Break };

    /// Lines break at "\n" only, until `wrap` is called.
    void setText(std::string_view text, Font& font);

    /// Also breaks at blanks, and between Chinese characters, where a line would be wider than this.
    void wrap(float width, LongWords longWords);

    std::span<const Line> getLines() const { return m_lines; }
    float getLineHeight() const { return m_lineHeight; }
    Size getSize() const { return {m_width, m_lineHeight * static_cast<float>(m_lines.size())}; }

private:
    size_t findLineEnd(size_t first, float width, LongWords longWords) const;
    void addLine(size_t first, size_t end);

    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
    float m_lineHeight = 0;
    float m_width = 0;
};

} // namespace engine
