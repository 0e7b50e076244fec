/*
 * Packs short art sources and checks what comes out: pixels, frame tables, font tables, picture
 * headers, build counts and error texts. Most tests go through the Art fixture, which writes one
 * source file, runs the art jobs and reads the textures back into bitmaps. Sources measure in
 * points and the 2x set has two pixels a point, so most expected numbers are doubled. The last
 * test lays out bitmaps with Atlas directly, without any files.
 */
#include "tools/pack/art/ArtCompiler.h"

#include "tests/pack/PackFixture.h"
#include "tools/pack/art/Atlas.h"
#include "tools/pack/art/Pictures.h"

#include <cstring>

namespace pack {
namespace {
using testing::HasSubstr;

constexpr uint32_t kClear = 0;
// Colours are 0xAARRGGBB.
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

class Art : public PackFixture {
protected:
    std::string packArt(std::string_view body)
    {
        write("art/a.xml", fmt::format("<art>{}</art>", body));
        return errors({addArtJobs});
    }

    // Reads a packed texture back. Of the four header numbers, the second is the width and the
    // third the height; the deflated pixels follow, at four bytes each.
    Bitmap texture(const std::string& path) const
    {
        const std::string file = output(path).value();
        std::array<uint32_t, 4> header;
        std::memcpy(header.data(), file.data(), sizeof header);
        Bitmap bitmap(static_cast<int>(header[1]), static_cast<int>(header[2]));
        const std::string rgba = inflated(file.substr(sizeof header), bitmap.pixels.size() * 4).value();
        // The bytes come as red, green, blue, alpha and are shifted to 0xAARRGGBB: ff 00 00 ff
        // becomes 0xffff0000, which is kRed.
        for (size_t i = 0; i < rgba.size(); ++i)
            bitmap.pixels[i / 4] |= uint32_t{static_cast<uint8_t>(rgba[i])} << std::array{16, 8, 0, 24}[i % 4];
        return bitmap;
    }

    /// What is drawn on a canvas of 100 x 100 points, which is 200 x 200 pixels.
    Bitmap draw(std::string_view body)
    {
        EXPECT_EQ(packArt(fmt::format("<picture name='p.pvr.ccz' width='100' height='100'>{}</picture>", body)), "");
        return texture("2x/p.pvr.ccz");
    }

