/*
 * Lays text out in units of the font size, shrinks it to its room and draws it as textured quads.
 * Setters that can change the size of the text call layOut at once, which sets the content size;
 * the quads wait until draw knows the pixel density. A density of 0 marks them as stale, so a
 * change to glyphs or their places must reset it. Colours and the shadow are read at each draw and
 * need no reset.
 */
#include "engine/widgets/Label.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TextLayout.h"

namespace engine {

namespace {
/// Wrapped text that does not fit shrinks by steps, since each may give it other lines.
constexpr float kShrinkStep = 0.95f;
/// Down to this share of its size, a text shrinks rather than have a word broken.
constexpr float kLeastWithWholeWords = 0.5f;
constexpr float kLeastWrapped = 0.2f;

/// Pixels per point, at the least: glyphs stay sharp between pixels and when they are scaled up a little.
constexpr float kLeastDensity = 1.5f;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// Zero or less means no limit: 0 and 80 give 80, 0 and 0 give infinity.
float tighter(float a, float b) { return std::min(a > 0 ? a : kNoLimit, b > 0 ? b : kNoLimit); }

/// How much of the spare room comes before the text.
template <class Alignment>
float shareBefore(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

struct Quad {
    Ref<Texture> texture;
    Rect box;
    Corners texturePoints;
};

void addQuad(std::vector<Quad>& quads, const Glyph& glyph, Vec2 pen, float em)
{
    if (!glyph.texture)
        return;
    const Size texture = glyph.texture->getPixelSize();
    // Picture rows run downwards and label points upwards, so the rectangle is turned over: of
    // rows 10 to 30, the bottom corners get 30 and the top ones 10.
    const Rect upright{{glyph.pixels.left(), glyph.pixels.top()}, {glyph.pixels.size.width, -glyph.pixels.size.height}};
    quads.push_back({glyph.texture,
                     {pen + glyph.box.origin * em, glyph.box.size * em},
                     cornersOf(upright, {{1 / texture.width, 0}, {0, 1 / texture.height}})});
}

void drawQuads(DrawList& list, const std::vector<Quad>& quads, const Transform& toWorld, Paint paint)
{
    for (const Quad& quad : quads) {
        paint.texture = quad.texture;
        list.addQuad(paint, cornersOf(quad.box, toWorld), quad.texturePoints);
    }
}
} // namespace

struct Label::Lettering {
    Font* font = nullptr;
    TextLayout layout;
    float shrink = 1;

    // Made when the label is drawn, for that density; 0 while they are out of date.
    float density = 0;
    std::vector<Quad> letters;
    std::vector<Quad> outlines;
};

Label::Label(std::string_view text, std::string_view font, float size)
    : m_text(text), m_fontName(font), m_fontSize(size), m_lettering(std::make_unique<Lettering>())
{
    setAnchorPoint({0.5f, 0.5f});
    m_lettering->font = &Font::find(font);
    layOut();
}

Label::~Label() = default;

void Label::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setFont(std::string_view font)
{
    if (font == m_fontName)
        return;
    // A size of 0 stands for the font's own. For other fonts the present size is made explicit,
    // which must happen while the old font is still there to be asked.
    m_fontSize = font.ends_with(".fnt") ? 0 : getFontSize();
    m_fontName = font;
    m_lettering->font = &Font::find(font);
    layOut();
}

void Label::setFontSize(float points)
{
    m_fontSize = points;
    layOut();
}

float Label::getFontSize() const { return m_fontSize > 0 ? m_fontSize : m_lettering->font->getOwnSize(); }

void Label::setOutline(Color color, float width)
{
    m_outlineColor = color;
    m_outlineWidth = width;
    m_lettering->density = 0;
}

void Label::setShadow(Color color, Vec2 offset, uint8_t opacity)
{
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowOpacity = opacity;
}

void Label::setDimensions(Size dimensions)
{
    m_dimensions = dimensions;
    layOut();
}

void Label::setAlignment(TextAlign align, VerticalAlign vertical)
{
    m_align = align;
    m_verticalAlign = vertical;
    // Alignment moves the lines within an unchanged size, so the layout stays and only the quads
    // are made again.
    m_lettering->density = 0;
}

void Label::setFitBox(Size box)
{
    m_fitBox = box;
    layOut();
}

void Label::layOut()
{
    TextLayout& layout = m_lettering->layout;
    layout.setText(m_text, *m_lettering->font);

    const float em = getFontSize();
    const Size room{tighter(m_dimensions.width, m_fitBox.width), tighter(m_dimensions.height, m_fitBox.height)};
    float shrink = 1;
    while (m_dimensions.width > 0) {
        using enum TextLayout::LongWords;
        // The layout measures in ems, so smaller letters widen the line: 200 points at size 20
        // hold 10 ems, and 20 ems at a shrink of 0.5. While words are kept whole, one that is too
        // long fails the width test below and forces another step.
        layout.wrap(room.width / (em * shrink), shrink > kLeastWithWholeWords ? Overflow : Break);
        const Size wrapped = layout.getSize() * (em * shrink);
        if ((wrapped.width <= room.width && wrapped.height <= room.height) || shrink < kLeastWrapped)
            break;
        shrink *= kShrinkStep;
    }
    const Size full = layout.getSize() * em;
    // Also serves text that is not wrapped, and wrapped text that the loop gave up on: 300 points
    // in a room of 200 give 0.667.
    shrink = std::min({shrink, full.width > 0 ? room.width / full.width : 1, room.height / full.height});

    m_lettering->shrink = shrink;
    m_lettering->density = 0;
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : full.width * shrink,
                    m_dimensions.height > 0 ? m_dimensions.height : full.height * shrink});
}

