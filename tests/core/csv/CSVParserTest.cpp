/*
 * Feeds the CSV parser small files and compares the rows, arrays and dictionaries it returns. The
 * delimiter is found from the text itself, and parsing may be repeated on one parser. CsvReader
 * writes the bytes to a temporary folder and opens them there; the last test goes through the
 * package and writable folders instead.
 */
#include "core/csv/CSVParser.h"

#include "engine/base/Json.h"
#include "engine/resources/Files.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/game/SaveText.h"

using namespace engine;

namespace {

using Rows = std::vector<CSVParser::Row>;

class CsvReader : public testing::Test {
protected:
    // Every call writes the same table.csv, so the tests finish with one parser before opening the
    // next.
    CSVParser* open(std::string_view bytes, bool scrambled = false)
    {
        CSVParser* parser = CSVParser::create();
        EXPECT_TRUE(parser->openFile(folder.write("table.csv", bytes), scrambled));
        return parser;
    }

    TempFolder folder;
};

TEST_F(CsvReader, SplitsRecordsAndFields)
{
    // The first line settles the delimiter: in "a;b,c" the comma is plain text, and a first line
    // without one keeps "two,three" whole. Blank lines are skipped, a trailing delimiter adds an
    // empty field, and a quote that never closes stays in the text with all that follows it.
    const std::pair<std::string_view, Rows> cases[] = {
        {"a;b,c\n1;2,3", {{"a", "b,c"}, {"1", "2,3"}}},
        {"a\tb\r\n\r\n\n1\t2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"one\ntwo,three\n", {{"one"}, {"two,three"}}},
        {R"(x,"a,b",y)", {{"x", "a,b", "y"}}},
        {R"("""hi""","",z)", {{"\"hi\"", "", "z"}}},
        {"a,\"two\nlines\"\n", {{"a", "two\nlines"}}},
        {"1,2,\n,", {{"1", "2", ""}, {"", ""}}},
        {"a,\"never closed\n", {{"a", "\"never closed\n"}}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(open(text)->parseFile(), rows) << text;
}

TEST_F(CsvReader, RecordsMayStraddleTheBufferButNotOutgrowIt)
{
    CSVParser* parser = open("a,b\n\"c\"\"\n\",d\r\ne,f\ngg,hh");
    // The file has 23 bytes, so these sizes put the buffer's end at many places, inside quotes and
    // line ends too, and finally beyond the file.
    for (int size = 9; size < 30; ++size) {
        parser->setBufferSize(size);
        EXPECT_EQ(parser->parseFile(), (Rows{{"a", "b"}, {"c\"\n", "d"}, {"e", "f"}, {"gg", "hh"}})) << size;
    }
    parser->setBufferSize(4);
    // The error replaces the whole result: rows read before it are not returned.
    EXPECT_EQ(parser->parseFile(), Rows{{"ERROR: Buffer too small"}});
}

TEST_F(CsvReader, OnlyParsingUnscrambles)
{
    std::string bytes = "a;b\n1;2";
    std::ranges::transform(bytes, bytes.begin(), CSVParser::scramble);
    CSVParser* parser = open(bytes, true);
    // Detection looks at the raw bytes and finds nothing, which must not disturb the parse that
    // follows.
    EXPECT_EQ(parser->autodetectDelimiter(), 0);
    EXPECT_EQ(parser->parseFile(), (Rows{{"a", "b"}, {"1", "2"}}));
    EXPECT_EQ(open("a;b")->autodetectDelimiter(), ';');
}

TEST_F(CsvReader, FirstRowNamesTheColumns)
{
    CSVParser* parser = open("id,name\n1,old\n2\n1,new,surplus\n");
    EXPECT_EQ(parser->parseFileToArray().size(), 3u);
    // Records are keyed by their first column, so the later row 1 replaces the earlier one, which
    // the array still counts. A short row lacks the missing column, and a surplus field is
    // dropped.
    EXPECT_EQ(json::print(parser->parseFileToDictionary().dictionary()),
              json::print(recordOf(R"({"1": {"id": "1", "name": "new"}, "2": {"id": "2"}})").dictionary()));
}

TEST_F(CsvReader, ResourceIsOpenedThroughAFreshCopy)
{
    folder.write("package/data/prices.csv", "a,b");
    const std::string copy = folder.write("home/prices.csv", "stale");
    files().setPackageRoot(folder.path() / "package");
    files().setWritableFolder(folder.path() / "home");

    CSVParser* parser = CSVParser::create();
    ASSERT_TRUE(parser->openFile("data/prices.csv", false));
    EXPECT_EQ(parser->parseFile(), (Rows{{"a", "b"}}));
    EXPECT_EQ(readFile(copy), "a,b");

    EXPECT_FALSE(parser->openFile("data/absent.csv", false));
    // A failed open also lets go of the previous file, so its rows do not come back.
    EXPECT_EQ(parser->parseFile(), Rows{});
}

} // namespace
