/*
 * Parses JSON into a record; a failed parse fails the test but still returns.
 */
#include "tests/support/game/SaveText.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

Record recordOf(std::string_view json)
{
    Record record = engine::json::parse(json);
    EXPECT_TRUE(record) << json;
    return record;
}
