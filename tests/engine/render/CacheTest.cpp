/*
 * Writes sheets and pictures into a temporary folder and checks what the frame and texture caches
 * keep, free, reload and refuse. The fixture makes that folder the package root, so the cases use
 * bare file names, and m_log gathers what is reported along the way. Textures hang on the frames
 * that use them, and frames on the sprites that show them, which is why purge() clears the caches
 * in that order. Later cases follow pictures that are decoded ahead of their first drawing, and
 * the last one checks the arithmetic of half sizes.
 */
#include "engine/base/Diagnostics.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileNotes.h"
#include "engine/resources/Files.h"
#include "engine/scene/Sprite.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/Pictures.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/engine/TempFolder.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace engine;
using testing::HasSubstr;

namespace {

class Caches : public testing::Test {
protected:
    // The members are built before this body runs, so the folder already exists here.
    Caches() { files().setPackageRoot(m_folder.path()); }

    /// A sheet at twice design size whose frames are all `side` points square.
    void writeSheet(const std::string& sheet, const std::vector<std::string>& names, int side) const
    {
        std::string frames;
        for (const std::string& name : names) {
            // Doubled braces stand for single ones in fmt. For a side of 4 the string becomes
            // {{0,0},{8,8}}, because the rectangle is given in pixels and the sheet has two to a
            // point.
            frames += fmt::format("<key>{0}</key><dict><key>frame</key><string>{{{{0,0}},{{{1},{1}}}}}</string></dict>",
                                  name, 2 * side);
        }
        m_folder.write(sheet + ".plist",
                       fmt::format("<plist><dict><key>frames</key><dict>{}</dict><key>metadata</key>"
                                   "<dict><key>format</key><integer>2</integer></dict></dict></plist>",
                                   frames));
        // 32 pixels at two to a point make a texture of 16 by 16 points, the size that the cases
        // below expect.
        m_folder.write(sheet + ".png", textureFileOf(Image({32, 32, 2})));
    }

    // Frames go first: a cached frame holds its texture, which would still count as used if the
    // textures were cleared before.
    static void purge()
    {
        runFrames(1);
        spriteFrames().removeUnused();
        textures().removeUnused();
    }

    // Follows the found frame without a check, so the name must belong to a sheet that has been
    // added.
    static float sideOf(std::string_view name) { return spriteFrames().find(name)->getSize().width; }

    TempFolder m_folder;
    LogCapture m_log;
};

} // namespace

TEST_F(Caches, APurgeFreesOnlyWhatIsUnusedAndForgetsNoName)
{
    writeSheet("farm", {"cow.png"}, 4);
    ASSERT_TRUE(spriteFrames().addSheet("farm.plist"));
    Sprite* cow = addToScene<Sprite>("cow.png");
    const Weak<Texture> texture = cow->getFrame()->getTexture();

    purge();
    // The sprite still holds its frame and the frame its texture, so both caches must answer with
    // the same objects and not with new copies.
    EXPECT_EQ(textures().load("farm.png"), texture);
    EXPECT_EQ(spriteFrames().find("cow.png"), cow->getFrame());

    cow->removeFromParent();
    purge();
    // With the sprite gone nothing holds the texture, and the weak pointer is empty. The name is
    // still known, so asking for its size loads the sheet's picture again: 8 pixels, or 4 points.
    EXPECT_FALSE(texture);
    EXPECT_EQ(sideOf("cow.png"), 4);
}

TEST_F(Caches, RemovingASheetAndItsTextureLeavesItsSpritesWhole)
{
    writeSheet("farm", {"cow.png"}, 4);
    spriteFrames().addSheet("farm.plist");
    const Sprite* cow = addToScene<Sprite>("cow.png");

    spriteFrames().removeSheet("farm.plist");
    textures().remove("farm.png");
    purge();

    // Removal only makes the caches forget. The sprite holds the frame and the frame the texture,
    // so the picture stays usable after the purge.
    EXPECT_EQ(cow->getFrame()->getTexture()->getSize(), (Size{16, 16}));
    EXPECT_FALSE(spriteFrames().find("cow.png"));
    EXPECT_EQ(m_log.text(), "") << "probing is quiet";
}