    // Returns the text from the end of the first `mark` to the end of that line. A mark that ends
    // in a line break therefore gives the whole next line, which is how a frame's entry is read
    // from below its key.
    std::string lineAfter(const std::string& path, const std::string& mark) const
    {
        const std::string text = output(path).value();
        const size_t start = text.find(mark) + mark.size();
        return text.substr(start, text.find('\n', start) - start);
    }
};

// Both files name s.plist, but only b.xml gives its texture and folder, and these hold for the
// picture in a.xml too.
TEST_F(Art, SeveralFilesFillOneSheetWithTrimmedAndNineSliceFrames)
{
    write("art/b.xml", R"(<art><sheet name="s.plist" texture="t.pvr.ccz" folder="localized/2x/en">
        <picture name="nine.png" width="10" height="8" insets="1 2 3 4"><rect width="2" height="2" fill="#00f"/></picture>
        </sheet></art>)");
    ASSERT_EQ(packArt(R"(<sheet name="s.plist"><picture name="dot.png" width="20" height="20">
        <rect x="2" y="3" width="4" height="2" fill="#f00"/></picture></sheet>)"),
              "");

    // The dot covers the pixels 4..12 x 6..10 of 40 x 40, and keeps one clear point on each side.
    const std::string dot = lineAfter("localized/2x/en/s.plist", "<key>dot.png</key>\n");
    // With a clear point, 2 pixels, on each side, the dot's 8 x 4 pixels become 12 x 8, covering
    // 2..14 x 4..12 of its canvas. Their centre is 8,8 and the canvas's is 20,20, so the offset is
    // -12,12, with y counted upwards. The frame's x of 26 is the other picture's end at 22 plus a
    // border of 2 pixels for each picture.
    EXPECT_THAT(dot, HasSubstr("{{26,2},{12,8}}</string><key>offset</key><string>{-12,12}<"));
    EXPECT_THAT(dot, HasSubstr("sourceSize</key><string>{40,40}<"));
    const std::string nine = lineAfter("localized/2x/en/s.plist", "<key>nine.png</key>\n");
    // This picture has insets and keeps its full 20 x 16 pixels, although only a corner of it is
    // drawn.
    EXPECT_THAT(nine, HasSubstr("{{2,2},{20,16}}"));
    EXPECT_THAT(nine, HasSubstr("capInsets</key><string>{{2,4},{6,8}}<"));

    const Bitmap pixels = texture("localized/2x/en/t.pvr.ccz");
    EXPECT_EQ(pixels.at(27, 3), kClear);
    // The dot's frame starts at 26,2, so its first two rows and columns are clear and red begins
    // at 28,4.
    EXPECT_EQ(pixels.at(28, 4), kRed);
    EXPECT_EQ(pixels.at(0, 0), kBlue) << "the edge is repeated outwards";
}

TEST_F(Art, TheTwoPixelSetHasATwinAtOnePixelAPoint)
{
    ASSERT_EQ(packArt(R"(<sheet name="s.plist"><picture name="dot.png" width="20" height="20">
        <rect x="2" y="3" width="4" height="2" fill="#f00"/></picture>
        <picture name="nine.png" width="10" height="8" insets="1 2 3 4"/></sheet>
        <sheet name="l.plist" folder="localized/2x/en"><picture name="l.png" width="3" height="3"/></sheet>
        <picture name="icon.png" width="4" height="4" folder="icons"/>
        <picture name="sky.jpg" width="6" height="4" density="1"/>
        <font name="f.fnt" size="20" characters="H"/>)"),
              "");

    // The same frames, with every measure halved; the dot keeps one clear point around it.
    const std::string dot = lineAfter("1x/s.plist", "<key>dot.png</key>\n");
    // The dot's 4 x 2 pixels and one clear pixel on each side make 6 x 4.
    EXPECT_THAT(dot, HasSubstr(",{6,4}}</string><key>offset</key><string>{-6,6}<"));
    EXPECT_THAT(dot, HasSubstr("sourceSize</key><string>{20,20}<"));
    const std::string nine = lineAfter("1x/s.plist", "<key>nine.png</key>\n");
    EXPECT_THAT(nine, HasSubstr(",{10,8}}"));
    EXPECT_THAT(nine, HasSubstr("capInsets</key><string>{{1,2},{3,4}}<"));
    EXPECT_THAT(lineAfter("2x/s.plist", "<key>nine.png</key>\n"), HasSubstr("capInsets</key><string>{{2,4},{6,8}}<"));

    // Drawn anew at that density rather than thinned out: the dot's edges are sharp on its pixels.
    using namespace std::string_literals;
    // The fourth number of the header is the pixels a point, here 1.
    EXPECT_EQ(output("1x/s.pvr.ccz")->substr(0, 16).substr(12), "\1\0\0\0"s);
    int x = 0, y = 0;
    // The place is read from the table, so the checks below don't depend on where the packer put
    // the dot.
    ASSERT_EQ(std::sscanf(dot.c_str(), "<dict><key>frame</key><string>{{%d,%d}", &x, &y), 2);
    const Bitmap sheet = texture("1x/s.pvr.ccz");
    EXPECT_EQ(sheet.at(x, y), kClear);
    // Red fills x + 1 to x + 4 and y + 1 to y + 2. These two pixels are its opposite corners, and
    // the clear ones checked around them lie diagonally outside.
    EXPECT_EQ(sheet.at(x + 1, y + 1), kRed);
    EXPECT_EQ(sheet.at(x + 4, y + 2), kRed);
    EXPECT_EQ(sheet.at(x + 5, y + 3), kClear);

    // The twin's folder has 1x where the source's folder says 2x, even in the middle of the path.
    EXPECT_TRUE(output("localized/1x/en/l.plist"));
    EXPECT_THAT(lineAfter("1x/f.fnt", "info "), HasSubstr(" size=20 "));
    EXPECT_THAT(lineAfter("2x/f.fnt", "info "), HasSubstr(" size=40 "));
    EXPECT_EQ(output("1x/sky.jpg"), output("2x/sky.jpg")) << "a picture already at one pixel a point is the same";
    EXPECT_FALSE(std::filesystem::exists(m_options.output / "1x/icon.png"));
    EXPECT_FALSE(std::filesystem::exists(m_options.output / "icons/1x")) << "only the two-pixel set has a twin";
}

// With its border of 2 pixels on each side a square takes 504 pixels, and two by two make 1008. In
// the 2x set it takes 1004, so four make 2008 x 2008, and the fifth goes to a second page there
// too.
TEST_F(Art, ALargeSheetLiesOnPagesOfAboutAMillionPixelsAtOnePixelAPoint)
{
    // Five squares of 500 points: four fill a page of 1008 x 1008 pixels at one pixel a point, the fifth needs another.
    const std::array colors{kRed, kBlue, 0xff00ff00u, 0xffffff00u, 0xff00ffffu};
    std::string pictures;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Without trimming, the frame is the whole 500 x 500 square, so its corners can be checked
        // for colour. The colour is padded to six digits, since blue without its alpha is just ff.
        pictures += fmt::format("<picture name='p{}.png' width='500' height='500' trim='no'>"
                                "<rect width='500' height='500' fill='#{:06x}'/></picture>",
                                i, colors[i] & 0xffffff);
    }
    ASSERT_EQ(packArt(fmt::format("<sheet name='s.plist'>{}</sheet>", pictures)), "");

