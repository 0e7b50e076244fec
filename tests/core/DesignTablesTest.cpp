/*
 * Replaces the host's CSV-to-JSON answer with rows written in the tests, then checks what the
 * table readers make of them: which source wins, what a gap answers and logs, how rows are sorted
 * and how texts are looked up. The rows travel through serve(), which every test calls before it
 * reads a table or starts the game. A later serve() takes the place of an earlier one.
 */
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CLocalizedSystem.h"
#include "core/bridge/SNSGameHelper.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/game/GameTest.h"

#include <fmt/format.h>

using namespace testing;

namespace {

class DesignTables : public GameTest {
protected:
    /// Makes these rows, in JSON, all that the host finds in the files whose paths end like that.
    void serve(std::map<std::string, std::string> rowsByFile)
    {
        // The answer owns its rows, because it runs long after this call has returned.
        answer(SNSGameHelper_parseCSVToJSON, [rowsByFile = std::move(rowsByFile)](NullableText file, bool) {
            const std::string path = toString(toHostValue(file));
            for (const auto& [ending, rows] : rowsByFile) {
                // The reply has the asked path as its one key, as in {"data/vip.cnf": [...]}. The
                // rows go in unparsed, so a broken text such as "[{" spoils the whole reply.
                if (path.ends_with(ending))
                    return fmt::format(R"({{"{}": {}}})", path, rows);
            }
            // A file that no ending fits gets an empty text; serve({}) takes away every table this
            // way.
            return std::string();
        });
    }
};

TEST_F(DesignTables, ADownloadWinsUnlessItIsBad)
{
    answer(SNSGameHelper_isDownloadFileExists, [](NullableText) { return true; });
    answer(SNSGameHelper_getDownloadFilePath, [](NullableText) { return std::string("/downloads/table"); });

    // In the first case the keyless row and the 7 are skipped and the second row with FID 1
    // replaces the first, which leaves one record. The other four yield no keyed row at all, so
    // the packaged table is read instead.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"FID": "1", "from": "old"}, {"from": "keyless"}, 7, {"FID": "1", "from": "download"}])", "download"},
        {"[{", "package"},
        {"{}", "package"},
        {"[]", "package"},
        {R"([{"from": "keyless"}])", "package"}};
    for (auto [download, source] : cases) {
        serve({{"/downloads/table", download}, {"data/vip.cnf", R"([{"FID": "1", "from": "package"}])"}});
        const Record table = CGameConfig::parserDictionaryWithCSVFile("vip", "FID");
        EXPECT_EQ(table.size(), 1) << download;
        EXPECT_EQ(table.getRecord(1).getString("from"), source) << download;
    }
}

TEST_F(DesignTables, TheGameStartsWithoutAnyTable)
{
    serve({});
    startRules(R"({"level": "40"})");
    wait(3);
    // The save names only a level, so the coins are the starting amount, which must not depend on
    // a table.
    EXPECT_EQ(save().getInt("coins"), 100000);
}