TEST_F(Caches, TheSheetAddedLastOwnsASharedName)
{
    writeSheet("first", {"cell.png"}, 1);
    writeSheet("second", {"cell.png"}, 2);

    // Adding the first sheet a second time must make it the owner again, even though it was known
    // before. The purge in each round checks that a frame loaded anew comes from the same owner.
    for (const auto& [sheet, side] : {std::pair{"first.plist", 1}, {"second.plist", 2}, {"first.plist", 1}}) {
        spriteFrames().addSheet(sheet);
        EXPECT_EQ(sideOf("cell.png"), side);
        purge();
        EXPECT_EQ(sideOf("cell.png"), side);
    }
    spriteFrames().removeSheet("first.plist");
    // Removing the owner hands the name back to the other sheet that has it, instead of losing it.
    EXPECT_EQ(sideOf("cell.png"), 2);
}

TEST_F(Caches, EachFrameOfASheetOnSeveralPagesIsCutFromItsOwnPage)
{
    // The cow names no page and so belongs to the first; the pig names page 1, the second in the
    // list. Both start at (0, 0), so the rectangle alone could not tell a wrong page.
    m_folder.write("big.plist", R"(<plist><dict><key>frames</key><dict>
        <key>cow.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
        <key>pig.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>page</key><integer>1</integer></dict>
        </dict><key>metadata</key><dict><key>format</key><integer>2</integer>
        <key>textureFileName</key><string>big.pvr.ccz</string>
        <key>pages</key><array><string>big.pvr.ccz</string><string>big-2.pvr.ccz</string></array></dict></dict></plist>)");
    m_folder.write("big.pvr.ccz", textureFileOf(Image({32, 32, 2})));
    m_folder.write("big-2.pvr.ccz", textureFileOf(Image({16, 8, 2})));
    ASSERT_TRUE(spriteFrames().addSheet("big.plist"));

    EXPECT_EQ(spriteFrames().find("cow.png")->getTexture(), textures().load("big.pvr.ccz"));
    EXPECT_EQ(spriteFrames().find("pig.png")->getTexture(), textures().load("big-2.pvr.ccz"));
    EXPECT_EQ(sideOf("pig.png"), 2);
    purge();
    // The pig's page was freed by the purge and is loaded again on demand; its size shows that it
    // is still the second page.
    EXPECT_EQ(spriteFrames().find("pig.png")->getTexture()->getPixelSize(), (Size{16, 8}));

    // A page that is not there refuses the sheet, as a missing texture does.
    std::filesystem::remove(m_folder.path() / "big-2.pvr.ccz");
    // The sheet and its textures have to leave the caches, or a page still in memory could stand
    // in for the deleted file.
    spriteFrames().removeSheet("big.plist");
    purge();
    EXPECT_FALSE(spriteFrames().addSheet("big.plist"));
    EXPECT_THAT(m_log.text(), HasSubstr("big-2.pvr.ccz"));
}

TEST_F(Caches, AFailedLoadIsReportedAndNotRemembered)
{
    // A missing picture still gives a sprite, though one without size, while a missing sheet gives
    // false. Each adds one to the count of bad resources.
    EXPECT_EQ(Sprite::create("late.png")->getContentSize(), Size{});
    EXPECT_FALSE(spriteFrames().addSheet("late.plist"));
    EXPECT_EQ(diagnostics::badResourceCount(), 2);

    writeSheet("late", {"pig.png"}, 3);
    // The same names succeed once the files exist, which they would not if the failure had been
    // remembered.
    EXPECT_EQ(Sprite::create("late.png")->getContentSize(), (Size{16, 16}));
    EXPECT_TRUE(spriteFrames().addSheet("late.plist"));
}

TEST_F(Caches, ABadSheetIsNamedAndRefused)
{
    const std::vector<std::string> sheets{
        "",
        "<plist><dict><key>frames</key><dict>",
        "<plist><array/></plist>",
        "<plist><dict><key>frames</key><string>none</string></dict></plist>",
        "<plist><dict><key>frames</key><dict/></dict></plist>", // Its texture is absent.
        std::string("<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>page</key><integer>1</integer>") +
            "</dict></dict></dict></plist>", // On a page that it lacks.
    };
    for (size_t i = 0; i < sheets.size(); ++i) {
        // The number keeps an earlier report in the shared log from satisfying a later check. The
        // name stops at the dot so that a report may name either the sheet or its picture, such as
        // bad4.plist or bad4.png.
        const std::string name = fmt::format("bad{}.", i);
        m_folder.write(name + "plist", sheets[i]);
        EXPECT_FALSE(spriteFrames().addSheet(name + "plist")) << sheets[i];
        EXPECT_THAT(m_log.text(), HasSubstr(name));
    }
}

