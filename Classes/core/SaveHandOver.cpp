/*
 * Splits the save document by its top-level keys and passes each piece to the system that keeps
 * its state there. `part` makes sure that a piece exists, filling it from a small JSON template if
 * need be, and returns a view that shares the document's own dictionary. Changes made by a system
 * therefore land in the document without being copied back. The calls run one after another in a
 * fixed order.
 */
#include "core/SaveHandOver.h"

#include "casino/effects/CSceneEffectSystem.h"
#include "engine/base/Json.h"
#include "events/attendance/CAttendanceSystem.h"
#include "events/collection/CFarmActivityExtraSystem.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/dailylogin/CDailyLoginSystem.h"
#include "events/friends/CFriendsActivitySystem.h"
#include "events/ghost/CGhostActivity.h"
#include "events/iaplottery/CIapLotteryActivitySystem.h"
#include "events/lottery/CLotterySystem.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "events/wheel/CWheelSystem.h"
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
#include "ui/guide/CGameGuideSystem.h"

namespace {
// Stored saves carry these keys, misspellings included.
constexpr std::string_view kNewVip = R"({"getLevelUpRewardLevel": "0", "getDailyRewardTime": "0"})";
// Numbers are written as text, as `Record` stores them. The login total starts at 1, not 0.
constexpr std::string_view kNewDailyLogin = R"({"lastLoginDay": "0", "totalLoginNum": "1", "isClollectedReward": "0"})";
constexpr std::string_view kNewIapWheel =
    R"({"2": "0", "5": "0", "10": "0", "20": "0", "50": "0", "100": "0", "8": "0", "40": "0"})";
// Here -1, not 0, is the starting value of the gift fields, and the nested "2" is a dictionary of
// its own.
constexpr std::string_view kNewGhost = R"({"2": {"showNum": "0"}, "giftPosition": "-1", "giftType": "-1"})";
constexpr std::string_view kNewFriendBonus = R"({"completedBounsLevel": "-1"})";
constexpr std::string_view kNewShares = R"({"lastShareDay": "0", "shareNum": "0"})";
constexpr std::string_view kNewWheel = R"({"resetTime": "0"})";
} // namespace

// `root` must view a real dictionary. On a view of nothing the writes are ignored, and the systems
// would be handed views of nothing.
void handOverSave(Record root)
{
    // A template is used whole or not at all. A dictionary already in the save isn't merged with
    // it, so a field added to a template doesn't reach players who have that part, and its system
    // must cope with the field missing.
    const auto part = [&root](std::string_view key, std::string_view whenMissing = "{}") {
        // False for a missing key and for a value that isn't a dictionary; the latter is
        // overwritten. An empty dictionary counts as present and stays empty.
        if (!root.getRecord(key))
            root.set(key, engine::json::parse(whenMissing));
        // Looked up again after the write, so that the view is of the dictionary now inside
        // `root`.
        return root.getRecord(key);
    };

    // The order matters: a system that catches up on the time away asks those before it.
    CWarehouseSystem::config()->setWarehouseDict(part("warehouseData"));
    CFarmBuildSystem::config()->setSavedDict(part("farmBuildData"));
    COrderSystem::config()->setOrderDict(part("orderTaskData"));
    CFarmMachineSystem::config()->setSavedDict(part("machiningData"));
    CGameGuideSystem::config()->setSavedDict(part("gameGuideData"));
    // The one part that is an array, so `ensureArray` does the work of `part` here.
    CPlayerShopSystem::config()->setSavedArray(root.ensureArray("playerShopData"));
    CVipSystem::config()->setUserVipData(part("vipData", kNewVip));
    CDailyLoginSystem::config()->setDic_DL_Data(part("dailyLoginData", kNewDailyLogin));
    // Needs the login data set on the line before. The systems further down haven't been given
    // their parts by this pass yet, so the login step must not count on them.
    CDailyLoginSystem::config()->loginOperation();
    CIapWheelSystem::config()->setIapUserIndexDic(part("iapWheelData", kNewIapWheel));
    CGhostActivity::config()->setUserFlyActivityInfo(part("flyActivityData", kNewGhost));
    // This system keeps two separate parts, each with its own template.
    CFBSystem::config()->setFriendBounsDict(part("friendBounsDataNew", kNewFriendBonus));
    CFBSystem::config()->setShareDict(part("shareData", kNewShares));
    CWheelSystem::config()->setWheelSaveDict(part("wheelData", kNewWheel));
    // The second part is only read: `getRecord` doesn't create it, so a save without
    // "limitedOrderData" passes a false view and gains no empty entry.
    CLimitedOrderSystem::config()->updateSavedDict(part("newLimitedOrderData"), root.getRecord("limitedOrderData"));
    CAdvancedLimitedOrderSystem::config()->updateSavedDict(part("advancedLimitedOrderData"));
    CUpdateBonusSystem::config()->updateSavedDict(part("updateBonusData"));
    CTaskDailySystem::getInstance()->updateSavedDict(part("taskDailyData"));
    CFarmActivitySystem::config()->setActivitySaveDict(part("farmActivityData"));
    CFarmActivityExtraSystem::config()->setActivitySaveDict(part("farmActivityExtraData"));
    CFriendsActivitySystem::config()->setActivitySaveDict(part("friendsActivityData"));
    CLotterySystem::config()->updateSavedDict(part("lotteryData"));
    CFarmVilleOrderSystem::config()->updateSavedDict(part("farmVilleData"));
    CIapActivitySystem::config()->setActivitySaveDict(part("iapActivityData"));
    CTasksActivitySystem::config()->updateSavedDict(part("tasksActivityData"));
    CIapLotteryActivitySystem::config()->updateSavedDict(part("iapLotteryActivityData"));
    CAttendanceSystem::config()->updateSavedDict(part("attendanceData"));
    CSceneEffectSystem::getInstance()->updateSavedDict(part("sceneEffectData"));
    // As with the other keys, the spelling is what finds the stored part. Renaming one would make
    // an existing save look as if it had none.
    CSendingioSystem::getInstance()->updateSavedDict(part("nsendingio"));
}
