/*
 * Lays out a text element as SVG. The text is broken into lines at the asked size, then shrunk as
 * a whole if its widest line exceeds the fit, so shrinking never moves a line break. Each line
 * becomes one path definition, which the outline, the depth copies and the fill all reuse at
 * different heights. Measuring is done for a font of size 1 and scaled afterwards.
 */
#include "tools/pack/art/Lettering.h"

#include "tools/pack/art/Typeface.h"
#include "tools/pack/base/Text.h"

namespace pack {
namespace {
constexpr double kDefaultSize = 24;
constexpr double kDefaultLeading = 1.15;

/// Breaks at "|" and, when there is a limit, between words.
std::vector<std::string> breakLines(const Element& text, const Typeface& face, double widthLimit, double spacing)
{
    std::vector<std::string> lines;
    // A text that is nothing but "|" is kept as that character instead of being taken as a break.
    for (const std::string& paragraph : text.text == "|" ? std::vector{text.text} : split(text.text, "|")) {
        std::string line;
        for (const std::string& word : split(paragraph)) {
            if (!face.canDraw(word))
                fail(text.where, "the font lacks a character of \"{}\"", word);
            const std::string longer = line.empty() ? word : fmt::format("{} {}", line, word);
            // A word that is wider than the limit still gets a line, because an empty line is
            // never pushed out before it. Otherwise the exchange stores the finished line and
            // starts the next one with this word.
            if (widthLimit > 0 && !line.empty() && face.width(longer, spacing) > widthLimit)
                lines.push_back(std::exchange(line, word));
            else
                line = longer;
        }
        lines.push_back(line);
    }
    return lines;
}

double anchorShare(const Element& text)
{
    const std::string anchor = text.get("anchor", "middle");
    if (anchor != "start" && anchor != "middle" && anchor != "end")
        fail(text.where, "anchor must be start, middle or end, not \"{}\"", anchor);
    return anchor == "start" ? 0 : anchor == "middle" ? 0.5 : 1;
}
} // namespace

std::string drawLettering(const Element& text, Definitions& definitions, Job& job)
{
    const Typeface face = Typeface::open(job, text.get("font", "title"), text.where);
    const double asked = text.number("size", kDefaultSize);
    // Spacing and wrap become shares of the size to match the typeface's measures: a wrap of 240
    // at size 24 is a limit of 10.
    const double spacing = text.number("spacing", 0) / asked;
    const std::vector<std::string> lines = breakLines(text, face, text.number("wrap", 0) / asked, spacing);

    double widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, face.width(line, spacing) * asked + 2 * text.number("outline", 0));
    // A line of 190 with an outline of 5 on both sides is 200 wide; a fit of 150 shrinks it by
    // 0.75, so size 24 becomes 18. Text that is narrow enough is not enlarged.
    const double shrink = text.has("fit") && widest > text.number("fit") ? text.number("fit") / widest : 1;
    const double size = asked * shrink;
    const double outline = text.number("outline", 0) * shrink;
    const double depth = text.number("depth", 0) * shrink;
    const double lineHeight = size * text.number("leading", kDefaultLeading);
    const double capHeight = face.capHeight() * size;

    // Each path has its baseline at y = 0 with y growing downwards, so capitals reach from
    // -capHeight to 0.
    const Definitions::Span capitals{-capHeight, 0};
    const std::string fill = definitions.paint(text.get("fill", "white"), text.where, capitals);
    const std::string ink = definitions.paint(text.get("ink", "#4a2410"), text.where, capitals);

    // All outlines go below all fills, so that no line eats into the one above it.
    std::string outlines;
    std::string fills;
    // Centres the block, from the top of the first capitals to the last baseline, on the origin.
    // Two lines with a cap height of 14 and a line height of 24 get baselines at -5 and 19, and
    // the top is at -19.
    double baseline = (capHeight - lineHeight * static_cast<double>(std::ssize(lines) - 1)) / 2;
    for (const std::string& line : lines) {
        const std::string path = definitions.add("path", fmt::format(R"(d="{}">)", face.outline(line, size, spacing)));
        const double left = -face.width(line, spacing) * size * anchorShare(text);
        // Reads the current baseline at each call. A depth of 2.5 leads to copies at drops of 2.5,
        // 1.5 and 0.5.
        const auto use = [&](double drop) {
            return fmt::format(R"(<use href="#{}" x="{:.2f}" y="{:.2f}"/>)", path, left, baseline + drop);
        };
        // One copy a pixel down, from the deepest up to the one just under the letters.
        for (int step = 0; depth - step > 0; ++step)
            outlines += use(depth - step);
        if (outline > 0)
            outlines += use(0);
        fills += use(0);
        baseline += lineHeight;
    }
    // A stroke is centred on the edge of its path, so half of it falls inside, under the fill;
    // twice the width leaves the asked outline visible.
    return fmt::format(R"(<g fill="{0}" stroke="{0}" stroke-width="{1}" stroke-linejoin="round">{2}</g>)"
                       R"(<g fill="{3}" stroke="none">{4}</g>)",
                       escapeXml(ink), 2 * outline, outlines, escapeXml(fill), fills);
}

} // namespace pack
