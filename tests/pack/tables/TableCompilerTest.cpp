/*
 * Packs the game's own tables and checks the results, then breaks them one at a time and checks
 * that packing stops at the right line. The base content supplies the tables, a file written to
 * the fixture's content takes the place of its namesake, and removing it brings the original back.
 * errors() runs the jobs, and packed() reads what that run wrote, so it belongs after a run
 * without errors.
 */
#include "tools/pack/tables/TableCompiler.h"

#include "tests/pack/PackFixture.h"
#include "tools/pack/tables/DesignTable.h"

namespace pack {
namespace {
using testing::HasSubstr;
using testing::StartsWith;

/// Packs the game's own tables, with whatever a test writes in place of one of them.
class TableCompiler : public PackFixture {
protected:
    TableCompiler()
    {
        m_options.base = PLOWREEL_CONTENT;
        write("data/localized/none.csv", "FID,en");
    }

    static DesignTable parse(const std::string& csv) { return DesignTable::from(Table::parse(csv, {"table", 1})); }
    // Reads a table from the base content, untouched by what a test has written. The path must
    // exist, as the result of readFile is used without asking.
    static DesignTable source(const std::string& path) { return parse(*readFile(m_base / path)); }
    DesignTable packed(const std::string& name) const { return parse(output("data/" + name + ".csv").value()); }