    EXPECT_THAT(output("1x/s.plist").value(),
                HasSubstr("<key>pages</key><array><string>s.pvr.ccz</string><string>s-2.pvr.ccz</string></array>"));
    EXPECT_THAT(output("2x/s.plist").value(), HasSubstr("<string>s-2.pvr.ccz</string>")) << "four times the pixels";
    const std::array pages{texture("1x/s.pvr.ccz"), texture("1x/s-2.pvr.ccz")};
    for (const Bitmap& page : pages)
        EXPECT_LE(page.width * page.height, 1024 * 1024);
    for (size_t i = 0; i < colors.size(); ++i) {
        const std::string frame = lineAfter("1x/s.plist", fmt::format("<key>p{}.png</key>\n", i));
        int x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(
            std::sscanf(frame.c_str(), "<dict><key>frame</key><string>{{%d,%d},{%d,%d}}", &x, &y, &width, &height), 4);
        constexpr std::string_view kPage = "<key>page</key><integer>";
        const size_t mark = frame.find(kPage);
        // A frame on the first page may have no page entry, so a missing one counts as page 0.
        const size_t page = mark == std::string::npos ? 0 : std::stoul(frame.substr(mark + kPage.size()));
        EXPECT_EQ(page, i < 4 ? 0 : 1) << frame;
        EXPECT_EQ(width, 500);
        // Opposite corners of the frame show that both its place and its size match the texture.
        EXPECT_EQ(pages[page].at(x, y), colors[i]) << i;
        EXPECT_EQ(pages[page].at(x + width - 1, y + height - 1), colors[i]) << i;
    }
}

TEST_F(Art, PictureFilesTellTheirDensity)
{
    ASSERT_EQ(packArt(R"(<for each="kind" in="png jpg pvr.ccz"><picture name="p.{kind}" width="3" height="2">
        <rect width="3" height="2" fill="#ff000080"/></picture></for>)"),
              "");
    using namespace std::string_literals;
    // The pHYs chunk counts pixels per metre: 0x1625 is 5669, which is 144 to the inch, and 0x0b13
    // is 2835, which is 72.
    EXPECT_THAT(*output("2x/p.png"), HasSubstr("pHYs\0\0\x16\x25\0\0\x16\x25\1"s));
    EXPECT_THAT(*output("1x/p.png"), HasSubstr("pHYs\0\0\x0b\x13\0\0\x0b\x13\1"s));
    // In the JFIF header the unit 1 means dots per inch, and 0x90 is 144 in both directions.
    EXPECT_THAT(*output("2x/p.jpg"), HasSubstr("JFIF\0\1\1\1\0\x90\0\x90"s));
    // The 3 x 2 points give a width of 6 and a height of 4, at 2 pixels a point.
    EXPECT_EQ(output("2x/p.pvr.ccz")->substr(0, 16), "PLTX\6\0\0\0\4\0\0\0\2\0\0\0"s);
    // Alpha is 0x80, so the full red is scaled down to 0x80 as well.
    EXPECT_EQ(texture("2x/p.pvr.ccz").at(0, 0), 0x80800000) << "premultiplied";
}

TEST_F(Art, TextIsCentredShrunkToFitAndWrapped)
{
    // The fit of 60 points allows 120 pixels. The text must nearly fill that width and stay
    // centred on 50 points, which is pixel 100.
    const PixelRect fitted = draw("<text x='50' y='50' size='40' fit='60' outline='3'>HHHHHH</text>").visibleBounds();
    EXPECT_NEAR(fitted.width, 118, 3);
    EXPECT_NEAR(fitted.x + fitted.width / 2.0, 100, 1.5);
    EXPECT_NEAR(fitted.y + fitted.height / 2.0, 100, 1.5);

    const PixelRect oneLine = draw("<text y='50' anchor='start' size='10'>HH HH HH</text>").visibleBounds();
    const PixelRect wrapped =
        draw("<text y='50' anchor='start' size='10' leading='2' wrap='20'>HH HH HH</text>").visibleBounds();
    // Wrapping puts each HH on a line of its own. Two more lines, each 10 points times a leading
    // of 2, or 40 pixels, add 80.
    EXPECT_NEAR(wrapped.height, oneLine.height + 80, 1);
}

TEST_F(Art, IconsAndInsertedPicturesKeepTheirOwnGradients)
{
    // The first 100 x 100 pixels hold just this icon, as the others lie outside them. They must
    // come out identical with and without the others, which would fail if one icon took another's
    // gradient.
    const Bitmap alone = draw("<icon name='grinning-face' x='25' y='25' size='50'/>").cropped({0, 0, 100, 100});
    const Bitmap together =
        draw("<icon name='1st-place-medal' x='75' y='75' size='40'/><icon name='0' size='1' x='99'/>"
             "<icon name='grinning-face' x='25' y='25' size='50'/>");
    EXPECT_NE(alone.at(50, 50), kClear);
    EXPECT_TRUE(together.cropped({0, 0, 100, 100}).pixels == alone.pixels);

    // Both parts call their gradient g but give it different colours, so an insert that mixed up
    // the two would show the wrong one. The doubled braces leave single ones for the loop in the
    // art source to fill.
    const auto writeParts = [&](std::string_view colours) {
        write("art/parts.xml", fmt::format(R"xml(<art><for each="name colour" in="{}">
            <picture name="{{name}}.png" width="4" height="4">
            <linearGradient id="g"><stop stop-color="{{colour}}"/></linearGradient>
            <rect width="4" height="4" fill="url(#g)"/></picture></for></art>)xml",
                                           colours));
    };
    const std::string both = "<insert name='a.png' x='10' y='10' size='20'/><insert name='b.png' x='50' y='50'/>";
    writeParts("a #f00, b #00f");
    // The part is just 4 points wide, so pixel 39 is red only if the size of 20 enlarges it.
    EXPECT_EQ(draw(both).at(39, 39), kRed);
    EXPECT_EQ(draw(both).at(100, 100), kBlue);
    // Only parts.xml changes here; art/a.xml is written with the same text as before.
    writeParts("a #00f, b #00f");
    EXPECT_EQ(draw(both).at(39, 39), kBlue) << "redrawing a part redraws what shows it";
}

