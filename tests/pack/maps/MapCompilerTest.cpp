/*
 * Packs a small staggered map from a source written on the spot and checks its tiles, objects or
 * errors. packMap wraps a body in a fixed map with two tiles and returns the errors of the run;
 * map() parses the packed file and cells() flattens its last layer to one line. Both read what the
 * run wrote, so packMap has to succeed first.
 */
#include "tools/pack/maps/MapCompiler.h"

#include "tests/pack/PackFixture.h"
#include "tools/pack/base/Text.h"

namespace pack {
namespace {
using testing::HasSubstr;

class MapSources : public PackFixture {
protected:
    /// A map of 140 x 40 points with the tiles "r" and "b". The body starts on line 2.
    std::string packMap(std::string_view body)
    {
        // A shifted row sticks out by half a cell, 3 * 40 + 20 = 140, and rows overlap by half, (3
        // + 1) * 10 = 40.
        write("maps/a.xml", fmt::format("<maps><map name='m.tmx' columns='3' rows='3' cell-width='40' cell-height='20'>"
                                        "<tile symbol='r'><circle r='5' fill='#f00'/></tile>"
                                        "<tile symbol='b'><circle r='5' fill='#00f'/></tile>\n{}</map></maps>",
                                        body));
        return errors({addMapJobs});
    }

    Element map() const { return Element::parse(output("maps/m.tmx").value(), "m.tmx"); }

    /// The last layer's rows, apart by spaces.
    std::string cells() const
    {
        return fmt::format("{}", fmt::join(split(map().children.back().children[0].text), " "));
    }
};

TEST_F(MapSources, SymbolsAreLaidFirstAndCoversOverThem)
{
    ASSERT_EQ(packMap(R"(<layer name="ground">
                           r - r
                          - r -
                           r r -
                          <cover symbol="b"><rect x="90" y="14" width="50" height="26"/></cover>
                        </layer>)"),
              "");
    // The cover's rectangle holds the middles of the third cells in the lower two rows, (100, 20)
    // and (120, 30), but not (120, 10) in the top one, which stays 1.
    EXPECT_EQ(cells(), "1,0,1, 0,1,2, 1,1,2");
    EXPECT_EQ(map().get("staggerindex"), "even") << "the bottom row is a shifted one";
    EXPECT_TRUE(output("maps/m_tiles.png") && output("maps/m_tiles.pvr.ccz"));
}

TEST_F(MapSources, APaintingSharesEqualTilesAndDropsEmptyOnes)
{
    ASSERT_EQ(
        packMap(R"(<painting name="lake"><rect width="140" height="20"/><circle cx="80" cy="30" r="5"/></painting>)"),
        "");
    // The declared tiles take 1 and 2, so the painting's begin at 3; the circle lies in the middle
    // of the bottom row's second cell.
    EXPECT_EQ(cells(), "3,3,3, 0,0,0, 0,4,0");
}

TEST_F(MapSources, ObjectsAreMeasuredFromTheBottomAndCarryTheirProperties)
{
    ASSERT_EQ(packMap("<objects name='rects'><object type='4' x='1' y='5' height='10' buildingType='9'/></objects>"),
              "");
    const Element object = map().children.back().children.at(0);
    EXPECT_EQ(object.get("type"), "4");
    // Height of the map less y and the object's own height: 40 - 5 - 10 = 25.
    EXPECT_EQ(object.number("y"), 25);
    EXPECT_THAT(object.toXml(), HasSubstr(R"(name="buildingType" value="9")"));
}

TEST_F(MapSources, AFaultStopsWithItsLine)
{
    // A wrong row is reported at its own line, a wrong number of rows at the line of the layer.
    const std::pair<const char*, const char*> cases[] = {
        {"<layer name='a'>\nrrr\nrxr\nrrr</layer>", "4: no <tile> has the symbol x"},
        {"<layer name='a'>\nrrr\nrrr\nrr</layer>", "5: the row has 2 cells, not 3"},
        {"<layer name='a'>rrr</layer>", "2: the layer has 1 rows, not 3"},
        {"<objects name='a'>\n<object x='1'/></objects>", "3: "},
        {"<lair/>", "2: <lair> is neither"},
    };
    for (const auto& [body, message] : cases)
        EXPECT_THAT(packMap(body), HasSubstr(fmt::format("maps/a.xml:{}", message)));
}
} // namespace
} // namespace pack
