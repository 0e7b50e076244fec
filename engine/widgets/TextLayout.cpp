/*
 * Measures a text once into letters and then breaks them into lines, as often as the width
 * changes, without the font. Lines are spans into m_letters, so they hold only until the next
 * `setText`, which also replaces them with unwrapped ones.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/base/Text.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

bool isIdeograph(char32_t character) { return character >= 0x3040 && character <= 0x9fff; }

// A break comes after a run of blanks, not within it. The ideographic comma and full stop lie
// below the range above, so no break is offered before them.
bool canBreakBetween(char32_t before, char32_t after) { return after != ' ' && (before == ' ' || isIdeograph(after)); }

} // namespace

void TextLayout::setText(std::string_view text, Font& font)
{
    m_letters.clear();
    m_lineHeight = font.getLineHeight();
    for (char32_t previous = 0; !text.empty();) {
        char32_t character = takeCodePoint(text);
        if (character == '\t')
            character = ' ';
        if (character == '\n')
            m_letters.push_back({character, 0, 0});
        else if (character >= ' ')
            m_letters.push_back({character, font.getKerning(previous, character), font.getAdvance(character)});
        previous = character;
    }
    wrap(std::numeric_limits<float>::infinity(), LongWords::Overflow);
}

void TextLayout::wrap(float width, LongWords longWords)
{
    m_lines.clear();
    m_width = 0;
    // Going on at first == size gives an empty text one line, and "a\n" a second, empty one.
    for (size_t first = 0; first <= m_letters.size();) {
        size_t end = findLineEnd(first, width, longWords);
        const bool isWrapped = end < m_letters.size() && m_letters[end].character != '\n';
        const size_t next = isWrapped ? end : end + 1;
        // Blanks at a wrap would spoil the alignment; `next` is already set, so they are not
        // carried over.
        while (isWrapped && end > first && m_letters[end - 1].character == ' ')
            --end;
        addLine(first, end);
        first = next;
    }
}

size_t TextLayout::findLineEnd(size_t first, float width, LongWords longWords) const
{
    size_t lastBreak = first;
    float pen = 0;
    size_t at = first;
    for (; at < m_letters.size() && m_letters[at].character != '\n'; ++at) {
        const Letter& letter = m_letters[at];
        if (at > first && canBreakBetween(m_letters[at - 1].character, letter.character))
            lastBreak = at;
        pen += letter.kerning + letter.advance;
        // A blank may stick out, as it is trimmed. With advances of 1 and a width of 4, "ab cd"
        // passes the width at "d" and breaks before "c".
        if (pen <= width || letter.character == ' ')
            continue;
        if (lastBreak > first)
            return lastBreak;
        // At least one letter is taken, however narrow the width, so that `wrap` always advances.
        if (longWords == LongWords::Break && at > first)
            return at;
    }
    return at;
}

void TextLayout::addLine(size_t first, size_t end)
{
    Line line{std::span(m_letters).subspan(first, end - first), 0};
    for (const Letter& letter : line.letters)
        line.width += letter.kerning + letter.advance;
    m_width = std::max(m_width, line.width);
    m_lines.push_back(line);
}

} // namespace engine