TEST_F(Art, EffectsReachBeyondTheShape)
{
    // Draws a square that covers the pixels 80..120 in both directions, with the effect as one
    // more attribute.
    const auto square = [&](std::string_view effect) {
        return draw(fmt::format("<rect x='40' y='40' width='20' height='20' fill='#f00' {}/>", effect));
    };
    // A halo of 4 points adds 8 pixels, so it reaches up to 72: row 75 is blue and row 68 is
    // clear.
    EXPECT_EQ(square("halo='4 #00f'").at(100, 75), kBlue);
    EXPECT_EQ(square("halo='4 #00f'").at(100, 68), kClear);
    EXPECT_EQ(square("tint='#00f'").at(100, 100), kBlue);
    const Bitmap shadowed = square("shadow='10 0.5 #00f'");
    EXPECT_EQ(shadowed.at(100, 115), kRed);
    // Alpha is the top byte, so this asks for a nearly opaque shadow below the square, whatever
    // its colour. The next check asks for none above it.
    EXPECT_GT(shadowed.at(100, 130), 0xf0000000);
    EXPECT_EQ(shadowed.at(100, 75), kClear);
}

TEST_F(Art, AFontPlacesItsGlyphsOnTheLine)
{
    ASSERT_EQ(packArt("<font name='f.fnt' size='20' characters='H’'/>"), "");
    // Two characters are asked for and the font holds three. The second of the two has the id
    // 8217, which is U+2019.
    EXPECT_EQ(lineAfter("2x/f.fnt", "chars count="), "3");
    EXPECT_THAT(*output("2x/f.fnt"), HasSubstr("char id=8217 "));
    EXPECT_TRUE(output("2x/f.fnt.png"));

    int width = 0, height = 0, left = 0, top = 0, advance = 0;
    // The glyph's place on the sheet is skipped, so five numbers are read. The H, id 72, must then
    // lie in the middle of the line's height and of its own advance.
    ASSERT_EQ(std::sscanf(lineAfter("2x/f.fnt", "char id=72 ").c_str(),
                          "x=%*d y=%*d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d", &width, &height, &left,
                          &top, &advance),
              5);
    EXPECT_NEAR(top + height / 2.0, std::stoi(lineAfter("2x/f.fnt", "lineHeight=")) / 2.0, 1);
    EXPECT_NEAR(left + width / 2.0, advance / 2.0, 1.5);
}

