/*
 * Checks how loosely typed values convert, how dictionaries keep their order, and that JSON
 * survives being read and printed. The rules matter because saves hold numbers as texts as well as
 * plain numbers.
 */
#include "engine/base/Json.h"
#include "tests/support/engine/LogCapture.h"

using namespace engine;

TEST(Values, AReadOfTheWrongKindGivesNothing)
{
    for (const Value& value : {Value(), Value(Array::create()), Value("apples")}) {
        EXPECT_EQ(value.asInt(), 0);
        EXPECT_EQ(value.asDouble(), 0);
        EXPECT_FALSE(value.asDictionary());
    }
    // Conversion goes one way: a text can be read as a number, but a number does not read as a
    // text.
    EXPECT_EQ(Value(12).asString(), "");
    EXPECT_TRUE(Array::create()->get(-1).isNull());
}

TEST(Values, TextsReadAsFlagsAndNumbers)
{
    // Only the empty text, "0" and "false" count as false among these, so even "no" is true.
    for (const auto& [text, flag] : {std::pair{"", false}, {"0", false}, {"false", false}, {"1", true}, {"no", true}})
        EXPECT_EQ(Value(text).asBool(), flag) << text;
    // Leading spaces are skipped, reading stops at the first character that does not fit,
    // fractions are cut towards zero, and numbers too large end at the limit of the type.
    for (const auto& [text, number] :
         {std::pair{" 12 apples", 12}, {"-3.9", -3}, {"+7", 7}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}})
        EXPECT_EQ(Value(text).asInt(), number) << text;
    EXPECT_EQ(Value(1e300).asInt64(), INT64_MAX);
}

TEST(Values, ADictionaryKeepsItsOrderAsItGrowsAndShrinks)
{
    Dictionary* dictionary = Dictionary::create();
    std::vector<std::string> keys;
    // Inserted from 99 down to 0, so neither sorting by text nor by number would give the expected
    // order.
    for (int i = 99; i >= 0; --i)
        dictionary->set(keys.emplace_back(std::to_string(i)), i);
    // Overwriting keeps the key in its old place, at the front.
    dictionary->set("99", "overwritten");
    // Removes the 48 even keys up to 94, which leaves gaps all through the order.
    for (int i = 0; i < 95; i += 2) {
        dictionary->remove(std::to_string(i));
        std::erase(keys, std::to_string(i));
    }

    EXPECT_EQ(dictionary->keys(), keys);
    EXPECT_EQ(dictionary->get("99").asString(), "overwritten");
    for (int i = 0; i < 95; ++i)
        EXPECT_EQ(dictionary->get(std::to_string(i)).asInt(), i % 2 ? i : 0);
}

TEST(Json, OrderKindsAndLargeIntegersSurviveTheRoundTrip)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must not pass through
    // one. The lowest and highest 64-bit values are here too.
    for (const char* text : {
             R"({"z":"1","a":1,"m":true,"n":null,"list":[],"map":{}})",
             R"({"chips":9007199254740993,"low":-9223372036854775808,"share":0.1,"nested":[[1,{"a":"-5"}]]})",
             R"({"quote\"":"line\nbreak \\ 12 農場","":9223372036854775807})",
         })
        EXPECT_EQ(json::print(json::parse(text)), text);
}

TEST(Json, BadTextGivesNullAndNamesItsSource)
{
    // An array or a number is valid JSON but no dictionary, so it is refused as well. The 100000
    // open brackets must end in an error and not exhaust the stack.
    for (const std::string& text : std::vector<std::string>{"", "[]", "12", R"({"a":)", R"({"a":1} and more)",
                                                            R"({"a":1,})", R"({"a":)" + std::string(100000, '[')}) {
        // Made anew for each text, so that each failure has to name the source itself.
        const LogCapture log;
        EXPECT_FALSE(json::parse(text, "save.data")) << text.substr(0, 20);
        EXPECT_THAT(log.text(), testing::HasSubstr("save.data"));
    }
}
