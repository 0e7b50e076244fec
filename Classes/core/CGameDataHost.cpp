// What the host asks of the player's state: scores, reminders and the progress of its downloads.

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "events/dailylogin/CDailyLoginSystem.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/shop/CPlayerShopSystem.h"

namespace {
constexpr std::string_view kAction = "Open";
constexpr std::string_view kSound = "sounds/hen_01.mp3";

// 4 * 3600 = 14400 seconds of waiting.
constexpr int kFreeChipsWorthATrip = 4 * kSecondsPerHour;

// In the order of a visit: an hour before arrival, on docking, and an hour before departure.
constexpr std::string_view kShipReminders[] = {
    "Your ship will be here in 1 hour. Better get your cargo ready!",
    "Your ship just docked in the harbor. It’s a good chance to make some extra profit!",
    "Your ship will be leaving in 1 hour. Make sure it’s loaded with cargo before it leaves!",
};

// Schedules a reminder that many seconds from now. A moment that is now or already past gets none,
// so callers can pass a plain difference without checking its sign.
void remindIn(int64_t seconds, std::string_view text)
{
    if (seconds > 0)
        CGameConfig::addNotificationWithBody(text, kAction, kSound, seconds);
}

// A type of its own gives this map its own shared instance, which the two progress functions below
// have in common.
struct DownloadProgress : engine::TextMap<int> {};
} // namespace

int64_t CGameData::getNormalOrderScore() { return COrderSystem::config()->getOrderScore(); }

int64_t CGameData::getTimeLimitedOrderScore() { return CLimitedOrderSystem::config()->getOrderScore(); }

int64_t CGameData::getAdvancedTimeLimitedOrderScore() { return CAdvancedLimitedOrderSystem::config()->getOrderScore(); }

void CGameData::checkAddNotification() const
{
    // Without the host's consent nothing below is scheduled.
    if (!SNSFunction_getNotificationStatus())
        return;

    // Seconds since the free chips were last reset, subtracted in 64 bits. After 3600 seconds the
    // first reminder is due in 10800; from 14400 on it is left out.
    const int64_t accrued = int64_t{CGameConfig::getCurrentTime()} - freeBonusTime;
    remindIn(kFreeChipsWorthATrip - accrued, "Your free chips are ready to be collected.");
    // Free_Bonus_Max_Time_Count is also the cap in getFreeBonusWithLevel, so from this moment on
    // waiting adds no more chips.
    remindIn(Free_Bonus_Max_Time_Count - accrued, "Your bonus has peaked, collect it now!");

    // The two calls to the build system differ in category and text: one is for slot machines, the
    // other for farm machinery.
    CFarmBuildSystem::config()->addNotificationWithBody(
        kFarmCategorySlotMachine, "A slot machine has been unlocked, check it out!", kAction, kSound);
    CFarmBuildSystem::config()->addNotificationWithBody(
        kFarmCategoryMachine, "Construction of your farm machinery has completed, time to put it into action!", kAction,
        kSound);
    CFarmMachineSystem::config()->addNotificationWithBody(
        "All items produced by your farm machinery are ready to be collected!", kAction, kSound);
    remindIn(CDailyLoginSystem::config()->getNextDayCanGetRewardTime(),
             "Get a daily bonus just for playing. Collect today's bonus and then keep coming back every day for even "
             "bigger bonuses!");
    CPlayerShopSystem::config()->addNotificationWithBody(
        "Your shop has sold some items, it’s time to collect your takings!", kAction, kSound);
    // The three calls differ only in their text; the last argument is 0 for each of them.
    for (std::string_view text : kShipReminders)
        CLimitedOrderSystem::config()->addNotificationWithBody(text, kAction, kSound, 0);
}

int CGameData::getRemoteFileProgressWithID(std::string_view id)
{
    // Looking up with find adds no entry for an unknown id. Such an id reads as 0, the same as a
    // download that has just begun.
    const auto& percents = engine::immortal<DownloadProgress>();
    const auto found = percents.find(id);
    return found == percents.end() ? 0 : found->second;
}

void CGameData::updateRemoteFileDownloadProgress(std::string_view id, int percent)
{
    // An empty id is ignored. Otherwise the latest report replaces the one before, even if it is
    // lower, and the percentage is stored as given.
    if (!id.empty())
        engine::immortal<DownloadProgress>()[std::string(id)] = percent;
}