TEST_F(DesignTables, GapsAnswerTheDefaultAndAreLoggedOnce)
{
    serve({{"product_v2.cnf", R"([{"FID": "1", "PriceGems": "lots", "NeedMachine": "0", "MachinProduct": "0"},
                                  {"FID": "2", "PriceGems": "4", "NeedMachine": "3#5"}])"},
           {"order_v2.cnf", R"([{"level": "1", "Capacity": "20"}, {"level": "2", "Capacity": "23"}])"}});
    const CDataConfig& tables = *CDataConfig::config();
    // Three pieces at 4 gems each.
    EXPECT_EQ(tables.getProductPriceGemsWithFID(2, 3), 12);
    // A lone "0" means no machine here, while MachinProduct keeps its 0 as an entry. Lists are
    // split at "#".
    EXPECT_THAT(tables.getProductNeedMachineWithFID(1), IsEmpty());
    EXPECT_THAT(tables.getProductNeedMachineWithFID(2), ElementsAre(3, 5));
    EXPECT_THAT(tables.getProductMachinProductWithFID(1), ElementsAre(0));
    // A level past the last row takes the last row, here that of level 2.
    EXPECT_EQ(tables.getOrderCapacityWithLevel(500), 23);

    const LogCapture log;
    // The second round hits the same gaps again and must add nothing to the log.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(tables.getProductPriceGemsWithFID(1), 0);
        EXPECT_EQ(tables.getProductPriceValueWithFID(2), 0);
        EXPECT_THAT(tables.getProductMachinProductWithFID(9), IsEmpty());
        // A missing unlock level is -1, unlike the prices, which fall back to 0.
        EXPECT_EQ(tables.getMachineUnlockLevelWithFID(9), -1);
    }
    // The machine table was not served at all, yet its gap is reported as a missing row.
    EXPECT_EQ(log.text(), "Table product_v2, row 1, column PriceGems: no number\n"
                          "Table product_v2, row 2, column PriceValue: no such column\n"
                          "Table product_v2, row 9, column MachinProduct: no such row\n"
                          "Table machine, row 9, column UnlockLevel: no such row\n");
}

TEST_F(DesignTables, ProductsOfOneLevelKeepTheirOrderWhenSorted)
{
    serve({{"product_v2.cnf",
            R"([{"FID": "1", "Type": "1", "UnlockLevel": "3"}, {"FID": "2", "Type": "1", "UnlockLevel": "1"},
                                  {"FID": "3", "Type": "1", "UnlockLevel": "3"}, {"FID": "4", "Type": "2", "UnlockLevel": "1"},
                                  {"FID": "5", "Type": "1", "UnlockLevel": "4"}])"}});
    // Type 1 leaves out FID 4 and the level limit of 3 leaves out FID 5. FIDs 1 and 3 share level
    // 3, so 1 must stay before 3 in both directions; an unstable sort could swap them.
    for (auto [sort, expected] : {std::pair{kSortNone, "123"}, {kSortDescending, "132"}, {kSortAscending, "213"}}) {
        std::string fids;
        for (const Record& row : CDataConfig::config()->getSortedProductDataArrayWithProductType(1, sort, 3))
            fids += row.getString("FID");
        EXPECT_EQ(fids, expected);
    }
}

TEST_F(DesignTables, TextsFallBackOnTheHostThenTheKeyAndTakeTheHostsGameName)
{
    serve(
        {{"localized.cnf", R"([{"FID": "Hello", "en": "Plowreel, oh Plowreel", "zh-Hans": "你好"}, {"FID": "Bye"}])"}});
    // The host knows only "Bye". Its empty answer for other keys sends the lookup on to the key
    // itself.
    answer(SNSGameHelper_getLocalizedString,
           [](NullableText key) { return std::string(toString(toHostValue(key)) == "Bye" ? "See you" : ""); });
    // The new name contains the old one, so a replacement that searched its own result again would
    // never end.
    setConfig("kGameName", "Plowreel HD");

    CLocalizedSystem texts;
    texts.setLocalLanguage("en");
    EXPECT_EQ(texts.localizedString("Hello"), "Plowreel HD, oh Plowreel HD");
    EXPECT_EQ(texts.localizedString("Bye"), "See you");
    EXPECT_EQ(texts.localizedString("Unknown"), "Unknown");
    // zh-CN is read from the zh-Hans column.
    texts.setLocalLanguage("zh-CN");
    EXPECT_EQ(texts.localizedString("Hello"), "你好");

    setConfig("kGameName", "");
    CLocalizedSystem unnamed;
    unnamed.setLocalLanguage("en");
    forgetCalls();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(unnamed.localizedString("Hello"), "Plowreel, oh Plowreel");
    // An empty name has to be remembered as well: if empty were taken for not yet asked, the
    // second lookup would call the host again.
    EXPECT_THAT(calls("getConfigString"), ElementsAre("kGameName")) << "the host is asked for the name once";
}

} // namespace
