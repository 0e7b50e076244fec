/*
 * Turns a plan of yearly events into dated rows for a span of years. For each year, every plan row
 * is paired with the row after it, the last one with the first row of the next year, and the day
 * before that start becomes its end. Rows are then clipped to the span.
 */
#include "tools/pack/tables/Calendar.h"

#include <cstdio>

namespace pack {
namespace {
using namespace std::chrono;

constexpr int kIdsPerYear = 100;

sys_days startOf(const Record& event, int inYear)
{
    unsigned monthNumber = 0;
    unsigned dayNumber = 0;
    char rest = 0;
    // The %c catches trailing characters: "12-24x" converts three items instead of two and is
    // refused. As the date is checked in each year, "02-29" fails at the first year that is not a
    // leap year.
    const bool parsed = std::sscanf(event.text("Starts").c_str(), "%2u-%2u%c", &monthNumber, &dayNumber, &rest) == 2;
    const year_month_day date{year(inYear), month(monthNumber), day(dayNumber)};
    event.require(parsed && date.ok(), "Starts: \"{}\" is not a month-day of every year", event.text("Starts"));
    return date;
}

std::string dateText(year_month_day date)
{
    return fmt::format("{}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}
} // namespace

DesignTable expandCalendar(const DesignTable& plan, int firstYear, int lastYear)
{
    DesignTable table{plan.where, {"FID", "OpenState", "StartTime", "EndTime"}};
    std::ranges::remove_copy(plan.columns, std::back_inserter(table.columns), "Starts");

    const sys_days opening = year(firstYear) / January / 1;
    const sys_days closing = year(lastYear) / December / 31;
    // The last event of the year before may reach into the first days.
    for (int inYear = firstYear - 1; inYear <= lastYear; ++inYear) {
        for (size_t i = 0; i < plan.rows.size(); ++i) {
            const size_t next = (i + 1) % plan.rows.size();
            const sys_days firstDay = startOf(plan.rows[i], inYear);
            const sys_days lastDay = startOf(plan.rows[next], next == 0 ? inYear + 1 : inYear) - days(1);
            plan.rows[next].require(firstDay <= lastDay, "Starts must rise from row to row");
            // In the extra first year this drops all events but one that runs past New Year.
            if (lastDay < opening)
                continue;

            Record& row = table.rows.emplace_back(plan.rows[i]);
            // Row index 2 in 2030 gives 2030 * 100 + 2 + 1 = 203003, so a plan has room for 99
            // events a year.
            row.set("FID", static_cast<size_t>(inYear) * kIdsPerYear + i + 1);
            row.set("OpenState", 1);
            row.set("StartTime", dateText(std::max(firstDay, opening)) + " 00:00:00");
            row.set("EndTime", dateText(std::min(lastDay, closing)) + " 23:59:59");
        }
    }
    return table;
}

} // namespace pack
