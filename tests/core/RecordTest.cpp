/*
 * Checks that copies of a Record share one dictionary, that numbers are written as text, and that
 * reading absent or mistyped values gives a defined answer.
 */
#include "core/Record.h"

#include "engine/base/Json.h"
#include "tests/support/game/SaveText.h"

#include <gmock/gmock.h>

TEST(Record, KeepsNumbersAsTextInTheSharedDictionary)
{
    Record save = recordOf(R"({"coins":"9223372036854775800","stock":7})");
    Record view = save;
    view.addInt("coins", 100);
    // The stock held the number 7, which gives way to a new record.
    view.ensureRecord("stock").setInt(2005, 3);
    view.setIntList("queue", {4, -5});

    EXPECT_EQ(engine::json::print(save.dictionary()),
              R"({"coins":"9223372036854775807","stock":{"2005":"3"},"queue":"4#-5"})");
    EXPECT_THAT(save.getIntList("queue"), testing::ElementsAre(4, -5));
}

TEST(Record, MissingAndMistypedValuesNeedNoChecks)
{
    Record save = recordOf(R"({"level":[],"name":"Ada"})");
    EXPECT_EQ(save.getInt("gems", 5), 5);
    // The default stands in only for an absent key; a value of the wrong kind reads as 0.
    EXPECT_EQ(save.getInt("level", 5), 0);

    // A text has no records inside, so the chain ends in an empty record that swallows writes.
    Record nothing = save.getRecord("name").getRecord("deeper");
    nothing.setInt("lost", 1);
    EXPECT_FALSE(nothing);
    EXPECT_EQ(nothing.getInt("lost", -1), -1);
}
