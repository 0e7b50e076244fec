/*
 * Checks storing, removing, sorting and upgrading in the warehouse. startWith hands it a record
 * that the test keeps, and the warehouse writes its changes into that record, so the tests can
 * read them there as well as through the getters. The third argument of addResWithFID and
 * delectResWithFID turns on the check that may refuse the call.
 */
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

using namespace testing;

namespace {
class Warehouse : public GameTest {
protected:
    static CWarehouseSystem& warehouse() { return *CWarehouseSystem::config(); }

    /// Level 1 holds 200 units, and takes 5 of each tool to enlarge.
    void startWith(std::string_view saved)
    {
        startRules();
        m_saved = recordOf(saved);
        warehouse().setWarehouseDict(m_saved);
    }

    Record m_saved;
};
} // namespace

TEST_F(Warehouse, OnlyAFullOneRefusesAndEachFullSpellIsReportedOnce)
{
    startWith(R"({"level": "1", "product": {"1": "199"}})");
    // One free place is enough: all 30 go in, and the stock stands at 229 of 200.
    EXPECT_TRUE(warehouse().addResWithFID(2, 30, true, false));
    EXPECT_FALSE(warehouse().addResWithFID(2, 1, true, false));
    EXPECT_FALSE(warehouse().addResWithFID(2, 1, true, false));
    EXPECT_TRUE(warehouse().addResWithFID(2, 5, false, false));
    EXPECT_EQ(warehouse().getTotalResNum(), 234);
    EXPECT_THAT(events(), ElementsAre(StartsWith("WarehouseFull")));

    // 234 - 35 = 199 ends the full spell; one unit fills the warehouse again, and the next refusal
    // is reported a second time.
    warehouse().delectResWithFID(2, 35, true);
    EXPECT_TRUE(warehouse().addResWithFID(2, 1, true, false));
    EXPECT_FALSE(warehouse().addResWithFID(2, 1, true, false));
    EXPECT_THAT(events(), SizeIs(2));
}

TEST_F(Warehouse, NoEntryHoldsNothing)
{
    startWith(R"({"level": "1", "product": {"1": "5", "2": "3", "3": "4"}})");
    EXPECT_FALSE(warehouse().delectResWithFID(1, 7, true));
    EXPECT_EQ(warehouse().getTotalResNum(), 12);

    // Without the check it takes the 5 there are and drops the entry.
    EXPECT_TRUE(warehouse().delectResWithFID(1, 7, false));
    EXPECT_TRUE(warehouse().delectResWithFID(2, 3, true));
    EXPECT_TRUE(warehouse().addResWithFID(9, 0, true, false));
    EXPECT_THAT(m_saved.getRecord("product").keys(), ElementsAre("3"));
    EXPECT_EQ(warehouse().getTotalResNum(), 4);
}

TEST_F(Warehouse, EqualCountsComeInTheOrderThatTheExchangesLeave)
{
    startWith(R"({"level": "1", "product": {"1": "4", "2": "4", "7": "9"}})");
    // Exchanging 7 with 1 leaves 2 ahead of 1; a stable sort would give 7, 1, 2.
    EXPECT_THAT(warehouse().getSortKeyResArray(), ElementsAre(7, 2, 1));
}

TEST_F(Warehouse, AnUpgradeTakesAllThreeToolsAndStopsAtTheTop)
{
    startWith(R"({"level": "1", "product": {"1001": "6", "1002": "5", "1003": "4"}})");
    EXPECT_FALSE(warehouse().canLevelUp());
    // This is the missing fifth tool. The stock is then 6 + 5 + 5, the upgrade takes 15, and 1
    // remains.
    warehouse().addResWithFID(1003, 1, false, false);
    warehouse().levelUp();
    EXPECT_EQ(m_saved.getString("level"), "2");
    EXPECT_EQ(warehouse().getCapacity(), 275);
    EXPECT_EQ(warehouse().getTotalResNum(), 1);

    warehouse().setWarehouseDict(
        recordOf(R"({"level": "25", "product": {"1001": "999", "1002": "999", "1003": "999"}})"));
    EXPECT_FALSE(warehouse().canLevelUp());
    EXPECT_EQ(warehouse().getNextLevelCapacity(), 0);
}