TEST_F(Caches, PicturesAreKnownByTheirBytesAndDamagedOnesGiveNothing)
{
    const Image picture = imageOf({"RGB", "WY."});
    // Each file bears the wrong extension on purpose: a PNG is called .jpg and a texture file
    // .png. Reading them works only if the format is taken from the content.
    ASSERT_TRUE(writePng(picture, m_folder.path() / "png.jpg"));
    m_folder.write("deflated.png", textureFileOf(picture));

    for (const char* name : {"png.jpg", "deflated.png"}) {
        EXPECT_EQ(readImage(name).value().pixels, picture.pixels) << name;

        // A PNG file ends in a marker that nobody needs.
        constexpr size_t kTrailer = 12;
        const std::string bytes = *files().read(name);
        for (size_t size = 0; size < bytes.size() - kTrailer; ++size)
            EXPECT_FALSE(decodeImage(bytes.substr(0, size))) << name << " cut to " << size;
    }
}

TEST_F(Caches, AHeaderThatPromisesTooMuchIsNotBelieved)
{
    // The file holds one pixel. The product of -1 and -1 is 1 and would match it, 65536 squared
    // wraps to 0 in 32 bits, and 2 by 1 promises just one pixel too many. Each side has to be
    // checked, not only the product.
    for (const auto& [width, height] : {std::pair{0, 1}, {-1, -1}, {65536, 65536}, {8192, 8192}, {2, 1}}) {
        Image liar = imageOf({"R"});
        liar.width = width;
        liar.height = height;
        const std::string name = fmt::format("{}x{}.pvr.ccz", width, height);
        m_folder.write(name, textureFileOf(liar));
        EXPECT_FALSE(readImage(name));
        EXPECT_THAT(m_log.text(), HasSubstr(name));
    }
}

TEST_F(Caches, PixelsDecodedAheadAreHandedOverAndNotKept)
{
    Image picture({256, 256});
    // One pixel that differs from the rest, so that a blank or shifted picture does not pass for
    // the right one.
    picture.at(200, 100) = {1, 2, 3, 4};
    const std::string path = m_folder.write("big.png", textureFileOf(picture));
    textures().setDecodingAhead(true);
    const Texture* texture = textures().load("big.png");

    EXPECT_EQ(texture->takeDecodedPixels().value().full.pixels, picture.pixels);

    std::filesystem::remove(path);
    // The first call gave the pixels away, so a second has to go back to the file. With the file
    // deleted it gives nothing and reports the name, which shows that no copy was kept.
    EXPECT_FALSE(texture->takeDecodedPixels());
    EXPECT_THAT(m_log.text(), HasSubstr("big.png"));
}

