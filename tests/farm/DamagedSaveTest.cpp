// Whatever a save holds and wherever the clock stands, the farm and the store go on. These tests are at their strongest
// under the sanitizers.

#include "core/CGameData.h"
#include "engine/base/Json.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "farm/town/CFarmVilleOrderSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/email/CSendingioSystem.h"
#include "store/facebook/CFBSystem.h"
#include "store/offer/CIapActivitySystem.h"
#include "store/vip/CVipSystem.h"
#include "store/wheel/CIapWheelSystem.h"
#include "tests/support/game/GameTest.h"

#include <fmt/format.h>

using namespace engine;

namespace {
// Top-level keys of the save; the damage test walks down from each of them.
constexpr const char* kParts[] = {"warehouseData",   "farmBuildData",      "orderTaskData", "machiningData",
                                  "playerShopData",  "farmVilleData",      "vipData",       "iapWheelData",
                                  "iapActivityData", "friendBounsDataNew", "shareData",     "nsendingio"};

/// Long lists repeat themselves.
constexpr int kMaxEntriesOfAKind = 2;

// Exercises the farm systems mostly for their side effects, ignoring results that depend on the
// save. The few expectations have to hold for any save and any clock.
void playFarm()
{
    CWarehouseSystem* warehouse = CWarehouseSystem::config();
    warehouse->addResWithFID(1, 10, false, true);
    warehouse->getSortKeyResArray();
    warehouse->getNextLevelCapacity();
    warehouse->levelUp();

    CFarmBuildSystem::config()->openFarmBuildingWithSlotMachineFID(2);
    CFarmBuildSystem::config()->getBuildCompleteTimeWithFarmBuildingFID(11);

    CFarmMachineSystem* machines = CFarmMachineSystem::config();
    machines->getSpeedupProductNeedGemsWithMachineFID(1);
    machines->updateForCompletedProducts();
    // Finished goods are first updated and then taken out, so the add below meets a queue that has
    // just been worked on; it must succeed whatever that queue held when loaded.
    machines->removeCompletedProductWithMachineFID(1);
    EXPECT_TRUE(machines->addProductDataWithMachineFID(1, 2001));
    machines->getIncreaseNeedGemsWithMachineFID(1);
    machines->addSiteNumWithMachineFID(1);
    machines->upMachineStarLevel(1);

    COrderSystem* orders = COrderSystem::config();
    orders->hasCompleteOrder();
    orders->getOrderNeedProductWithFID(1);
    orders->setOrderCompleteWithIndex(1);
    orders->addOrderScore();
    orders->autoGenerateOrder();

    CPlayerShopSystem* shop = CPlayerShopSystem::config();
    shop->returnGoods(0);
    shop->increaseSlot();
    shop->addGoods(0, 1, 1);

    CFarmVilleOrderSystem* town = CFarmVilleOrderSystem::config();
    town->getOrderAwardedCoins(11);
    town->updateOnTimer();
    // A fresh order is set up first, so the remaining time must be positive even if the loaded
    // order was damaged or long past.
    town->initOrder(11);
    EXPECT_GT(town->getOrderRefreshRemainTime(11), 0);
    CGameData::data()->checkAddNotification();
}

// Does for the store what playFarm does for the farm; the wheel's value must come out as at least
// 2 whatever iapWheelData holds.
void playStore()
{
    CVipSystem::config()->canGetDailyReward();
    CVipSystem::config()->getNextLevelUpReward_VipID();
    CIapWheelSystem::config()->setIapInfo("coin2", 2, 1000);
    EXPECT_GE(CIapWheelSystem::config()->caculateCurrentIapBeiValue(), 2);
    CIapActivitySystem::config()->canAutoPopup();
    CFBSystem::config()->publishFeedSuccess();
    CFBSystem::config()->checkIsCompletedAllBouns();
    CSendingioSystem::getInstance()->isUserConfirmed();
}

using Replace = std::function<void(Value)>;

/// Visits a value and all below it, each with the means to replace it.
void visitValues(const std::string& path, const Value& value, const Replace& replace,
                 const std::function<void(const std::string&, const Replace&)>& visit)
{
    visit(path, replace);
    // Puts the sound value back before going deeper. Without this the children would hang from a
    // value no longer in the tree, and more than one place would be damaged at a time.
    replace(value);
    if (Array* array = value.asArray()) {
        for (int i = 0; i < std::min(array->size(), kMaxEntriesOfAKind); ++i)
            visitValues(
                fmt::format("{}/{}", path, i), Value(array->get(i)), [=](const Value& v) { array->set(i, v); }, visit);
    }
    int records = 0;
    for (const std::string& key : Record(value).keys()) {
        const Value child = Record(value).get(key);
        // Plain values and lists are always visited; the limit counts records alone. Three records
        // and five numbers under one key give 2 + 5 = 7 visits. The callback may capture by
        // reference because it is used before this call returns.
        if (!child.asDictionary() || ++records <= kMaxEntriesOfAKind)
            visitValues(
                fmt::format("{}/{}", path, key), child, [&](const Value& v) { Record(value).set(key, v); }, visit);
    }
}

class DamagedSave : public GameTest {
protected:
    // Plays once on a healthy save, so that its parts hold real entries by the time a test damages
    // them or moves the clock.
    void SetUp() override
    {
        startRules(R"({"level": "105"})");
        playFarm();
        playStore();
    }
};
} // namespace

TEST_F(DamagedSave, AnyOneValueMayBeMissingOfTheWrongKindOrExtreme)
{
    // Parsed from text, this copy is separate from the live save. Each round loads a fresh print
    // of it, so nothing that playing changed carries over to the next bad value.
    Record sound = json::parse(CGameData::data()->getSaveString());
    const auto damage = [&](const std::string& path, const Replace& replace) {
        // Wrong kinds come first, then the smallest 64-bit and largest 32-bit integers, written as
        // text like other numbers in the save, and last a number too large for any integer type.
        for (const char* bad : {"null", "[]", "{}", R"("-9223372036854775808")", R"("2147483647")", "1e300"}) {
            SCOPED_TRACE(path + " = " + bad);
            replace(json::parseValue(bad));
            // A failed ASSERT returns from this lambda only: the path's other bad values are
            // skipped, but visitValues restores the value and carries on.
            ASSERT_TRUE(CGameData::data()->readGameData(json::print(sound.dictionary())));
            playFarm();
            playStore();
            releaseFrameObjects();
        }
    };
    for (const char* part : kParts)
        visitValues(
            part, Value(sound.get(part)), [&](const Value& value) { sound.set(part, value); }, damage);
}

TEST_F(DamagedSave, TheClockMayStandAnywhere)
{
    // One farm lives through all four times, so the clock jumps back as well as forward. The 2038
    // time lies minutes before signed 32-bit seconds run out, so end times worked out from it can
    // cross that limit.
    for (const char* time :
         {"2001-01-01 00:00:00", "2038-01-19 03:00:00", "2090-01-01 00:00:00", "1970-01-02 00:00:00"}) {
        SCOPED_TRACE(time);
        setClock(time);
        playFarm();
        playStore();
        wait(0.3);
    }
}

TEST_F(DamagedSave, NothingIsWrittenToASaveThatHasBeenReplaced)
{
    // Holds on to the old save after it has been replaced, so that a late write through a stale
    // handle would show up in the comparison.
    const Record replaced = save();
    changeSave("{}");
    const std::string before = json::print(replaced.dictionary());
    // A day's jump makes timed work due, giving the systems a reason to write.
    jump(86400);
    playFarm();
    playStore();
    EXPECT_EQ(json::print(replaced.dictionary()), before);
}