TEST_F(Art, AJobThatMeasuresAPictureRunsAgainOnlyWhenTheMeasuresChange)
{
    // A second compiler whose one job reads the picture's sheet and width, and so depends on the
    // art without drawing it. The place passed in is the one that the error names when the picture
    // is missing.
    const Packer::Compiler measure = [](Packer& packer) {
        packer.add("measure", [](Job& job) {
            const PictureInfo& info = requirePicture(job, "p.png", {"scene.xml", 7});
            job.write("measures", fmt::format("{} {}", info.sheet, info.width));
        });
    };
    const auto run = [&](std::string_view picture) {
        write("art/a.xml", fmt::format("<art><sheet name='s.plist'><picture height='2' {}/></sheet></art>", picture));
        return pack({addArtJobs, measure});
    };
    // The sheet is packed at both densities.
    EXPECT_EQ(run("name='p.png' width='3'").built, 3u);
    // The viewBox changes the drawing but neither sheet nor width, so both densities are packed
    // again and the measuring job is not.
    EXPECT_EQ(run("name='p.png' width='3' viewBox='0 0 1 1'").built, 2u);
    EXPECT_EQ(run("name='p.png' width='4'").built, 3u);
    EXPECT_EQ(output("measures"), "s.plist 4");
    EXPECT_EQ(run("name='q.png' width='4'").errors, std::vector<std::string>{"scene.xml:7: there is no picture p.png"});
}

TEST_F(Art, ADamagedCacheIsNotShipped)
{
    m_options.cache = m_root / "cache";
    const std::string red = "<rect width='9' height='9' fill='#f00'/>";
    draw(red);
    // Cuts the end off each cached file.
    for (const auto& entry : std::filesystem::directory_iterator(m_options.cache))
        std::filesystem::resize_file(entry, entry.file_size() - 8);
    // With the same sources and version the next run would have nothing to build; a new version
    // makes it draw again, with the damaged cache in place.
    m_options.toolVersion = "newer";
    EXPECT_EQ(draw(red).at(1, 1), kRed);
}

TEST_F(Art, AnInstalledFontIsCopiedByItsFamily)
{
    // This needs the font family installed on the machine that runs the test. A TrueType
    // collection opens with the tag ttcf.
    ASSERT_EQ(packArt("<copy font='WenQuanYi Micro Hei' to='fonts/Chinese.ttc'/>"), "");
    EXPECT_THAT(output("fonts/Chinese.ttc").value(), testing::StartsWith("ttcf"));
}

