/*
 * Turns a font element into a bitmap font: one page picture and a text description of where each
 * glyph lies and how far it advances. compileFont draws every character in a single grid picture,
 * renders it once, cuts it into cells and packs the inked parts into an atlas. The position of a
 * character in the sorted list ties everything together: the same index finds its grid cell, its
 * ink, its place in the atlas and its line in the description. Advances and kerning come from the
 * typeface, not from the rendered pixels. Specimen builds the styled picture both for this grid
 * and for fontSample.
 */
#include "tools/pack/art/FontCompiler.h"

#include "tools/pack/art/Atlas.h"
#include "tools/pack/art/Destination.h"
#include "tools/pack/art/Drawing.h"
#include "tools/pack/art/Typeface.h"
#include "tools/pack/jobs/Packer.h"

#include <glib.h>

namespace pack {
namespace {
// Joins printable ASCII when a font does not list its own characters.
constexpr std::string_view kBeyondAscii = "‘’“”…×–";
constexpr double kLineHeight = 1.15;
/// Glyphs are drawn one over the other, so they stand this share of an outline further apart.
constexpr double kSpacingPerOutline = 0.7;
constexpr int kGridColumns = 12;

struct Character {
    gunichar code;
    std::string text;
};

// A font's own characters replace the default set, and a space is added either way. The map drops
// duplicates and sorts by code point, so "baab" gives space, a, b.
std::vector<Character> charactersOf(const Element& font)
{
    std::string all(kBeyondAscii);
    for (char c = ' '; c <= '~'; ++c)
        all += c;
    all = font.get("characters", all) + ' ';

    std::map<gunichar, std::string> distinct;
    // g_utf8_next_char steps by the length that the lead byte gives, so the text must be valid
    // UTF-8. The stored string holds all bytes of its character: "×" takes two, "…" three.
    for (const char* c = all.c_str(); *c; c = g_utf8_next_char(c))
        distinct[g_utf8_get_char(c)] = std::string(c, g_utf8_next_char(c) - c);
    std::vector<Character> characters;
    characters.reserve(distinct.size());
    for (const auto& [code, text] : distinct)
        characters.push_back({code, text});
    return characters;
}

/// A picture of texts in the font's style, each starting at its point.
class Specimen {
public:
    // Keeps a reference to the font, which must therefore outlive the specimen.
    Specimen(const Element& font, double width, double height) : m_font(font)
    {
        m_picture.set("width", fmt::to_string(width));
        m_picture.set("height", fmt::to_string(height));
        // Shadow and glow belong to the group around all texts, not to the single texts. add()
        // relies on this group being the first child.
        m_picture.children.push_back(styled("g", {"shadow", "glow"}));
    }

    void add(const std::string& characters, double x, double y)
    {
        Element text = styled("text", {"font", "size", "fill", "outline", "ink", "depth"});
        text.text = characters;
        text.set("anchor", "start");
        text.set("x", fmt::to_string(x));
        text.set("y", fmt::to_string(y));
        m_picture.children.front().children.push_back(std::move(text));
    }

    const Element& picture() const { return m_picture; }

private:
    // Copies just those attributes that the font really has, so a missing one is left to the
    // default of whoever draws the element.
    Element styled(const std::string& name, std::initializer_list<std::string_view> style) const
    {
        Element element{.name = name, .where = m_font.where};
        for (const std::string_view attribute : style) {
            if (const std::string* value = m_font.find(attribute))
                element.set(attribute, *value);
        }
        return element;
    }

