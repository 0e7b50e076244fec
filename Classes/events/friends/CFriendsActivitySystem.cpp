/*
 * Finds the friends' event that is running and decides what a collection pays and whether one is
 * due. A save given to setActivitySaveDict is compared with the calendar at once; hasFarmActivity,
 * and through it isRewardReady, repeats that, so asking either may reset the record. The login
 * state is kept from the first question or from the login notification.
 */
#include "events/friends/CFriendsActivitySystem.h"

#include "core/CGameConfig.h"
#include "engine/base/Immortal.h"
#include "engine/base/NotificationCenter.h"
#include "store/facebook/CFBSystem.h"

using namespace engine;

CFriendsActivitySystem* CFriendsActivitySystem::config() { return &immortal<CFriendsActivitySystem>(); }

CFriendsActivitySystem::CFriendsActivitySystem()
    : CFriendsActivitySystem(CGameConfig::parserDictionaryWithCSVFile("friends_activity", "FID"))
{
}

CFriendsActivitySystem::CFriendsActivitySystem(Record table) : m_calendar(std::move(table))
{
    notifications().addObserver(this, "fbLoginSuccess", [this] { m_isLoggedIn = true; });
}

CFriendsActivitySystem::~CFriendsActivitySystem() { notifications().removeAllObservers(this); }

void CFriendsActivitySystem::setActivitySaveDict(Record save)
{
    setSavedDict(std::move(save));
    checkFriendsActivity();
}

void CFriendsActivitySystem::checkFriendsActivity()
{
    if (!m_calendar.select(m_save))
        resetActivitySaveData();
}

void CFriendsActivitySystem::resetActivitySaveData()
{
    m_save.setInt("FID", m_calendar.getCurrentFID());
    setLastRewardedTime(0);
}

bool CFriendsActivitySystem::hasFarmActivity()
{
    checkFriendsActivity();
    return getActivityType() > 0;
}

bool CFriendsActivitySystem::isActivityOpenWithFID(int fid) const { return m_calendar.isOpen(fid, event_time::now()); }

int64_t CFriendsActivitySystem::getRewardAmount(int friends) const
{
    // The minimum wins when the bounds cross.
    const auto amount = saturate<int64_t>(static_cast<float>(friends) * getRewardRate());
    // At 2 units a friend, with a minimum of 10 and a maximum of 100, 3 friends give 10, 20 give
    // 40 and 80 give 100.
    return std::max(std::min(amount, getRewardMaxCnt()), getRewardMinCnt());
}

bool CFriendsActivitySystem::isRewardReady()
{
    if (!hasFarmActivity())
        return false;
    if (!m_isLoggedIn.has_value())
        m_isLoggedIn = CFBSystem::isLogin();
    if (!*m_isLoggedIn)
        return !m_isActivityShowed;
    // With a last collection at 1000 and an interval of 600, the badge shows from 1601 on; without
    // friends it stays off.
    return CFBSystem::config()->getFriendsCount(kSortedAllFriends) > 0 &&
           event_time::now() > getLastRewardedTime() + getRewardIntervalTime();
}
