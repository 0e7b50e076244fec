/*
 * Measures labels by what they draw: the fixture draws a label into a list and joins its quads
 * into one box, which the tests compare with the size the label claims. Wrapping, shrinking and
 * growing back are checked through the content size alone. The atlas test also reads the batches
 * that the last measurement left in the shared list, so it has to look at them before measuring
 * again.
 */
#include "engine/widgets/Label.h"

#include "engine/base/Diagnostics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "tests/support/engine/PackedResources.h"

using namespace engine;

namespace {

class Labels : public testing::Test {
protected:
    Labels() { usePackedResources(); }

    /// The box around what the label draws, in its own space.
    Rect drawnBox(Label* label)
    {
        // The offset leaves room to the left of and below the label, so that anything drawn out of
        // its box still falls on the canvas. Anchor and position of the label stay changed
        // afterwards.
        constexpr Vec2 kPlace{500, 500};
        label->setAnchorPoint({});
        label->setPosition(kPlace);
        m_list.reset({4000, 4000});
        label->visit(m_list, {});
        std::optional<Rect> box;
        for (const DrawList::Quad& quad : m_list.getQuads()) {
            // Corners 0 and 2 lie opposite each other, so these two span the quad.
            const Rect one = Rect::between(quad[0].position - kPlace, quad[2].position - kPlace);
            box = box ? box->united(one) : one;
        }
        return box.value_or(Rect{});
    }

    DrawList m_list{{}};
};

TEST_F(Labels, CapitalsSitInTheMiddleOfTheSizeInEveryFont)
{
    for (const char* font : {"title", "Arial", "title.fnt", "number_plain.fnt"}) {
        Label* label = Label::create("HOH", font, 40);
        const Size size = label->getContentSize();
        const Rect drawn = drawnBox(label);
        EXPECT_NEAR(drawn.center().x, size.width / 2, 1.5) << font;
        EXPECT_NEAR(drawn.center().y, size.height / 2, 1.5) << font;
        EXPECT_NEAR(drawn.size.width, size.width, 8) << font;
    }
    // A font that cannot be used raises this count, so zero shows that no font in the list was
    // replaced by a fallback.
    EXPECT_EQ(diagnostics::badResourceCount(), 0);
}

TEST_F(Labels, WrapAtBlanksAndBetweenChineseCharacters)
{
    // Each line is 24 high and an empty text still has one. The empty line between two breaks
    // counts, but a run of blanks at a wrap makes no line of its own. Nine characters about 20
    // wide go into 85 as 4 + 4 + 1. The last text is not valid UTF-8 and must still give a line.
    const std::pair<const char*, int> cases[] = {
        {"", 1},         {"one", 1}, {"one\n\ntwo", 3}, {"seven    eleven twelve", 3}, {"一二三四五六七八九", 3},
        {"\xff\xc3", 1},
    };
    for (const auto& [text, lines] : cases) {
        Label* label = Label::create(text, "body", 20);
        label->setDimensions({85, 0});
        EXPECT_FLOAT_EQ(label->getContentSize().height, 24.0f * static_cast<float>(lines)) << text;
    }
}

TEST_F(Labels, NeverDrawOutsideTheirBox)
{
    const std::string texts[] = {"A sentence that is far too long for so small a box", "1,000,000,000,000",
                                 std::string(300, 'W'), "1\n2\n3\n4\n5\n6"};
    for (const std::string& text : texts) {
        // Both ways of limiting a label get the same box and must meet the same bound.
        for (const auto limit : {&Label::setDimensions, &Label::setFitBox}) {
            Label* label = Label::create(text, "body", 30);
            (label->*limit)({120, 50});
            const Rect drawn = drawnBox(label);
            EXPECT_FALSE(drawn.isEmpty()) << text;
            // Joining leaves the larger box unchanged only if the drawn one lies within it; it
            // allows 2 units on every side, 120 + 4 by 50 + 4.
            EXPECT_EQ(drawn.united({{-2, -2}, {124, 54}}), (Rect{{-2, -2}, {124, 54}})) << text;
        }
    }
}

TEST_F(Labels, GrowBackWhenTheTextGetsShorter)
{
    Label* label = Label::create("12", "number.fnt");
    const Size natural = label->getContentSize();
    label->setFitBox({60, 0});
    label->setText("123456789");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 60);
    label->setText("12");
    // The scale has to be worked out afresh from the natural size; one built on the previous
    // shrinking would leave the short text small.
    EXPECT_EQ(label->getContentSize(), natural);
}

TEST_F(Labels, ShareOneTextureAndKeepItWhenTheAtlasMovesOn)
{
    Label* first = Label::create("Aa测", "title", 30);
    first->setOutline(kBlack, 3);
    drawnBox(first);
    // Three characters, each drawn once for the outline and once for the face, make six quads.
    ASSERT_EQ(m_list.getQuads().size(), 6);
    ASSERT_EQ(m_list.getBatches().front().textureCount, 1);
    // A weak reference, so that the test does not itself keep the page alive; the label has to.
    const Weak<const Texture> page = m_list.getBatches().front().textures.front();

    drawnBox(Label::create("other", "body", 18));
    EXPECT_EQ(m_list.getBatches().front().textures.front(), page.get());

    // Letters this large do not fit on one page, which forces the atlas to start another.
    drawnBox(Label::create("ABCDEFGHIJKLM\nNOPQRSTUVWXYZ\nabcdefghijklm\nnopqrstuvwxyz", "title", 170));
    EXPECT_GT(m_list.getBatches().front().textureCount, 1);
    drawnBox(first);
    EXPECT_EQ(m_list.getBatches().front().textures.front(), page.get());
}

TEST_F(Labels, FallBackFromABadBitmapFontAndReportIt)
{
    const TempFolder folder;
    const std::string head = "info size=20\ncommon lineHeight=20\n";
    const std::string bad[] = {
        "absent.fnt",
        folder.write("empty.fnt", ""),
        folder.write("sizeless.fnt", "info size=0\ncommon lineHeight=20\npage file=\"a.png\"\nchar id=65\n"),
        folder.write("pageless.fnt", head + "page file=\"absent.png\"\nchar id=65\n"),
    };
    for (const std::string& font : bad) {
        // Taken anew for each font, because the count runs on through the whole loop.
        const int reports = diagnostics::badResourceCount();
        EXPECT_FALSE(drawnBox(Label::create("A", font)).isEmpty()) << font;
        EXPECT_GT(diagnostics::badResourceCount(), reports) << font;
    }
}

} // namespace
