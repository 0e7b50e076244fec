/*
 * Checks how farm buildings are listed, started, given a status and matched to downloaded art. A
 * building can be reached by its own number or by that of the slot machine it houses, and both
 * lead to the same entry in farmBuildData. The tests change status through either number, then
 * look at the save, the save count and the answers of the system.
 */
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/town/CFarmVilleOrderSystem.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {
class Buildings : public GameTest {
protected:
    static CFarmBuildSystem& buildings() { return *CFarmBuildSystem::config(); }
};

constexpr int kCoop = 12; // Houses slot machine 2, and takes 30 seconds to build.
} // namespace

TEST_F(Buildings, ANewFarmHasOneBuildingOfEachKind)
{
    startRules(R"({"level": "10"})");
    EXPECT_THAT(buildings().getAllOpenedMachineFID(true), ElementsAre(1));
    EXPECT_THAT(buildings().getAllOpenedMachiningFID(true), ElementsAre(1));
    // With false the lists also name what the level allows but nobody has built yet.
    EXPECT_THAT(buildings().getAllOpenedMachineFID(false), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(buildings().getAllOpenedMachiningFID(false, 6, 13), ElementsAre(2, 3, 4));
    EXPECT_EQ(engine::json::print(save().getRecord("farmBuildData").get(kCoop)),
              R"({"buildingStatus":"0","buildTime":"-1","isNeedPlayLevelup":"0"})");

    EXPECT_EQ(buildings().getBuildingStatusWithSlotMachineFID(99), kBuildingStatusNone);
    EXPECT_FALSE(buildings().openFarmBuildingWithSlotMachineFID(99));
}

TEST_F(Buildings, ConstructionStartsOnceAndIsSaved)
{
    startRules();
    const int64_t start = engine::clock::nowSeconds();
    EXPECT_TRUE(buildings().openFarmBuildingWithSlotMachineFID(2));
    jump(10);
    // The second request names the same building by its own number and is refused. Had it been
    // accepted ten seconds in, the completion time would be start + 40 instead of start + 30.
    EXPECT_FALSE(buildings().openFarmBuildingWithFarmBuildingFID(kCoop));

    restart();
    EXPECT_EQ(buildings().getBuildCompleteTimeWithFarmBuildingFID(kCoop), start + 30);
    // Machine 2 is already listed although 20 of its 30 seconds are still to run.
    EXPECT_THAT(buildings().getAllOpenedMachineFID(true), ElementsAre(1, 2));
}

TEST_F(Buildings, OpeningATownBuildingBringsItsCustomerButTheLobbysSetterDoesNot)
{
    startRules(R"({"level": "110"})");
    EXPECT_TRUE(buildings().setFarmBuildingStatusWithSlotMachineFID(12, kBuildingStatusOpen));
    EXPECT_EQ(saveCount(), 0);

    EXPECT_TRUE(buildings().setFarmBuildingStatusWithFarmBuildingFID(58, kBuildingStatusOpen));
    EXPECT_THAT(CFarmVilleOrderSystem::config()->getOrders(), ElementsAre(Field(&TownOrder::slotsMachineFID, 11)));

    // Clears the count, so that the zero below speaks for the repeated call alone: setting a
    // status the building already has succeeds without a save.
    forgetCalls();
    EXPECT_TRUE(buildings().setFarmBuildingStatusWithFarmBuildingFID(58, kBuildingStatusOpen));
    EXPECT_EQ(saveCount(), 0);
}

TEST_F(Buildings, OnlyARealBuildingTakesAStatus)
{
    // A save may still hold an entry made for a number that is no building: it loads, and stays as it was.
    startRules(R"({"farmBuildData": {"9999": {"buildingStatus": "1", "buildTime": "5", "isNeedPlayLevelup": "0"}}})");
    struct Case {
        int fid;
        bool takes;
    };
    // 1 is the farmhouse, which is no building; 500 has no row at all.
    for (const auto [fid, takes] : {Case{kCoop, true}, {-1, false}, {1, false}, {500, false}, {9999, false}}) {
        SCOPED_TRACE(fid);
        forgetCalls();
        EXPECT_EQ(buildings().setFarmBuildingStatusWithFarmBuildingFID(fid, kBuildingStatusBuilt), takes);
        EXPECT_EQ(saveCount(), takes ? 1 : 0);
        // For 9999 the answer is none even though its saved entry says 1, so the table decides
        // before the save is looked at.
        EXPECT_EQ(buildings().getBuildingStatusWithFarmBuildingFID(fid),
                  takes ? kBuildingStatusBuilt : kBuildingStatusNone);
        // Refused numbers must not leave a new entry behind; 9999 is left out because its entry
        // came with the save.
        if (fid != 9999)
            EXPECT_EQ(save().getRecord("farmBuildData").has(fid), takes);
    }
    EXPECT_EQ(save().getRecord("farmBuildData").getRecord(9999).getInt("buildingStatus"), 1);
}

TEST_F(Buildings, DownloadedArtIsLookedForUnderTheNameOfItsStar)
{
    answer(SNSGameHelper_isDownloadFileExists,
           [](NullableText name) { return name == "room_9_ani.pvr.ccz" || name == "farm_slotsmachine_9_1.pvr.ccz"; });
    startRules();
    const int remote = buildings().getFarmBuildingFID(kFarmCategorySlotMachine, 9);
    EXPECT_TRUE(buildings().checkMachineRemoteFileIsDownloadComplete(remote, ""));
    EXPECT_TRUE(buildings().checkMachineRemoteFileIsDownloadComplete(remote, "_1"));
    EXPECT_FALSE(buildings().checkMachineRemoteFileIsDownloadComplete(remote, "_2"));
    // The coop counts as complete though the helper knows no file for it, while a number without a
    // row counts as incomplete.
    EXPECT_TRUE(buildings().checkMachineRemoteFileIsDownloadComplete(kCoop, "_2"));
    EXPECT_FALSE(buildings().checkMachineRemoteFileIsDownloadComplete(9999, ""));
}
