/*
 * Parses the table's dates once, in the constructor, and from then on only compares epoch seconds.
 * select stores the FID of the chosen row, which the getters for row, type and text read, so it
 * has to run before them.
 */
#include "events/EventCalendar.h"

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/base/Text.h"
#include "events/EventTime.h"

EventCalendar::EventCalendar(Record table) : m_table(std::move(table))
{
    for (const std::string& key : m_table.keys()) {
        const Record row = m_table.getRecord(key);
        // Rows that are switched off get no window: isOpen is false for them at any time, though
        // getRow still finds them.
        if (row.getBool("OpenState"))
            m_windows.push_back({engine::parseInt(key), GameUtils::strDateToLongTime(row.getString("StartTime")),
                                 GameUtils::strDateToLongTime(row.getString("EndTime"))});
    }
}

bool EventCalendar::isOpen(int fid, int64_t now) const
{
    const auto window = std::ranges::find(m_windows, fid, &Window::fid);
    return window != m_windows.end() && window->contains(now);
}

bool EventCalendar::select(const Record& save)
{
    const int64_t now = event_time::now();
    const int savedFID = save.getInt("FID");
    if (isOpen(savedFID, now)) {
        m_currentFID = savedFID;
        // If the save has no FID, the default read above may still match an open row, but there is
        // no saved progress to keep.
        return save.has("FID");
    }
    const auto open = std::ranges::find_if(m_windows, [now](const Window& window) { return window.contains(now); });
    m_currentFID = open != m_windows.end() ? open->fid : 0;
    return false;
}

int EventCalendar::getCurrentType() const { return m_currentFID < 1 ? 0 : getCurrentRow().getInt("Type"); }

std::string EventCalendar::getLocalizedColumn(std::string_view column) const
{
    const Record row = getCurrentRow();
    return row ? CGameConfig::getLocalizedString(row.getString(column)) : std::string();
}