TEST_F(Art, FaultsNameTheirPlace)
{
    const auto picture = [](std::string_view body) {
        return fmt::format("<picture name='p.png' width='9' height='9'>\n{}</picture>", body);
    };
    // Each case pairs a source with a part of its error. The width of 2049 points would need 4098
    // pixels.
    const std::pair<std::string, std::string> cases[] = {
        {picture("<icon name='tractr-cow' size='1'/>"), "art/a.xml:2: there is no icon tractr-cow (similar: cow"},
        {picture("<buton/>"), "art/a.xml:2: <buton> is neither"},
        {picture("<rect fill='down(#fff oops)'/>"), "art/a.xml:2: \"oops\" is not a colour"},
        {picture("<text>獲</text>"), "art/a.xml:2: the font lacks"},
        {picture("<insert name='p.png'/>"), "inserted into itself"},
        {picture("") + picture(""), "art/a.xml:2: p.png is already drawn at art/a.xml:1"},
        {"<picture name='p.png' width='9' height='9' insets='5'/>", "no middle"},
        {"<picture name='p.png' width='2049' height='9'/>", "more than a texture holds"},
        {"<sheet name='s.plist' folder='a'/><sheet name='s.plist' folder='b'/>", "another part of s.plist"},
        // No other font stands in for one that is not installed.
        {"\n<copy font='Plowreel No Such Sans' to='f.ttf'/>", "art/a.xml:2: the font \"Plowreel No Such Sans\" is not"},
        {"<copy from='a.ttf' font='WenQuanYi Micro Hei' to='f.ttf'/>", "from a path or from an installed font"},
    };
    for (const auto& [source, error] : cases)
        EXPECT_THAT(packArt(source), HasSubstr(error));
}

TEST(AtlasLayout, PicturesNeverOverlapOrLeaveTheirPage)
{
    std::vector<Bitmap> pictures;
    for (uint32_t i = 1; i <= 200; ++i) {
        pictures.emplace_back(i * 37 % 150 + 1, i * 53 % 90 + 1);
        // Each picture is filled with its index plus 1, so a pixel tells which picture it belongs
        // to, and none uses 0.
        std::ranges::fill(pictures.back().pixels, i);
    }
    // One larger than a page, which has a page to itself.
    pictures.emplace_back(300, 200);
    std::ranges::fill(pictures.back().pixels, 201);

    for (const long pagePixels : {Atlas::kNoPageLimit, 256L * 256}) {
        const Atlas atlas(pictures, {}, pagePixels);
        std::vector<Bitmap> pages;
        for (int page = 0; page < atlas.pageCount(); ++page) {
            pages.push_back(atlas.texture(page));
            // The last page is left out here; its exact size is checked below.
            if (pagePixels != Atlas::kNoPageLimit && page + 1 < atlas.pageCount())
                EXPECT_LE(long{atlas.width(page)} * atlas.height(page), pagePixels) << page;
        }
        for (size_t i = 0; i < pictures.size(); ++i) {
            const PixelRect place = atlas.placeOf(i);
            const Bitmap withBorder =
                pages[atlas.pageOf(i)].cropped({place.x - 2, place.y - 2, place.width + 4, place.height + 4});
            // The crop takes 2 pixels more on each side, and all of them must carry this picture's
            // number. That holds only if its edge is repeated into the border and no neighbour
            // reaches in.
            EXPECT_EQ(std::ranges::count(withBorder.pixels, i + 1), std::ssize(withBorder.pixels)) << i;
            // Pictures fill the pages in their order.
            if (i > 0)
                EXPECT_GE(atlas.pageOf(i), atlas.pageOf(i - 1));
        }
        EXPECT_EQ(atlas.pageCount() > 1, pagePixels != Atlas::kNoPageLimit);
        if (pagePixels != Atlas::kNoPageLimit) {
            // 300 x 200 with 2 pixels on each side is 304 x 204.
            EXPECT_EQ(atlas.width(atlas.pageCount() - 1) * atlas.height(atlas.pageCount() - 1), 304 * 204)
                << "the large one alone";
        }
    }

    // With its border this picture would be 4099 pixels wide. It is refused with a page limit as
    // well as without one.
    EXPECT_THROW(Atlas({Bitmap(4095, 1)}, {}), SourceError);
    EXPECT_THROW(Atlas({Bitmap(10, 10), Bitmap(4095, 1)}, {}, 64L * 64), SourceError);
}
} // namespace
} // namespace pack
