/*
 * Joins a calendar, which picks the running row of an event table, to a saved count that belongs
 * to that row. Loading a save and the questions that choose again go through checkFarmActivity,
 * which clears the count when the row has changed. The const getters only read the row chosen
 * last, so a caller that needs a fresh answer asks hasFarmActivity first.
 */
#include "events/collection/CollectionEvent.h"

#include "core/GameUtils.h"
#include "engine/base/Text.h"
#include "events/EventTime.h"

using namespace engine;

namespace {
/// "{type,amount}"; anything else pays nothing.
Reward parseReward(std::string_view text)
{
    // "{5,100}" splits into 5 and 100. The split drops the braces, so the opening one is checked
    // on the text itself.
    const std::vector<std::string> fields = split(text, "{,} ");
    if (!text.starts_with('{') || fields.size() != 2)
        return {};
    return {parseInt(fields[0]), parseInt64(fields[1])};
}
} // namespace

void CollectionEvent::setActivitySaveDict(Record save)
{
    m_save = std::move(save);
    checkFarmActivity();
}

void CollectionEvent::checkFarmActivity()
{
    // False means that the save's count was not made for the row now chosen.
    if (!m_calendar.select(m_save))
        resetActivitySaveData();
}

void CollectionEvent::resetActivitySaveData()
{
    // The FID is stored with the zero, so that the next choice can tell that the count belongs to
    // this row.
    m_save.setInt("FID", getActivityFID());
    m_save.setInt("CollectNum", 0);
}

bool CollectionEvent::isActivityOpenWithFID(int fid) const { return isActivityOpenWithFID(fid, event_time::now()); }

bool CollectionEvent::hasFarmActivity()
{
    checkFarmActivity();
    return m_calendar.getCurrentType() > 0;
}

std::string CollectionEvent::getActivityValue(std::string_view column)
{
    checkFarmActivity();
    return m_calendar.getCurrentRow().getString(column);
}

int CollectionEvent::getFarmObjectType() { return parseInt(getActivityValue("FarmObjectType")); }

int64_t CollectionEvent::getActivityEndTime() const
{
    const Record row = m_calendar.getCurrentRow();
    // With no row the end time is 0, which reads as long past.
    return row ? GameUtils::strDateToLongTime(row.getString("EndTime")) : 0;
}

std::string CollectionEvent::getActivityFileNameSuffix() const
{
    return m_calendar.getCurrentRow().getString("FileNameSuffix");
}

std::string CollectionEvent::getActivityFileNameSuffix(int eventType)
{
    // The type is asked through the virtual method, so an override that chooses the row again does
    // so before the suffix is read.
    return getActivityType() == eventType ? getActivityFileNameSuffix() : std::string();
}

std::vector<int> CollectionEvent::getActivityCollectNumData() const
{
    return m_calendar.getCurrentRow().getIntList("CollectNum");
}

int CollectionEvent::getActivityCollectMaxNum() const
{
    const std::vector<int> thresholds = getActivityCollectNumData();
    // The largest is searched for, so the thresholds need not be sorted; the empty list is handled
    // apart because ranges::max requires an element.
    return thresholds.empty() ? 0 : std::ranges::max(thresholds);
}

std::vector<Reward> CollectionEvent::getActivityRewardNumData() const
{
    std::vector<Reward> rewards;
    for (const std::string& text : split(m_calendar.getCurrentRow().getString("RewardNum"), "#"))
        rewards.push_back(parseReward(text));
    return rewards;
}

std::vector<int> CollectionEvent::getActivityProductFIDArray() const
{
    return m_calendar.getCurrentRow().getIntList("CollectType");
}

int CollectionEvent::getActivityProductFID() const
{
    const std::vector<int> products = getActivityProductFIDArray();
    return products.empty() ? 0 : products.front();
}
