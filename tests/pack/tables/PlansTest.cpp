/*
 * Checks the three planners that turn short plans into full data: level curves, calendars and reel
 * strips. The tests call them directly on CSV text or counts, without the fixture or a packed
 * file.
 */
#include "tools/pack/tables/Calendar.h"
#include "tools/pack/tables/Curve.h"
#include "tools/pack/tables/ReelStrip.h"

#include <gmock/gmock.h>

namespace pack {
namespace {
DesignTable plan(std::string_view csv) { return DesignTable::from(Table::parse(csv, {"plan.csv", 1})); }

TEST(Plans, ACurveFillsInTheLevelsBetweenItsRows)
{
    // Values between two rows lie on a straight line and lose their fraction: 100 + 100 * 2 / 3 =
    // 166.67 becomes 166.
    EXPECT_EQ(expandCurve(plan("level,exp\n1,10\n2,100\n5,200")).toCsv(),
              "level,exp\n1,10\n2,100\n3,133\n4,166\n5,200\n");
    EXPECT_THROW(expandCurve(plan("level,exp\n2,10\n2,20")), SourceError);
}

TEST(Plans, ACalendarCoversEverySecondOfItsYears)
{
    // The FID is the starting year followed by the row's number. The last season runs on into the
    // next year, so January 2027 belongs to 202602, cut to begin with the first year asked for.
    EXPECT_EQ(expandCalendar(plan("Starts,Title\n03-01,Sun\n12-18,\"Snow, ice\""), 2027, 2028).toCsv(),
              "FID,OpenState,StartTime,EndTime,Title\n"
              "202602,1,2027-01-01 00:00:00,2027-02-28 23:59:59,\"Snow, ice\"\n"
              "202701,1,2027-03-01 00:00:00,2027-12-17 23:59:59,Sun\n"
              "202702,1,2027-12-18 00:00:00,2028-02-29 23:59:59,\"Snow, ice\"\n"
              "202801,1,2028-03-01 00:00:00,2028-12-17 23:59:59,Sun\n"
              "202802,1,2028-12-18 00:00:00,2028-12-31 23:59:59,\"Snow, ice\"\n");

    // Refused are a day that some years lack, starts out of order and a start with a year.
    for (const char* csv : {"Starts\n02-29", "Starts\n05-01\n04-01", "Starts\n2026-05-01"})
        EXPECT_THROW(expandCalendar(plan(csv), 2027, 2028), SourceError) << csv;
}

TEST(Plans, AStripHoldsItsCountsAndKeepsSpecialSymbolsApart)
{
    SymbolCounts counts{0, 10, 10, 8, 8, 6, 6, 4, 4};
    counts[kWild] = 3;
    counts[kTool] = 4;
    counts[kGame] = 3;
    const std::vector<int> strip = layReelStrip(counts, 2, 7);

    // Symbols below kWild are laid twice their count, as the 2 passed above asks; the others once.
    for (int symbol = 0; symbol < kSymbolLimit; ++symbol)
        EXPECT_EQ(std::ranges::count(strip, symbol), counts[symbol] * (symbol < kWild ? 2 : 1)) << symbol;
    for (size_t stop = 0; stop < strip.size(); ++stop) {
        int specials = 0;
        // The remainder joins the strip's end to its beginning, so windows across the seam are
        // checked too.
        for (size_t row = 0; row < 3; ++row)
            specials += strip[(stop + row) % strip.size()] > kWild;
        EXPECT_LE(specials, 1) << "at stop " << stop;
    }
}
} // namespace
} // namespace pack
