#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Text, anchored at its middle, in a bitmap font or a scalable one. Its size is right as soon as anything is set.
/// `setColor` gives the letters' colour (white at first) and leaves the outline and the shadow theirs.
class Label : public Node {
public:
    /// `font` is as for `setFont`. A size of 0 is a bitmap font's own.
    static Label* create(std::string_view text, std::string_view font, float size = 0)
    {
        return engine::create<Label>(text, font, size);
    }

    Label(std::string_view text, std::string_view font, float size);
    ~Label() override;

    /// Setting the same text again costs nothing.
    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }

    /// A ".fnt" file, which starts at its own size, or the name of a scalable font: any bold one gives the game's
    /// display face and any other its text face. Characters that a font lacks come from the Chinese one.
    void setFont(std::string_view font);
    const std::string& getFont() const { return m_fontName; }
    void setFontSize(float points);
    float getFontSize() const;

    /// Around the letters, outside the label's size; a width of 0 is none. Bitmap fonts bring their own.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset, uint8_t opacity = kOpaque);

    /// Fixes the label's size; lines wrap at the width. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }

    /// Of the lines within the label's size: left and top at first.
    void setAlignment(TextAlign align, VerticalAlign vertical = VerticalAlign::Top);
    TextAlign getAlignment() const { return m_align; }
    VerticalAlign getVerticalAlignment() const { return m_verticalAlign; }

    /// Text that would be larger than this, or than the dimensions, is drawn smaller. A side of 0 sets no limit. The
    /// label's size shrinks with it, and its scale is left to the caller.
    void setFitBox(Size box);

    void visit(DrawList& list, const DrawState& inherited) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Lettering;

    void layOut();
    void makeQuads(float density);

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    Size m_dimensions;
    Size m_fitBox;
    TextAlign m_align = TextAlign::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    Color m_outlineColor;
    float m_outlineWidth = 0;
    Color m_shadowColor;
    Vec2 m_shadowOffset;
    uint8_t m_shadowOpacity = 0;
    Color m_inheritedColor;
    std::unique_ptr<Lettering> m_lettering;
};

} // namespace engine
