/*
 * Draws tiny scenes with the real renderer and compares screenshots, mostly as one letter for each
 * point of the window. A case calls open() to set the window and its scene, adds nodes with put(),
 * and lets seen() draw a frame and read it. Rows run from the top of the picture down, while
 * positions count from the bottom-left corner. The later cases pace uploads and decode ahead; both
 * are settings of the shared texture cache, so each case switches them off again before others
 * run.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/ShapeNode.h"
#include "tests/support/engine/Pictures.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/engine/TempFolder.h"

#include <thread>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Clips its children to a box. The pop must follow the visit to the children, or the box would
// also clip whatever is drawn after this node.
class Scissor : public Node {
public:
    explicit Scissor(const Rect& box) : m_box(box) {}

    void visit(DrawList& list, const DrawState& inherited) override
    {
        list.pushScissor(m_box);
        Node::visit(list, inherited);
        list.popClip();
    }

private:
    Rect m_box;
};

/// A window of a few points, drawn by the real renderer.
class Pixels : public testing::Test {
protected:
    // Must come before put(), which adds to m_scene when no parent is given. With more than one
    // pixel to a point the frame grows and the design size stays.
    void open(Size window, float pixelsPerPoint = 1)
    {
        director().setFrameSize(window * pixelsPerPoint);
        director().setDesignSize(window);
        m_scene = runEmptyScene();
    }

    /// With its bottom-left corner there.
    template <class T>
    T* put(T* node, Vec2 corner = {}, Node* parent = nullptr)
    {
        node->setAnchorPoint({});
        node->setPosition(corner);
        (parent ? parent : m_scene)->addChild(node);
        return node;
    }

    static ShapeNode* box(const Rect& rect)
    {
        ShapeNode* shape = ShapeNode::create();
        shape->addRect(rect);
        return shape;
    }

    /// One letter for each point.
    static Rows seen()
    {
        const Size window = director().getWindowSize();
        return rowsOf(takeScreenshot().value(), static_cast<int>(window.width), static_cast<int>(window.height));
    }

    /// Draws frames, at least one, until no upload waits any more, and answers what each showed; then paces uploads
    /// and decodes ahead no longer.
    static std::vector<Rows> framesUntilUploaded()
    {
        std::vector<Rows> frames;
        // The limit of 500 frames ends the loop even if an upload never finishes, and the pause
        // gives the decoding threads time between frames.
        for (int frame = 0; frame < 500 && (frames.empty() || textures().getWaitingUploads() > 0); ++frame) {
            frames.push_back(seen());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        textures().setUploadsPaced(false);
        textures().setDecodingAhead(false);
        return frames;
    }

    Node* m_scene = nullptr;
};

MATCHER_P3(IsAbout, r, g, b, "")
{
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    // Two steps of tolerance for each channel, since blending on the card may round differently.
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 2;
}

} // namespace

TEST_F(Pixels, OpacityTintLightAndGrayMixAsTheyShould)
{
    open({6, 1});
    put(LayerColor::create({100, 100, 100}, kOpaque));
    put(Sprite::create(frameOf({"R"})), {0, 0})->setOpacity(128);
    put(Sprite::create(frameOf({"Y"})), {1, 0})->setColor({50, 200, 255});
    Sprite* glow = put(Sprite::create(frameOf({"B"})), {2, 0});
    glow->setBlend(kAdditive);
    glow->setOpacity(100);
    Sprite* gray = put(Sprite::create(frameOf({"G"})), {3, 0});
    gray->setGray(true);
    put(Sprite::create(frameOf({"G."})), {1, 0}, gray);

    // On a ground of 100: red at 128 / 255 gives 128 + 50 = 178; yellow times the tint keeps 50
    // and 200 and has no blue; the additive blue adds 100 to 100. Gray turns pure green into about
    // 0.59 * 255 = 150, but the gray sprite's child stays green, so gray is not passed down.
    EXPECT_THAT(takeScreenshot().value().pixels,
                testing::ElementsAre(IsAbout(178, 50, 50), IsAbout(50, 200, 0), IsAbout(100, 100, 200),
                                     IsAbout(150, 150, 150), IsAbout(0, 255, 0), IsAbout(100, 100, 100)));
}

TEST_F(Pixels, ARotatedAndTrimmedFrameIsShownUprightInItsPlace)
{
    open({8, 3});
    Texture* sheet = create<Texture>(imageOf({"YYY", "YBR", "YWG", "YWW"}));
    const FrameLayout layout{
        .rect = {{1, 1}, {3, 2}}, .rotated = true, .offset = {0.5f, 0.5f}, .untrimmedSize = {4, 3}};
    put(Sprite::create(create<SpriteFrame>(sheet, layout)));
    Sprite* flipped = put(Sprite::create(create<SpriteFrame>(sheet, layout)), {4, 0});
    flipped->setFlippedX(true);
    flipped->setFlippedY(true);

    // The rotated frame takes two columns and three rows of the sheet, BR, WG and WW, and turned
    // upright reads RGW over BWW. In the untrimmed 4 by 3 it is centred and then moved by the
    // offset, 0.5 + 0.5 = 1 from the left and from the bottom. Flipping mirrors the whole
    // untrimmed box, so the empty column and row change sides too.
    EXPECT_EQ(seen(), (Rows{".RGW....", //
                            ".BWWWWB.", //
                            "....WGR."}));
}

TEST_F(Pixels, ANineSliceStretchesOnlyItsMiddle)
{
    open({7, 5});
    auto* panel = put(NineSliceSprite::create(frameOf({"RGGGB", "YWWWY", "YWWWY", "YWWWY", "BGGGR"})));
    panel->setCapInsets({2, 2, 2, 2});
    panel->setContentSize({7, 5});
    // Insets of 2 leave one middle column of the five, which is stretched to three; the height
    // stays at five, so no row is repeated.
    EXPECT_EQ(seen(), (Rows{"RGGGGGB", "YWWWWWY", "YWWWWWY", "YWWWWWY", "BGGGGGR"}));
}

TEST_F(Pixels, ScissorsNestAndFollowTheWindowBetweenBlackBars)
{
    open({4, 2}, 3);
    Node* outer = put(create<Scissor>(Rect{{1, 0}, {2, 2}}));
    put(LayerColor::create(kRed, kOpaque), {}, outer);
    // The inner box reaches far beyond the outer one, but only their overlap counts: the single
    // point at (2, 1).
    put(LayerColor::create(kGreen, kOpaque), {}, put(create<Scissor>(Rect{{2, 1}, {9, 9}}), {}, outer));
    put(LayerColor::create(kBlue, kOpaque, {9, 1}), {3, 0});
    EXPECT_EQ(seen(), (Rows{".RG.", ".RRB"}));

    director().setFrameSize({12, 4});
    // Four by two points fit 12 by 4 pixels at a scale of 2 and take 8 by 4, with a bar of 2
    // pixels on either side. The scissors must move with the picture, and the blue layer, wider
    // than the window, must not run into the right bar.
    EXPECT_EQ(rowsOf(takeScreenshot().value(), 6, 2), (Rows{"..RG..", "..RRB."}));
}

TEST_F(Pixels, StencilsNestInvertAndLeaveNothingBehind)
{
    open({6, 2});
    ClippingNode* outer = put(ClippingNode::create(box({{0, 0}, {4, 1}})));
    put(LayerColor::create(kRed, kOpaque), {}, outer);
    ClippingNode* hole = put(ClippingNode::create(box({{1, 0}, {2, 2}})), {}, outer);
    hole->setInverted(true);
    put(LayerColor::create(kGreen, kOpaque), {}, hole);
    put(LayerColor::create(kWhite, kOpaque), {}, put(ClippingNode::create(box({{2, 0}, {1, 2}})), {}, outer));
    put(LayerColor::create(kBlue, kOpaque), {}, put(ClippingNode::create(box({{5, 0}, {1, 2}}))));
    put(LayerColor::create(kWhite, kOpaque), {}, put(ClippingNode::create()));

    // The outer stencil lets through the bottom row of columns 0 to 3. Green skips the hole at
    // columns 1 and 2, and white covers column 2, so red is left only at column 1. Blue lies
    // outside the outer stencil and fills both rows, which shows that its mask is gone, and a node
    // without a stencil shows nothing.
    EXPECT_EQ(seen(), (Rows{".....B", "GRWG.B"}));
}

TEST_F(Pixels, AStencilsClearPixelsCountUnlessThereIsAThreshold)
{
    open({4, 1});
    Sprite* stencil = Sprite::create(frameOf({"W.W"}));
    stencil->setAnchorPoint({});
    ClippingNode* window = put(ClippingNode::create(stencil));
    put(LayerColor::create(kRed, kOpaque), {}, window);

    // At 1 the stencil's whole quad counts, clear middle included. Below that a pixel needs more
    // alpha than the threshold, so at 0 the clear one is still left out.
    for (const auto& [threshold, row] : {std::pair{1.0f, "RRR."}, {0.5f, "R.R."}, {0.0f, "R.R."}}) {
        window->setAlphaThreshold(threshold);
        EXPECT_EQ(seen(), Rows{row}) << threshold;
    }
}

TEST_F(Pixels, ABarUncoversItsPictureFromTheMidpoint)
{
    open({4, 1});
    ProgressTimer* bar = put(ProgressTimer::createBar(Sprite::create(frameOf({"RGBY"}))));

    // From a midpoint of 0.5 the bar grows to both sides, so half of four points are the two in
    // the middle. Percentages outside the range are clamped, 250 to full and -5 to empty, and one
    // that is not a number counts as empty.
    for (const auto& [midpoint, percentage, row] : {std::tuple{0.0f, 50.0f, "RG.."},
                                                    {1, 25, "...Y"},
                                                    {0.5f, 50, ".GB."},
                                                    {0, 250, "RGBY"},
                                                    {0, -5, "...."},
                                                    {0, NAN, "...."}}) {
        bar->setMidpoint({midpoint, 0});
        bar->setPercentage(percentage);
        EXPECT_EQ(seen(), Rows{row}) << percentage << "% from " << midpoint;
    }
}

TEST_F(Pixels, ARadialTimerSweepsFromTheTop)
{
    open({4, 4});
    ProgressTimer* pie = put(ProgressTimer::create(Sprite::create(frameOf({"RRGG", "RRGG", "BBYY", "BBYY"}))));

    pie->setPercentage(100);
    EXPECT_EQ(seen(), (Rows{"RRGG", "RRGG", "BBYY", "BBYY"}));
    pie->setPercentage(65);
    // 65% is 234 degrees clockwise. In the lower left quarter, two of the points that show have
    // their centres at 225 degrees and are reached, while the upper left one lies at about 252 and
    // is not.
    EXPECT_EQ(seen(), (Rows{"..GG", "..GG", ".BYY", "BBYY"}));
    pie->setReverseDirection(true);
    pie->setPercentage(10);
    // 10% is 36 degrees, now counted to the left of the top. Only the point at about 18 degrees is
    // reached; the next ones lie at 45.
    EXPECT_EQ(seen(), (Rows{".R..", "....", "....", "...."}));
}

TEST_F(Pixels, EditedAndReplacedTexturesAreDrawnAnew)
{
    open({1, 1});
    Sprite* sprite = put(Sprite::create(frameOf({"R"})));
    EXPECT_EQ(seen(), Rows{"R"});

    // Changes the pixels of a texture that is already on the card, so the renderer has to notice
    // the edit and upload it again.
    sprite->getFrame()->getTexture()->editImage() = imageOf({"G"});
    EXPECT_EQ(seen(), Rows{"G"});

    // The next texture may well get the address of the last.
    for (const char* letter : {"B", "Y"}) {
        // Letting go of the frame and running one frame frees the old texture before the next is
        // made, so that its address may be used again. A renderer that knew textures by address
        // alone would show the old letter.
        sprite->setFrame(nullptr);
        runFrames(1);
        sprite->setFrame(frameOf({letter}));
        EXPECT_EQ(seen(), Rows{letter});
    }
}

TEST_F(Pixels, AShrunkenPictureIsAveragedAndADamagedOneIsInvisible)
{
    open({2, 1});
    const TempFolder folder;
    // Four pixels to a point shrink the ring to one point. Twelve of its sixteen pixels are white,
    // so the mean is 255 * 12 / 16 = 191.
    const std::string bytes = textureFileOf(imageOf({"WWWW", "W..W", "W..W", "WWWW"}, 4));
    put(Sprite::create(folder.write("ring.png", bytes)));
    put(Sprite::create(folder.write("cut.png", bytes.substr(0, bytes.size() - 5))), {1, 0});

    EXPECT_THAT(takeScreenshot().value().pixels, testing::ElementsAre(IsAbout(191, 191, 191), IsAbout(0, 0, 0)));
    // A second frame with the damaged picture must not count it again.
    takeScreenshot();
    EXPECT_EQ(diagnostics::badResourceCount(), 1);
}

TEST_F(Pixels, MoreQuadsThanIndicesCanNameAreAllDrawn)
{
    open({2, 1});
    ShapeNode* crowd = put(ShapeNode::create());
    crowd->addRect({{0, 0}, {1, 1}}, kRed);
    // Red, this full batch of green and the blue make two quads more than one batch can hold. Blue
    // is drawn last and over the green, so it shows only if drawing goes on correctly past the
    // limit, and red only if the first quad is not overwritten.
    for (uint32_t i = 0; i < DrawList::kQuadsPerBatch; ++i)
        crowd->addRect({{1, 0}, {1, 1}}, kGreen);
    crowd->addRect({{1, 0}, {1, 1}}, kBlue);

    EXPECT_EQ(seen(), Rows{"RB"});
    EXPECT_EQ(seen(), Rows{"RB"}) << "the next frame starts from the first quad again";
}

TEST_F(Pixels, APolygonIsFilledWhetherItHasAnOddOrAnEvenNumberOfCorners)
{
    open({4, 4});
    ShapeNode* shapes = put(ShapeNode::create());
    // Some corners lie in the middle of a straight edge, so the outline is a plain rectangle and
    // the rows are easy to read. In quads, six corners split evenly, while five leave a triangle
    // over.
    const std::array<Vec2, 5> five{{{0, 0}, {2, 0}, {4, 0}, {4, 2}, {0, 2}}};
    const std::array<Vec2, 6> six{{{0, 2}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {0, 4}}};
    shapes->addPolygon(five, kRed);
    shapes->addPolygon(six, kGreen);

    EXPECT_EQ(seen(), (Rows{"GGGG", "GGGG", "RRRR", "RRRR"}));
}

TEST_F(Pixels, ATranslucentShadeDarkensWhatLiesBelow)
{
    open({4, 1});
    put(LayerColor::create({200, 200, 200}, kOpaque));
    put(Sprite::create(frameOf({"RG"})), {0, 0});
    put(LayerColor::create({0, 0, 0}, 128));

    // The shade lets 127 / 255 of what lies below through: 255 becomes 127 and 200 becomes 100.
    EXPECT_THAT(takeScreenshot().value().pixels, testing::ElementsAre(IsAbout(127, 0, 0), IsAbout(0, 127, 0),
                                                                      IsAbout(100, 100, 100), IsAbout(100, 100, 100)));
}

TEST_F(Pixels, PacedUploadsBringLargePicturesInAFewAFrameAndDrawTheRestClear)
{
    open({3, 1});
    const TempFolder folder;
    const auto large = [&](const std::string& name, Pixel color) {
        Image image({.width = 1024, .height = 1024});
        std::ranges::fill(image.pixels, color);
        return folder.write(name, textureFileOf(image));
    };
    const std::string red = large("red.png", {255, 0, 0, kOpaque});
    const std::string green = large("green.png", {0, 255, 0, kOpaque});
    // Both settings come before the sprites, because loading a picture is what starts its
    // decoding.
    textures().setDecodingAhead(true);
    textures().setUploadsPaced(true);
    put(Sprite::create(red))->setScale(1.0f / 1024);
    put(Sprite::create(green), {1, 0})->setScale(1.0f / 1024);
    put(LayerColor::create(kBlue, kOpaque, {1, 1}), {2, 0});

    const std::vector<Rows> frames = framesUntilUploaded();

    EXPECT_EQ(frames.back(), Rows{"RGB"});
    // Until its upload a picture is clear, so the early frames show the blue layer alone. The
    // first other frame may have one of the two pictures but not both; which one depends on the
    // decoding threads.
    const auto firstShown = std::ranges::find_if(frames, [](const Rows& rows) { return rows != Rows{"..B"}; });
    ASSERT_NE(firstShown, frames.end());
    EXPECT_THAT(*firstShown, testing::AnyOf(Rows{"R.B"}, Rows{".GB"})) << "one large picture a frame";
}

TEST_F(Pixels, AFrameWhoseUpdatesTookLongLeavesItsUploadsToTheNext)
{
    open({1, 1});
    const TempFolder folder;
    Image image({.width = 4, .height = 4});
    std::ranges::fill(image.pixels, Pixel{255, 0, 0, kOpaque});
    const std::string red = folder.write("red.png", textureFileOf(image));
    textures().setDecodingAhead(true);
    textures().setUploadsPaced(true);
    put(Sprite::create(red))->setScale(0.25f);
    // Waits for the decoding, so that a missing picture in the first frame can only be due to the
    // upload being put off.
    for (int wait = 0; wait < 1000 && !textures().load(red)->isDecoded(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // As the frame that builds the next screen behind the curtain.
    const auto busyFrame = [&] {
        m_scene->runAction(action::call([] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }));
        director().step();
        return seen();
    };

    EXPECT_EQ(busyFrame(), Rows{"."});
    EXPECT_EQ(busyFrame(), Rows{"R"}) << "never two frames running";
    textures().setUploadsPaced(false);
    textures().setDecodingAhead(false);
}

namespace {

/// A picture of three bands, red over green over blue, each a square of `side` pixels; `alpha` below full opacity
/// gives it a half size.
Image bandsOf(int side, uint8_t alpha)
{
    Image image({.width = side, .height = side * 3});
    // Colours are premultiplied, so a full channel equals the alpha and never exceeds it.
    const std::array<Pixel, 3> colors{{{alpha, 0, 0, alpha}, {0, alpha, 0, alpha}, {0, 0, alpha, alpha}}};
    for (int y = 0; y < image.height; ++y)
        std::fill_n(&image.at(0, y), side, colors[y / side]);
    return image;
}

} // namespace

TEST_F(Pixels, APictureLargerThanAFrameOfUploadsIsDrawnOnlyOnceAllOfItIsThere)
{
    constexpr int kSide = 1024;
    const Rows shown{"R", "G", "B"};
    for (const uint8_t alpha : {kOpaque, uint8_t{254}}) {
        SCOPED_TRACE(alpha == kOpaque ? "opaque, one level" : "translucent, with its half size");
        open({1, 3});
        const TempFolder folder;
        const std::string file = folder.write("bands.png", textureFileOf(bandsOf(kSide, alpha)));
        textures().setDecodingAhead(true);
        textures().setUploadsPaced(true);
        // Yellow lies below the picture. A picture drawn with some of its bands missing would give
        // a row other than Y, or mix Y with bands already there.
        put(LayerColor::create({255, 255, 0}, kOpaque));
        put(Sprite::create(file))->setScale(1.0f / kSide);

        const std::vector<Rows> frames = framesUntilUploaded();

        EXPECT_EQ(frames.back(), shown);
        // If no frame shows the whole picture this is the end, and the check below covers all
        // frames.
        const auto firstShown = std::ranges::find(frames, shown);
        EXPECT_TRUE(std::all_of(frames.begin(), firstShown, [](const Rows& rows) {
            return rows == Rows{"Y", "Y", "Y"};
        })) << "before, only what lies below";
        // Three squares of 1024 make 3,145,728 pixels. Were they uploaded in one go, the picture
        // could appear in the first frame.
        EXPECT_GE(firstShown - frames.begin(), 2) << "three million pixels take frames";
        textures().removeUnused();
    }
}

TEST_F(Pixels, APictureHalfwayToTheCardWhenPacingEndsIsDrawnWholeInTheNextFrame)
{
    open({1, 3});
    const TempFolder folder;
    const std::string file = folder.write("bands.png", textureFileOf(bandsOf(1024, kOpaque)));
    textures().setDecodingAhead(true);
    textures().setUploadsPaced(true);
    Sprite* sprite = put(Sprite::create(file));
    sprite->setScale(1.0f / 1024);
    const Texture* texture = sprite->getFrame()->getTexture();
    // The picture must be decoded by now, or the first frame would be empty for want of pixels and
    // not because the upload is under way.
    for (int wait = 0; wait < 500 && !texture->isDecoded(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));

    EXPECT_EQ(seen(), (Rows{".", ".", "."})) << "a third of it is there";
    textures().setUploadsPaced(false);
    // Without pacing, the rest goes up at once. The bands sent before must not be lost, and the
    // picture must not wait for one more frame.
    EXPECT_EQ(seen(), (Rows{"R", "G", "B"}));
    textures().setDecodingAhead(false);
}

TEST_F(Pixels, WhilePacedAPictureLoadedButNotYetDrawnGoesToTheCardToo)
{
    open({1, 3});
    const TempFolder folder;
    const std::string file = folder.write("popup.png", textureFileOf(bandsOf(1024, kOpaque)));
    textures().setDecodingAhead(true);
    textures().setUploadsPaced(true);
    // Held by a Ref but not added to the scene, so no frame draws it while its upload is paced.
    const Ref<Sprite> popup = Sprite::create(file);

    std::vector<int> waiting;
    for (int frame = 0; frame < 500 && (waiting.empty() || waiting.back() > 0); ++frame) {
        seen();
        waiting.push_back(textures().getWaitingUploads());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    textures().setUploadsPaced(false);
    // Drops pixels still held in memory, so that the drawing below has to rely on what has already
    // gone to the card.
    textures().dropDecodedAhead();

    EXPECT_GE(waiting.size(), 3U) << "counted as waiting over the frames of its bands";
    EXPECT_EQ(waiting.back(), 0);
    put(popup.get())->setScale(1.0f / 1024);
    EXPECT_EQ(seen(), (Rows{"R", "G", "B"}));
    textures().setDecodingAhead(false);
}
