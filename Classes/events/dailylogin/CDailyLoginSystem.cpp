/*
 * Keeps the run of login days in a save record and turns it into a reward. loginOperation has to
 * run after the save is set and before the reward is asked for, since it moves the count and makes
 * the gift due again.
 */
#include "events/dailylogin/CDailyLoginSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "events/EventTime.h"
#include "store/vip/CVipSystem.h"

namespace {
constexpr int kReminderHour = 8;

int rewardOfDay(const Record::Key& day)
{
    return CDataConfig::config()->getDailyLoginInfoDic().getRecord(day).getInt("DailyLoginReward");
}
} // namespace

CDailyLoginSystem* CDailyLoginSystem::config() { return &engine::immortal<CDailyLoginSystem>(); }

void CDailyLoginSystem::loginOperation()
{
    const int64_t now = event_time::now();
    // Read before the next line overwrites it.
    const int64_t last = event_time::read(m_save, "lastLoginDay");
    m_save.setInt("lastLoginDay", now);

    // The day of the month alone would take 5 March and 5 April for the same day, so the logins
    // must also lie less than 48 hours apart. A last login later than now, as after the clock was
    // set back, is not recent either.
    const bool isRecent = last <= now && now - last < int64_t{2} * kSecondsPerDay;
    // A second login on the same day keeps both the count and the taken mark.
    if (isRecent && event_time::isSameDayOfMonth(last, now))
        return;
    // From the 5th to the 6th adds one. From late on the 5th to early on the 7th is under 48 hours
    // too, but the day before now is the 6th, so the run starts again at 1.
    if (isRecent && event_time::isSameDayOfMonth(last, now - kSecondsPerDay))
        m_save.addInt("totalLoginNum", 1);
    else
        m_save.setInt("totalLoginNum", 1);
    m_save.setInt("isClollectedReward", 0);
}

void CDailyLoginSystem::modifyDLDataProperty(std::string_view key, int value, bool save)
{
    m_save.setInt(key, value);
    if (save)
        CGameData::saveGameData();
}

// The count itself goes on past seven: 9 days pay as day 7, and the 0 of an empty save pays as day
// 1.
int CDailyLoginSystem::getRewardDay() const { return std::clamp(getDLDataProperty("totalLoginNum"), 1, kRewardDays); }

int CDailyLoginSystem::getCurLoginReward() const { return rewardOfDay(getRewardDay()); }

int64_t CDailyLoginSystem::getCurLoginRewardWithVip() const
{
    const int64_t reward = getCurLoginReward();
    // The division comes last and drops the fraction: 1000 with 20 percent is 1000 + 20000 / 100 =
    // 1200.
    return reward + CVipSystem::config()->getDailyBounsIncrease() * reward / 100;
}

std::vector<int> CDailyLoginSystem::getDL_RewardInfo() const
{
    std::vector<int> rewards;
    for (const std::string& day : CDataConfig::config()->getDailyLoginInfoDic().keys())
        rewards.push_back(rewardOfDay(day));
    return rewards;
}

int CDailyLoginSystem::getNextDayCanGetRewardTime() const
{
    const int64_t now = event_time::now();
    std::tm tomorrow = engine::clock::toLocalTime(now);
    // mktime carries the overflow, so 32 January becomes 1 February.
    ++tomorrow.tm_mday;
    tomorrow.tm_hour = kReminderHour;
    tomorrow.tm_min = tomorrow.tm_sec = 0;
    // Lets mktime find out whether summer time holds tomorrow, so that a night when the clocks
    // change is counted in true seconds.
    tomorrow.tm_isdst = -1;
    return static_cast<int>(std::mktime(&tomorrow) - now);
}