    // The initialiser of m_picture reads m_font, and members are initialised in the order of their
    // declaration, so the reference has to stay first.
    const Element& m_font;
    Element m_picture{.name = "picture", .where = m_font.where};
};

/// Digits go without, so that a number that counts up does not shiver.
std::vector<std::string> kerningLines(const std::vector<Character>& characters, const Typeface& face, double pixelSize)
{
    std::vector<double> widths;
    widths.reserve(characters.size());
    for (const Character& character : characters)
        widths.push_back(face.width(character.text));
    std::vector<std::string> lines;
    for (size_t i = 0; i < characters.size(); ++i) {
        // Both orders of a pair are measured, as "AV" and "VA" may kern differently.
        for (size_t j = 0; j < characters.size(); ++j) {
            const auto& [first, second] = std::tie(characters[i], characters[j]);
            if (g_unichar_isdigit(first.code) || g_unichar_isdigit(second.code))
                continue;
            // Widths are for a font of size 1. If a pair measures 1.15 and its characters 0.6
            // each, at 48 pixels the amount is -0.05 * 48 = -2.4, rounded to -2. Pairs that round
            // to 0 are left out.
            const long amount = std::lround((face.width(first.text + second.text) - widths[i] - widths[j]) * pixelSize);
            if (amount != 0)
                lines.push_back(fmt::format("kerning first={} second={} amount={}\n", first.code, second.code, amount));
        }
    }
    return lines;
}
} // namespace

void compileFont(const Element& font, const Destination& destination, Job& job)
{
    font.allowOnly({"name", "font", "size", "fill", "outline", "ink", "depth", "shadow", "glow", "spacing",
                    "characters", "folder", "density"});
    const int density = destination.density;
    const Typeface face = Typeface::open(job, font.get("font", "title"), font.where);
    const std::vector<Character> characters = charactersOf(font);
    const double size = font.number("size");
    const double outline = font.number("outline", 0);

    // All glyphs are drawn at once, each in a square with room for its outline and shadow, and then cut apart.
    const int margin = static_cast<int>(std::ceil(size / 4 + outline + font.number("depth", 0))) + 4;
    // With size 24, outline 2 and depth 1 the margin is ceil(6 + 2 + 1) + 4 = 13, and the side 24
    // + 26 = 50 points.
    const int side = static_cast<int>(size) + 2 * margin;
    const int count = static_cast<int>(characters.size());
    // The division rounds down, hence the extra row: 100 characters need 100 / 12 + 1 = 9 rows.
    Specimen grid(font, side * kGridColumns, side * (count / kGridColumns + 1));
    // With a side of 50 and a margin of 13, character 13 goes to column 1 of row 1, at x = 63 and
    // y = 75. The y is the middle of the cell, which the yoffset below counts on.
    for (int i = 0; i < count; ++i)
        grid.add(characters[i].text, i % kGridColumns * side + margin, (i / kGridColumns + 0.5) * side);
    const Svg svg = drawPicture(grid.picture(), density, job);
    const Bitmap drawn = svg.render(job.packer().cache());

    const int cell = side * density;
    std::vector<PixelRect> inks;
    std::vector<Bitmap> glyphs;
    for (int i = 0; i < count; ++i) {
        const Bitmap square = drawn.cropped({i % kGridColumns * cell, i / kGridColumns * cell, cell, cell});
        PixelRect ink = square.visibleBounds();
        // Ink that touches the edge of its cell stays as it is, since a rim would reach out of the
        // square that it is cropped from.
        if (ink.x > 0 && ink.y > 0 && ink.x + ink.width < cell && ink.y + ink.height < cell)
            ink = {ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2}; // A clear rim keeps the edges soft.
        inks.push_back(ink);
        glyphs.push_back(square.cropped(ink));
    }
    const Atlas atlas(std::move(glyphs), font.where);

    // Capitals and digits sit in the middle of the line, so that a centred label looks centred.
    const double spacing = font.number("spacing", outline * kSpacingPerOutline);
    // Size 24 with outline 2 at density 2 gives (27.6 + 2) * 2 = 59.2, so 59 pixels. A cap height
    // of 0.7 then puts the base at (59 + 33.6) / 2, rounded to 46.
    const long lineHeight = std::lround((size * kLineHeight + outline) * density);
    const std::string& name = font.get("name");
    const std::string page = name + ".png";
    std::string text = fmt::format("info face=\"{}\" size={} unicode=1 padding=0,0,0,0 spacing=0,0\n"
                                   "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
                                   "page id=0 file=\"{}\"\nchars count={}\n",
                                   name, std::lround(size * density), lineHeight,
                                   std::lround((double(lineHeight) + face.capHeight() * size * density) / 2),
                                   atlas.width(), atlas.height(), page, count);
    for (int i = 0; i < count; ++i) {
        const PixelRect place = atlas.placeOf(i);
        // The offsets take the margin of the cell back out. With margin 13, spacing 1.4 and
        // density 2, xoffset is the ink's x - 25; with a line of 59 and a cell of 100 pixels,
        // yoffset is the ink's y - 20. Half of the spacing goes before the glyph, while xadvance
        // holds all of it.
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                        characters[i].code, place.x, place.y, place.width, place.height,
                        inks[i].x + std::lround((spacing / 2 - margin) * density), inks[i].y + (lineHeight - cell) / 2,
                        std::lround((face.width(characters[i].text) * size + spacing) * density));
    }
    const std::vector<std::string> kernings = kerningLines(characters, face, size * density);
    text += fmt::format("kernings count={}\n{}", kernings.size(), fmt::join(kernings, ""));

    // The description and the SVG together stand for the page, so a change in either changes this
    // text. The callback refers to the local atlas and must run before this function returns.
    destination.writePicture(job, page, text + svg.xml, [&] { return atlas.texture(); });
    job.write(destination.pathOf(name), text);
}

// Estimates the width at 0.55 of the size per byte, plus half a size of room on either side.
// Eighteen ASCII characters at size 20 get 20 * (9.9 + 1) = 218 by 32 points, with the text
// starting at x = 10 on the middle line.
Element fontSample(const Element& font, const std::string& text)
{
    const double size = font.number("size");
    Specimen specimen(font, size * (0.55 * static_cast<double>(text.size()) + 1), size * 1.6);
    specimen.add(text, size / 2, size * 0.8);
    return specimen.picture();
}

} // namespace pack
