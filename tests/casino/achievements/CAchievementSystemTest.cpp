/*
 * Tests the achievement rules without a screen: progress, stars, their rewards and the reports to
 * the host. The fixture starts the rules and then makes machine 1 the current one. Rows, progress
 * and stars belong to the current machine, so a test that switches machines changes what the same
 * calls on system() refer to.
 */
#include "casino/achievements/CAchievementSystem.h"

#include "core/CGameData.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {

// Far more than a star should ask, so a false answer to it means that the progress was refused,
// not that it fell short.
constexpr int64_t kPlenty = 1'000'000'000'000;

class Achievements : public GameTest {
protected:
    Achievements()
    {
        startRules();
        CGameData::data()->setSlotMachineWithFID(1);
    }

    static CAchievementSystem& system() { return *CAchievementSystem::config(); }
    static int fidAt(int index) { return system().getAchievements().at(index).getInt("FID"); }
};

TEST_F(Achievements, ProgressGoesOnlyToRowsOfThatTypeAndSubType)
{
    const auto& rows = system().getAchievements();
    // A row with a subtype is needed, as one without could not tell a wrong subtype from a right
    // one.
    const Record row = *std::ranges::find_if(rows, [](const Record& r) { return r.getInt("SubType") > 0; });
    const int64_t target = row.getInt64("FindNum1");

    EXPECT_FALSE(system().addNumWithType(row.getInt("Type"), 99, kPlenty));
    // The answer says whether a star was completed: target - 1 leaves the row one short, and the 1
    // that follows completes it.
    EXPECT_FALSE(system().addNumWithType(row.getInt("Type"), row.getInt("SubType"), target - 1));
    EXPECT_TRUE(system().addNumWithType(row.getInt("Type"), row.getInt("SubType"), 1));

    CGameData::data()->setSlotMachineWithFID(2);
    EXPECT_FALSE(system().hasAchievementComplete());
    CGameData::saveGameData();
    restart();
    // Machine 2 was current when the game was saved, so machine 1 is chosen again before its
    // progress is read.
    CGameData::data()->setSlotMachineWithFID(1);
    EXPECT_EQ(system().getAchievementHasNumWithFID(row.getInt("FID")), target);
}

TEST_F(Achievements, AStarPaysAndItsSurplusCarriesOverUntilTheThird)
{
    const int fid = fidAt(0);
    const Record row = system().getAchievementDataWithFID(fid);
    const int64_t chips = CGameData::data()->getCoins();

    system().addNumWithAchievementFID(fid, row.getInt64("FindNum1") + 5);
    system().upStarWithAchievementFID(fid, 700, 2);
    // An unknown FID must neither pay nor count, so the balances below hold one reward.
    system().upStarWithAchievementFID(-1, 700, 2);
    EXPECT_EQ(CGameData::data()->getCoins(), chips + 700);
    EXPECT_EQ(CGameData::data()->getGems(), 2);
    EXPECT_EQ(system().getAchievementHasNumWithFID(fid), 5);
    EXPECT_EQ(system().getNextStar(fid).target, row.getInt64("FindNum2"));

    // With the star from above these would make four; the count stops at three.
    for (int i = 0; i < 3; ++i)
        system().upStarWithAchievementFID(fid, 0, 0);
    EXPECT_FALSE(system().addNumWithType(row.getInt("Type"), row.getInt("SubType"), kPlenty));
    EXPECT_EQ(system().getAchievementStarWithFID(fid), 3);
    EXPECT_EQ(system().getAchievementHasNumWithFID(fid), 0);
}

TEST_F(Achievements, TheTenthStarRaisesTheBuildingAndEachIsReported)
{
    CFarmBuildSystem& buildings = *CFarmBuildSystem::config();
    const int building = buildings.getFarmBuildingFID(kFarmCategorySlotMachine, 1);
    for (int index = 0; index < 10; ++index) {
        // Asked before each new star, that is with 0 to 9 stars held; only the tenth calls for the
        // higher level.
        EXPECT_FALSE(buildings.getIsNeedPlayStarLevelLevelup(building));
        system().upStarWithAchievementFID(fidAt(index), 0, 0);
        system().submitPlatformAchievement();
    }
    EXPECT_TRUE(buildings.getIsNeedPlayStarLevelLevelup(building));
    EXPECT_EQ(buildings.getStarLevel(kFarmCategorySlotMachine, 1), 1);

    // A machine without stars adds no report, so the number stays at ten.
    CGameData::data()->setSlotMachineWithFID(11);
    system().submitPlatformAchievement();
    const std::vector<std::string> reports = calls("submitAchievement");
    ASSERT_THAT(reports, SizeIs(10));
    EXPECT_EQ(reports.front(), "wildwheatslots 3");
    EXPECT_EQ(reports.back(), "wildwheatslots 33");
}

} // namespace
