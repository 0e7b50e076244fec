/*
 * Writes small map files into a temporary package folder, reads them back through TileMap::create
 * and checks the layers, objects, drawn quads and error reports that come out. Free functions
 * build the layer text, the fixture wraps it in a map with one fixed tile set, and every load
 * overwrites the same a.tmx. The last test follows that one path through noting, reading ahead and
 * handing out, so its steps depend on their order.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/base/Encoding.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileNotes.h"
#include "engine/resources/Files.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/Pictures.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/engine/TempFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

std::string csvLayer(std::string_view cells)
{
    return fmt::format("<layer name='ground'><data encoding='csv'>{}</data></layer>", cells);
}

// The base64 text stands between line breaks and a space, so the reader has to cope with blanks
// around it.
std::string deflatedLayer(std::string_view bytes)
{
    return fmt::format(
        "<layer name='hidden' visible='0'><data encoding='base64' compression='zlib'>\n {}\n</data></layer>",
        encoding::toBase64(encoding::deflate(bytes, 1)));
}

class TileMaps : public testing::Test {
protected:
    TileMaps()
    {
        files().setPackageRoot(m_folder.path());
        m_folder.write("tiles.pvr.ccz", textureFileOf(imageOf({"RG"})));
    }

    /// Cells are 100 x 50, and there are two tiles.
    TileMap* load(int columns, int rows, std::string_view body) const
    {
        m_folder.write("a.tmx", fmt::format(R"(<map orientation="staggered" width="{}" height="{}" tilewidth="100"
            tileheight="50"><tileset firstgid="1" tilewidth="100" tileheight="50" tilecount="2" columns="2">
            <image source="tiles.pvr.ccz" width="200" height="50"/></tileset>{}</map>)",
                                            columns, rows, body));
        return TileMap::create("a.tmx");
    }

    TempFolder m_folder;
};

TEST_F(TileMaps, LayersGiveTheirTilesOnAStaggeredGrid)
{
    // 2147483649 is 2^31 + 1: the top bit marks a mirrored tile and leaves tile 1. The other layer
    // has four bytes a cell, lowest first, so the last cell reads 2 + 1 * 256 = 258. The explicit
    // 16 keeps the zero bytes, at which a plain C string would end.
    const TileMap* map =
        load(2, 2, csvLayer("0,2,\n2147483649,0") + deflatedLayer({"\0\0\0\0\0\0\0\0\0\0\0\0\2\1\0\0", 16}));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getContentSize(), (Size{200, 100}));
    EXPECT_FALSE(map->getLayer("cliff"));

    const TileLayer* ground = map->getLayer("ground");
    EXPECT_EQ(ground->getTileGid(1, 0), 2);
    EXPECT_EQ(ground->getTileGid(0, 1), 1) << "a mirrored tile";
    // The first cell holds 0, which is no tile; the others lie outside the grid. A bare index of
    // column + row * 2 would turn (2, 0) into cell 2 and (-1, 1) into cell 1, both filled, so
    // columns need a check of their own.
    for (const auto& [column, row] : {std::pair{0, 0}, {2, 0}, {-1, 1}, {0, 2}})
        EXPECT_FALSE(ground->hasTile(column, row));
    EXPECT_EQ(ground->getPositionAt(1, 0), (Vec2{100, 25}));
    // Row 1 is shifted right by half a tile, 100 + 50, and lies half a tile height, 25, below row
    // 0.
    EXPECT_EQ(ground->getPositionAt(1, 1), (Vec2{150, 0}));

    EXPECT_EQ(map->getLayer("hidden")->getTileGid(1, 1), 258);
    EXPECT_FALSE(map->getLayer("hidden")->isVisible());
}

TEST_F(TileMaps, ObjectsComeInFileOrderWithYFromTheBottom)
{
    const TileMap* map = load(2, 3, R"(<objectgroup name="buildings">
        <object type="11" x="7" y="10" width="20" height="30"><properties><property name="zOrder" value="4"/></properties></object>
        <object gid="1" y="10" height="50"><properties><property name="type" value="3"/></properties></object>
        </objectgroup>)");
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->getObjectGroup("rects"));
    const auto& objects = map->getObjectGroup("buildings")->objects;
    ASSERT_EQ(objects.size(), 2);
    // Both y values fit a height of 100: the plain object gives 100 - 10 - 30 = 60, while the one
    // with a gid gives 100 - 10 = 90, its own height not taken off.
    for (const auto& [key, value] : {std::pair{"type", 11}, {"x", 7}, {"y", 60}, {"width", 20}, {"zOrder", 4}})
        EXPECT_EQ(objects[0]->get(key).asInt(), value) << key;
    EXPECT_EQ(objects[1]->get("type").asString(), "3");
    EXPECT_EQ(objects[1]->get("y").asInt(), 90);
}

TEST_F(TileMaps, ExactlyTheTilesInSightAreDrawnInOneBatch)
{
    constexpr int kSide = 40;
    Scene* scene = runEmptyScene();
    TileMap* map = load(
        kSide, kSide, csvLayer(fmt::format("{}", fmt::join(std::vector(static_cast<size_t>(kSide) * kSide, 2), ","))));
    scene->addChild(map);
    const Rect window{{}, {400, 300}};
    for (const auto& [position, scale] :
         {std::pair{Vec2{33, 21}, 1.0f}, {{-777, -444}, 0.7f}, {{-7801, -1903}, 2.0f}, {{9000, 0}, 1.0f}}) {
        map->setPosition(position);
        map->setScale(scale);
        size_t inSight = 0;
        // Counts the hard way, cell by cell, what the map must find out by itself. At x = 9000
        // nothing is in sight, so the draw call count below is bounded by one and not equal to it.
        for (int i = 0; i < kSide * kSide; ++i) {
            const Rect cell{map->getLayer("ground")->getPositionAt(i % kSide, i / kSide), map->getTileSize()};
            inSight += map->getTransformToWorld().apply(cell).intersects(window);
        }
        DrawList list(window.size);
        director().draw(list);
        ASSERT_EQ(list.getQuads().size(), inSight) << position.x;
        EXPECT_LE(list.getDrawCallCount(), 1);
        // Tile 2 starts halfway across the two-tile picture: 100 / 200 = 0.5.
        for (const DrawList::Quad& quad : list.getQuads())
            EXPECT_LT(distance(quad[0].texturePoint, {0.5f, 1}), 1e-5f);
    }
}

TEST_F(TileMaps, AnUnsoundFileIsReportedAndGivesNull)
{
    // The number is used for both sides of the map. With side 2 a layer needs four cells, so three
    // csv cells are too few and a million bytes far more than the 16 expected; the product of two
    // sides of 2'000'000'000 does not fit 32 bits.
    const std::pair<int, std::string> cases[] = {
        {2, "<layer"},
        {0, ""},
        {2'000'000'000, csvLayer("1")},
        {2, csvLayer("1,1,1")},
        {2, "<layer/>"},
        {2, deflatedLayer(std::string(1'000'000, '\0'))},
        {2, "<tileset firstgid='3' source='other.tsx'/>"},
        {2, "<tileset firstgid='3' tilewidth='1' tileheight='1' tilecount='1' columns='1'><image "
            "source='no.png'/></tileset>"},
    };
    for (const auto& [side, body] : cases) {
        // A new capture for each case, so that the report of one cannot pass for that of the next.
        const LogCapture log;
        EXPECT_FALSE(load(side, side, body)) << body;
        EXPECT_THAT(log.text(), HasSubstr("a.tmx")) << body;
    }
}

TEST_F(TileMaps, AMapReadAheadIsHandedOutOnceAndHoldsItsTilesUntilThen)
{
    const auto purge = [] {
        runFrames(1);
        textures().removeUnused();
    };
    FileNotes notes;
    {
        const FileNotes::Noting noting(notes);
        ASSERT_TRUE(load(2, 2, csvLayer("1,2,2,1")));
    }
    purge();
    // Shows that the first map's texture has gone; if it were still cached, finding it after
    // readAhead would prove nothing.
    ASSERT_FALSE(textures().contains("tiles.pvr.ccz"));

    notes.readAhead(std::chrono::hours(1));
    purge();
    EXPECT_TRUE(textures().contains("tiles.pvr.ccz"));
    // load first rewrites a.tmx with three columns, so a map of two can only be the one read
    // ahead. The next create finds that one used up and reads the new file.
    EXPECT_EQ(load(3, 3, csvLayer("1,1,1,1,1,1,1,1,1"))->getColumns(), 2) << "the map as it was read ahead";
    EXPECT_EQ(TileMap::create("a.tmx")->getColumns(), 3);

    FileNotes again;
    {
        const FileNotes::Noting noting(again);
        TileMap::create("a.tmx");
    }
    again.readAhead(std::chrono::hours(1));
    TileMap::dropReadAhead();
    purge();
    EXPECT_FALSE(textures().contains("tiles.pvr.ccz"));
}

} // namespace
