/*
 * Holds the rules for the design tables as constant lists and runs every listed table through
 * them. checkSchema makes four passes: the columns and keys of each schema, rows that must be
 * numbered without a gap, columns limited to a few values, and ids that must exist in another
 * table. The helpers take one table at a time, and what they find wrong is reported at the row, or
 * at the table where a needed row is absent. Tables are looked up with at, so each one named in
 * the lists must be in the map before checkSchema runs.
 */
#include "tools/pack/base/Text.h"
#include "tools/pack/tables/Checks.h"

namespace pack {
namespace {
/// Each member but the first lists columns, or ids, separated by blanks.
struct Schema {
    const char* table;
    /// The column that tells the rows apart.
    const char* key = "";
    /// The keys that the game's code names.
    const char* neededKeys = "";
    // Numbers that must be 1 or more in each row, so a 0 fails.
    const char* positive = "";
    // Numbers without a bound of their own: farmobject's Category stands here and may be -1.
    const char* whole = "";
    // Read only as text, so the value may be anything, even empty.
    const char* other = "";
};

// A field left out takes its default, and a schema without a key, such as activitytask, skips
// checkKeys. Some columns are covered only by the lists further down, as NeedMachine of product_v2
// is by kReferences. Where a list runs over two string literals, the first must end in a blank, or
// the ids at the seam would join: 88 and 89 would become 8889.
constexpr Schema kSchemas[] = {
    {.table = "machine",
     .key = "FID",
     .neededKeys = "1 4 10 17",
     .positive = "FID Type BuildTime",
     .whole = "UnlockLevel BuildCoins GenProduct SmallGameType Remote",
     .other = "Name BelongedFarmMapType RemoteFileID"},
    {.table = "open_machine", .key = "FID", .neededKeys = "1"},
    {.table = "open_machine_ville", .key = "FID"},
    {.table = "machine_pay_v2", .key = "FID"},
    {.table = "game_v3",
     .key = "FID",
     .positive = "Level Bet MinBet SpinExp",
     .whole = "ProductNum FlyProductNum",
     .other = "Bin Weight"},
    {.table = "achievement",
     .key = "FID",
     .positive = "Type FindNum1 FindNum2 FindNum3",
     .whole = "SubType RewardCoins1 RewardCoins2 RewardCoins3 RewardGems1 RewardGems2 RewardGems3",
     .other = "Name"},
    {.table = "minigame_guesswhereis_2", .positive = "GameLevel Weight", .other = "RewardCoins"},
    {.table = "exp", .key = "level", .neededKeys = "169", .positive = "exp"},
    {.table = "product_v2",
     .key = "FID",
     .neededKeys = "1 2 3 1001 1002 1003 2001 2002 2005",
     .positive = "FID Type UnlockLevel PriceValue MinPrice PriceGems",
     .whole = "GrowTime",
     .other = "Name Description MachinProductNum"},
    {.table = "machining_v2",
     .key = "FID",
     .positive = "FID UnlockLevel BuildTime",
     .whole = "BuildCoins Remote",
     .other = "Name ProductNum LevelupNeededProcessTime RemoteFileID"},
    {.table = "order_v2", .key = "level", .neededKeys = "1", .positive = "Capacity SubOrderNum"},
    {.table = "warehouse", .key = "Level", .neededKeys = "1", .positive = "Capacity ToolNum1 ToolNum2 ToolNum3"},
    {.table = "farmobject",
     .key = "Type",
     .neededKeys = "1 2 3 4 6 8 9 10 11 24 25 26 30 41 42 44 45 46 49 50 54 58 59 61 64 72 73 74 75 80 85 86 87 88 "
                   "89 90 91 92 93 94 95 96 97 98 1001 1002",
     .positive = "FID ContentSizeWidth ContentSizeHeight",
     .whole = "Category SubType isUseAnimation",
     .other = "Name AnchorPointX AnchorPointY"},
    {.table = "gameguide",
     .key = "FID",
     .neededKeys = "0 41 42 46 47",
     .whole = "Group IdxInGroup Type OpenConditionType OpenConditionValue ClipShape ClipWidth ClipHeight "
              "ArrowDirection DescDirection isRewardGems",
     .other = "Name Description ClipPosX ClipPosY ArrowPosX ArrowPosY"},
    {.table = "vip",
     .key = "VipID",
     .neededKeys = "4",
     .whole = "ConsumptionAmount DailyReward DailyBounsIncrease LevelUpReward Autospin200"},
    {.table = "iapwheel", .key = "WheelID", .neededKeys = "2 5 8 10 20 40 50 100", .other = "Time"},
    {.table = "dailylogin", .key = "DailyLoginNum", .neededKeys = "7", .positive = "DailyLoginReward"},
    {.table = "task_data", .key = "inDays", .neededKeys = "1 2 3 4 5 6 7", .positive = "need awardNum restartCost"},
    {.table = "task_data_v2", .key = "inDays", .neededKeys = "1 2 3 4 5 6 7", .positive = "need awardNum restartCost"},
    {.table = "activitytask",
     .positive = "difficulty openLevel valueUnit minValueNum maxValueNum",
     .whole = "type category addedConditionValue",
     .other = "objectiveStr"},
    {.table = "farm_activity_v2",
     .key = "FID",
     .positive = "FID Type",
     .whole = "OpenState",
     .other = "StartTime EndTime Title Description FileNameSuffix"},
    {.table = "farm_activity_extra", .key = "FID", .positive = "Type", .other = "Title Description FileNameSuffix"},
    {.table = "friends_activity",
     .key = "FID",
     .positive = "Type RewardMinCnt RewardMaxCnt RewardInterval",
     .other = "Title Description RewardRate"},
    {.table = "flyactivity_v2",
     .key = "FID",
     .neededKeys = "1 2",
     .whole = "OpenState FlyValue ActivityType",
     .other = "BeginTime EndTime ShowConditions"},
    {.table = "iaplottery_activity",
     .key = "rewardIdx",
     .neededKeys = "6",
     .positive = "randomWeight rewardResInitNum",
     .whole = "rewardResAddedNum"},
    {.table = "iaplottery_activity_game", .whole = "rewardOdds", .other = "rewardResInfo"},
};

/// The game finds these rows by position, or takes their count for the highest key.
constexpr struct {
    const char* table;
    const char* column;
    // The number the first row must have; each later row must have one more than the row above it.
    int first;
} kNumberings[] = {
    {"exp", "level", 1}, {"order_v2", "level", 1},           {"warehouse", "Level", 1},
    {"vip", "VipID", 0}, {"dailylogin", "DailyLoginNum", 1}, {"iaplottery_activity", "rewardIdx", 0},
};

/// Columns whose every value, or every entry of whose list, is one of a few.
constexpr struct {
    const char* table;
    // Separated by blanks; all of them share the one list of values.
    const char* columns;
    // Compared as text and not as numbers, so an entry must be spelled exactly as it is here.
    const char* values;
} kChoices[] = {
    {"machine", "Type", "1 2 3"},
    {"machine", "BelongedFarmMapType", "normal ville"},
    {"achievement", "Type", "1 2 3 4 5 6 7 8"},
    {"farmobject", "Category", "-1 0 1 2"},
    {"iapwheel", "Time", "2 3 4 5 6 8 10"},
    {"task_data", "inDays", "1 2 3 4 5 6 7"},
    {"task_data", "awardType restartType", "-2 -3"},
    {"task_data_v2", "inDays", "1 2 3 4 5 6 7"},
    {"task_data_v2", "awardType restartType", "-2 -3"},
    {"iaplottery_activity", "rewardIdx", "0 1 2 3 4 5 6"},
    {"iaplottery_activity", "rewardResType", "-1 -2 -3 -6"},
    {"iaplottery_activity", "rewardResCountType", "0 1"},
};

/// Columns that hold the FID of another table's row, or a list of them.
constexpr struct {
    const char* table;
    const char* columns;
    // The table whose FID column is searched. It may be the same table, as for RelatedFID of
    // farmobject.
    const char* target;
    // Makes checkSchema read the cell with ids instead of numbers. Where it is false, a 0 is
    // looked up as an FID like any other number.
    bool mayBeZero = false;
} kReferences[] = {
    {"machine", "FID", "machine_pay_v2"},
    {"machine", "GenProduct", "product_v2", true},
    {"open_machine", "FID", "machine"},
    {"open_machine_ville", "FID", "machine"},
    {"product_v2", "MachinProduct", "product_v2", true},
    {"product_v2", "NeedMachine", "machine", true},
    {"product_v2", "NeedMachining", "machining_v2", true},
    {"machining_v2", "Product", "product_v2"},
    {"warehouse", "ToolType1 ToolType2 ToolType3", "product_v2"},
    {"farmobject", "RelatedFID", "farmobject", true},
    {"farm_activity_v2", "CollectType", "product_v2"},
    {"farm_activity_v2", "FarmObjectType", "farmobject"},
    {"farm_activity_extra", "CollectType", "product_v2"},
    {"farm_activity_extra", "FarmObjectType", "farmobject"},
    {"friends_activity", "RewardType", "product_v2"},
};

// Reading a cell is itself the check for the whole and other columns. Their values are dropped on
// purpose, so these calls must stay although nothing uses the result. A table without rows passes,
// since columns are only looked at through rows.
void checkColumns(const DesignTable& table, const Schema& schema)
{
    for (const Record& row : table.rows) {
        for (const std::string& column : split(schema.positive))
            row.require(row.number(column) > 0, "{} must be above 0", column);
        for (const std::string& column : split(schema.whole))
            row.number(column);
        for (const std::string& column : split(schema.other))
            row.text(column);
    }
}

// Collects the keys while looking for duplicates, then uses the full set to look for the needed
// ones. The second step therefore has to wait until all rows are read.
void checkKeys(const DesignTable& table, const Schema& schema)
{
    std::set<int64_t> keys;
    // insert returns false in second if the key was in the set already, so the later of two equal
    // rows is the one reported.
    for (const Record& row : table.rows)
        row.require(keys.insert(row.number(schema.key)).second, "{} {} is there twice", schema.key,
                    row.text(schema.key));
    // The needed keys come from the constants above, not from a table, so std::stoll only meets
    // what a programmer wrote. An absent key has no row to point at, so the table's own place is
    // reported.
    for (const std::string& key : split(schema.neededKeys)) {
        if (!keys.contains(std::stoll(key)))
            fail(table.where, "the game needs a row with {} {}", schema.key, key);
    }
}

void checkChoice(const DesignTable& table, const std::string& column, std::string_view values)
{
    const std::vector<std::string> allowed = split(values);
    for (const Record& row : table.rows) {
        // An empty cell is refused before the split, so that it cannot pass merely because the
        // loop finds no wrong entry in it.
        row.require(!row.text(column).empty(), "{} is empty", column);
        // A cell may hold a list with # between its entries, and each is checked: for awardType,
        // -2#-3 passes, while -2#5 fails at the 5.
        for (const std::string& value : split(row.text(column), "#"))
            row.require(std::ranges::count(allowed, value) > 0, "{} {} is not one of {}", column, value, values);
    }
}
} // namespace

void checkSchema(const DesignTables& tables)
{
    for (const Schema& schema : kSchemas) {
        checkColumns(tables.at(schema.table), schema);
        // An empty key starts with the terminating zero, which counts as false.
        if (*schema.key)
            checkKeys(tables.at(schema.table), schema);
    }
    // Goes by the order of the rows, so a gap, a duplicate and a swapped pair all fail: with first
    // 1, the levels 1, 2, 4 fail at the third row, where 3 was expected. Together with the needed
    // keys this also sets a least length: dailylogin starts at 1 and needs 7, so it has at least
    // seven rows. For iaplottery_activity, which kChoices limits to 0 to 6, it means exactly
    // seven.
    for (const auto& [table, column, first] : kNumberings) {
        for (int expected = first; const Record& row : tables.at(table).rows) {
            row.require(row.number(column) == expected, "{} {} was expected here", column, expected);
            ++expected;
        }
    }
    for (const auto& [table, columns, values] : kChoices) {
        for (const std::string& column : split(columns))
            checkChoice(tables.at(table), column, values);
    }
    for (const auto& [table, columns, target, mayBeZero] : kReferences) {
        for (const Record& row : tables.at(table).rows) {
            for (const std::string& column : split(columns)) {
                // A blank cell fails even where zero is allowed, so a row that refers to nothing
                // has to say so.
                row.require(!row.text(column).empty(), "{} is empty", column);
                // Each id of a list is looked up on its own, and the message names the one that is
                // absent.
                for (const int64_t id : mayBeZero ? row.ids(column) : row.numbers(column))
                    row.require(tables.at(target).find("FID", id), "{} {} is not in {}", column, id, target);
            }
        }
    }
}

} // namespace pack
