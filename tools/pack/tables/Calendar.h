#pragma once

#include "tools/pack/tables/DesignTable.h"

namespace pack {

/// Repeats a year of events. Each row of the plan runs from its "Starts" (month-day) until the next one starts, so
/// exactly one is open at any moment of those years. The third event of 2030 gets the FID 203003.
DesignTable expandCalendar(const DesignTable& plan, int firstYear, int lastYear);

} // namespace pack