TEST_F(Caches, PicturesDecodedAheadWaitTheirTurnUnlessTheyAreNeeded)
{
    using namespace std::chrono_literals;
    // Each holds the whole share of pixels decoded ahead.
    for (const char* name : {"a.png", "b.png", "c.png"})
        m_folder.write(name, textureFileOf(Image({2048, 2048})));
    textures().setDecodingAhead(true);
    // Looks every 10 ms and once more at the end, so a picture that finishes in the last pause
    // still counts.
    const auto decodedWithin = [](const Texture* texture, auto time) {
        for (auto waited = 0ms; waited < time; waited += 10ms) {
            if (texture->isDecoded())
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return texture->isDecoded();
    };
    // One that a frame draws now goes at once, whatever else holds the share.
    const Texture* needed = textures().load("a.png");
    needed->startDecoding(true);
    ASSERT_TRUE(decodedWithin(needed, 10s));

    const Texture* ahead = textures().load("b.png");
    EXPECT_FALSE(decodedWithin(ahead, 300ms)) << "the needed one's pixels are not taken yet";
    // The first picture's pixels are not taken until the last line, so waiting for the share here
    // would never end.
    EXPECT_TRUE(ahead->takeDecodedPixels()) << "taking one that waits its turn waits for no share";

    const Texture* dropped = textures().load("c.png");
    dropped->dropDecoding(); // and does not wait for its turn to end
    EXPECT_FALSE(dropped->isDecoding());
    EXPECT_TRUE(needed->takeDecodedPixels());
}

TEST_F(Caches, AProcessEndsWhilePicturesWaitTheirTurn)
{
    // In this style gtest starts the test program afresh for the child, rather than going on in a
    // fork of a process that may already have decoding threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* name : {"a.png", "b.png"})
        m_folder.write(name, textureFileOf(Image({2048, 2048})));
    EXPECT_EXIT(
        {
            // A process that hangs instead is ended by the alarm, and the case fails.
            alarm(20);
            textures().setDecodingAhead(true);
            textures().load("a.png")->startDecoding(true);
            textures().load("b.png");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Caches, ATextureReadAheadAndThenNotAskedForStopsDecodingUnlessOneHoldsIt)
{
    for (const char* name : {"held.png", "unheld.png"})
        m_folder.write(name, textureFileOf(Image({256, 256})));
    textures().setDecodingAhead(true);
    FileNotes notes;
    {
        const FileNotes::Noting noting(notes);
        textures().load("held.png");
        textures().load("unheld.png");
    }
    // Both textures must leave the cache first, or reading ahead would find them there and decode
    // nothing.
    textures().removeUnused();
    ASSERT_FALSE(textures().contains("held.png"));

    notes.readAhead(std::chrono::hours(1));
    // Both are looked up with find(), which loads nothing itself. Only this one is held by a Ref;
    // the plain pointer below does not count as a use.
    const Ref<Texture> held = textures().find("held.png");
    const Texture* unheld = textures().find("unheld.png");
    ASSERT_TRUE(held && unheld);
    // Empty notes say that none of the files read ahead was asked for, so only the Ref can save a
    // texture from being let go.
    notes.letGoOfUnused(FileNotes());
    EXPECT_TRUE(held->isDecoding());
    EXPECT_FALSE(unheld->isDecoding());
}

TEST(HalfSizes, EachPixelIsTheMeanOfTheTwoByTwoItStandsFor)
{
    // Premultiplied: a mean of red and clear is a fainter, darker red, as the card would blend them.
    Image picture({.width = 4, .height = 2});
    picture.pixels = {{0, 0, 0, 0},     {255, 0, 0, 255}, {10, 20, 30, 40}, {10, 20, 30, 40},
                      {255, 0, 0, 255}, {255, 0, 0, 255}, {10, 20, 30, 40}, {12, 22, 32, 44}};
    const Image half = halveImage(picture);
    EXPECT_EQ(std::pair(half.width, half.height), std::pair(2, 1));
    // First block: red is (0 + 255 + 255 + 255) / 4 = 191.25, which gives 191. Second block: (10 +
    // 10 + 10 + 12) / 4 = 10.5, which gives 11, so halves are rounded up.
    EXPECT_THAT(half.pixels, testing::ElementsAre(Pixel{191, 0, 0, 191}, Pixel{11, 21, 31, 41}));

    // An odd last row or column is left out, and a side of one pixel stays one.
    Image odd({.width = 3, .height = 3});
    std::ranges::fill(odd.pixels, Pixel{90, 90, 90, 90});
    odd.at(0, 0) = {10, 10, 10, 10};
    // Only the upper left two by two counts: (10 + 90 + 90 + 90) / 4 = 70.
    EXPECT_THAT(halveImage(odd).pixels, testing::ElementsAre(Pixel{70, 70, 70, 70}));
    Image column({.width = 1, .height = 4});
    column.pixels = {{0, 0, 0, 0}, {200, 0, 0, 200}, {0, 100, 0, 100}, {0, 100, 0, 100}};
    const Image halfColumn = halveImage(column);
    EXPECT_EQ(std::pair(halfColumn.width, halfColumn.height), std::pair(1, 2));
    // With one column each result is the mean of two pixels, one above the other: (0 + 200) / 2 =
    // 100.
    EXPECT_THAT(halfColumn.pixels, testing::ElementsAre(Pixel{100, 0, 0, 100}, Pixel{0, 100, 0, 100}));
}