    static inline const std::filesystem::path m_base = PLOWREEL_CONTENT;
};

TEST_F(TableCompiler, WritesEachTableWithItsTwinAndWorksOutTheSlotMachines)
{
    ASSERT_EQ(errors({addTableJobs}), "");
    const std::string csv = output("data/product_v2.csv").value();
    EXPECT_THAT(csv, StartsWith("FID,"));
    // The .cnf twin is the same text compressed; the size of the CSV tells how much to unpack.
    EXPECT_EQ(inflated(output("data/product_v2.cnf").value(), csv.size()), csv);
    // The starting save goes through byte for byte.
    EXPECT_EQ(output("data/save.data"), readFile(m_base / "data/save.data"));

    // The tutorial's scripted spins rely on these lines and pays.
    const DesignTable payouts = packed("machine_pay_v2");
    EXPECT_THAT(payouts.find("FID", 1)->text("LineData"), StartsWith("1,1,1,1,1#2,2,2,2,2#0,0,0,0,0#2,1,0,1,2#"));
    // Lists are parted by "#" and their numbers by commas, which is how numberLists counts 15 of
    // them for machine 1 and 18 for machine 17.
    EXPECT_THAT(payouts.find("FID", 1)->text("BaseReward"), StartsWith("0,0,0,0,0,0#3,0,0,5,30,60#"));
    EXPECT_THAT(payouts.find("FID", 1)->text("FreeReward"), StartsWith("0,0,0,0,0,0#3,0,0,10,60,120#"));
    EXPECT_EQ(payouts.find("FID", 1)->numberLists("BaseReward").size(), 15u);
    EXPECT_EQ(payouts.find("FID", 17)->numberLists("BaseReward").size(), 18u);

    // The seven-day tasks count total bets of exactly 15000 and 150000, on 30 lines.
    const DesignTable bets = packed("game_v3");
    EXPECT_EQ(bets.find("FID", 103)->number("Bet"), 5);
    EXPECT_EQ(bets.find("FID", 106)->number("Bet"), 50);
    EXPECT_EQ(packed("achievement").find("FID", 402)->number("SubType"), 4);
}

TEST_F(TableCompiler, MergesTheTextsOfAllFeaturesAndTables)
{
    // An empty text stands for the key itself, so "OK," here agrees with "OK,OK" in the second
    // file. The quoted key and text hold a trailing space, doubled quotes and a line break, which
    // have to survive packing.
    write("data/localized/a.csv", "FID,en\nOK,\nWheat,Grain\n\"won \",\"Say \"\"hi\"\",\nfriend \"");
    write("data/localized/b.csv", "FID,en\nOK,OK");
    ASSERT_EQ(errors({addTableJobs}), "");

    const DesignTable texts = packed("localized");
    // Egg is in neither file written here: it comes from the game's tables and serves as its own
    // text.
    for (const auto& [key, text] :
         {std::pair{"OK", "OK"}, {"Wheat", "Grain"}, {"Egg", "Egg"}, {"won ", "Say \"hi\",\nfriend "}}) {
        const auto rows = texts.select("FID", key);
        // A key found in several places still gets a single row.
        ASSERT_EQ(rows.size(), 1u) << key;
        EXPECT_EQ(rows.front()->text("en"), text);
    }

    write("data/localized/b.csv", "FID,en\n\nOK,Fine");
    EXPECT_EQ(errors({addTableJobs}), "data/localized/b.csv:3: \"OK\" has another text at data/localized/a.csv:2");
}

TEST_F(TableCompiler, RefusesABadCellAtItsLine)
{
    // A fault puts value into one cell: keyColumn and key pick the row, column the cell. The key
    // is looked up before the change, so it has to exist in the base table. This also holds where
    // the key itself is replaced, as with FID 2003 turned into 2002.
    const struct {
        const char* file;
        const char* keyColumn;
        int key;
        const char* column;
        const char* value;
        const char* message;
    } faults[] = {
        {"machine", "FID", 2, "BuildCoins", "3oo", "\"3oo\" is not a whole number"},
        {"machine", "FID", 2, "GenProduct", "77", "GenProduct 77 is not in product_v2"},
        {"machine", "FID", 2, "BelongedFarmMapType", "ville", "not in open_machine_ville"},
        {"machine", "FID", 2, "BelongedFarmMapType", "town", "not one of normal ville"},
        {"machine", "FID", 17, "GenProduct", "1", "need each other"},
        {"product_v2", "FID", 2003, "FID", "2002", "FID 2002 is there twice"},
        {"product_v2", "FID", 2002, "MachinProduct", "2001#99", "MachinProduct 99 is not in product_v2"},
        {"product_v2", "FID", 2002, "MachinProductNum", "3", "needs its MachinProductNum"},
        {"product_v2", "FID", 2002, "UnlockLevel", "2", "Sandwich unlocks before Egg"},
        {"product_v2", "FID", 2002, "NeedMachine", "1", "NeedMachine must list 2"},
        {"product_v2", "FID", 2001, "MachinProduct", "2001", "must stand above"},
        {"product_v2", "FID", 2001, "PriceValue", "0", "PriceValue must be above 0"},
        {"machining_v2", "FID", 1, "ProductNum", "5", "needs its ProductNum"},
        {"warehouse", "Level", 3, "Level", "99", "Level 3 was expected"},
        {"farmobject", "FID", 12, "SubType", "40", "SubType 40 is not in data/machine.csv"},
        {"farmobject", "FID", 59, "RelatedFID", "4", "must be a slot building"},
        {"gameguide", "FID", 2, "ClipShape", "0", "only a circle"},
        {"gameguide", "FID", 48, "OpenConditionValue", "47", "and end there"},
        {"gameguide", "FID", 4, "OpenConditionValue", "5", "in a circle"},
        {"activitytask", "type", 5, "objectiveStr", "Spin %d times at %s", "exactly 2 %s"},
        {"plans/reels", "Machine", 3, "Product", "0", "could run for ever"},
        {"plans/reels", "Machine", 1, "Bonus", "2", "Bonus does nothing on this reel"},
        {"plans/slots", "FID", 2, "Pays", "lavish", "Pays lavish is not in"},
        {"plans/bets", "Bet", 200, "Bet", "900000", "does not fit 32 bits"},
        {"plans/achievements", "Id", 8, "SubType", "8", "never comes up on machine 17"},
        {"plans/order_v2", "level", 60, "Capacity", "900", "outgrow the first warehouse"},
        {"plans/farm_activity_v2", "Type", 2, "RewardNum", "{-1,5}#{-1,5}#{-1,5}#{-4,5}", "neither a currency"},
        {"plans/farm_activity_extra", "Type", 7, "FarmObjectType", "46", "belongs to the main event"},
    };
    for (const auto& fault : faults) {
        const std::string path = fmt::format("data/{}.csv", fault.file);
        // Starting from the base table again keeps earlier faults out, so the message can come
        // from this cell alone.
        DesignTable table = source(path);
        // find returns a pointer into rows, and its distance from the first row is the row's
        // index.
        const size_t index = table.find(fault.keyColumn, fault.key) - table.rows.data();
        table.rows.at(index).set(fault.column, fault.value);
        write(path, table.toCsv());

        EXPECT_THAT(errors({addTableJobs}),
                    testing::AllOf(StartsWith(fmt::format("{}:{}: ", path, index + 2)), HasSubstr(fault.message)));
        // One bad cell in any of these tables holds back the output of the machine table too.
        EXPECT_FALSE(output("data/machine.cnf"));
        // Without this the broken table would still hide the good one when the next file is tried.
        std::filesystem::remove(m_options.content / path);
    }
}

TEST_F(TableCompiler, RefusesWhatTheGameCannotDoWithout)
{
    const std::array<std::string, 3> faults[] = {
        {"data/iapwheel.csv", "WheelID,Time\n2,3", ":1: the game needs a row with WheelID 5"},
        {"data/dailylogin.csv", "DailyLoginNum\n1", ":2: the column DailyLoginReward is missing"},
        {"data/save.data", "{\n\"exp\": oops\n}", ":2: this is not JSON"},
        {"data/save.data", "{}", ":1: machineData is missing"},
    };
    for (const auto& [path, text, message] : faults) {
        write(path, text);
        EXPECT_EQ(errors({addTableJobs}), path + message);
        std::filesystem::remove(m_options.content / path);
    }

    // The farm's first step gone, and the one after it made to open at once, so that nothing points at the gap.
    DesignTable steps = source("data/gameguide.csv");
    std::erase_if(steps.rows, [](const Record& row) { return row.number("FID") == 41; });
    // The row is looked up after the erase, because removing a row moves the later ones up and
    // changes their index.
    steps.rows.at(steps.find("FID", 46) - steps.rows.data()).set("OpenConditionType", -1);
    write("data/gameguide.csv", steps.toCsv());
    EXPECT_EQ(errors({addTableJobs}), "data/gameguide.csv:1: the game needs a row with FID 41");
}
} // namespace
} // namespace pack