void Label::makeQuads(float density)
{
    Lettering& made = *m_lettering;
    made.density = density;
    made.letters.clear();
    made.outlines.clear();

    const float em = getFontSize() * made.shrink;
    // A share of the unshrunk size, so that the outline thins along with the letters: width 2 at
    // size 20 is 0.1 em.
    const float outline = m_outlineWidth / getFontSize();
    const float lineHeight = made.layout.getLineHeight() * em;
    const Size size = getContentSize();
    const float above = (size.height - made.layout.getSize().height * em) * shareBefore(m_verticalAlign);
    // Starts at the middle of the first line: with height 100 and two lines of 20 centred, above
    // is 30 and the pen goes to 60, then 40.
    Vec2 pen{0, size.height - above - lineHeight / 2};
    for (const TextLayout::Line& line : made.layout.getLines()) {
        pen.x = (size.width - line.width * em) * shareBefore(m_align);
        for (const auto& [character, kerning, advance] : line.letters) {
            pen.x += kerning * em;
            addQuad(made.letters, made.font->getGlyph(character, em * density), pen, em);
            if (outline > 0)
                addQuad(made.outlines, made.font->getOutline(character, em * density, outline), pen, em);
            pen.x += advance * em;
        }
        pen.y -= lineHeight;
    }
}

void Label::visit(DrawList& list, const DrawState& inherited)
{
    // The colour that draw receives already has the label's own in it, while outline and shadow
    // take only the tint from above.
    m_inheritedColor = inherited.color;
    Node::visit(list, inherited);
}

void Label::draw(DrawList& list, const DrawState& state)
{
    if (state.opacity == 0)
        return;
    // The density is at least 1.5, so a stale 0 always differs.
    if (const float density = std::max(director().getPixelsPerPoint(), kLeastDensity); density != m_lettering->density)
        makeQuads(density);

    const std::vector<Quad>& letters = m_lettering->letters;
    const std::vector<Quad>& outlines = m_lettering->outlines;
    const auto paint = [this](Color color, uint8_t opacity) { return Paint{nullptr, color, opacity, {}, isGray()}; };
    // Drawn first, to lie beneath the rest. It copies the outlines when there are any, and its
    // offset shrinks with the text.
    if (m_shadowOpacity > 0) {
        drawQuads(list, outlines.empty() ? letters : outlines,
                  state.toWorld * Transform{.origin = m_shadowOffset * m_lettering->shrink},
                  paint(modulate(m_shadowColor, m_inheritedColor), modulate(m_shadowOpacity, state.opacity)));
    }
    drawQuads(list, outlines, state.toWorld, paint(modulate(m_outlineColor, m_inheritedColor), state.opacity));
    drawQuads(list, letters, state.toWorld, paint(state.color, state.opacity));
}

} // namespace engine
