/*
 * Fills the gaps between the rows of a plan by interpolating every column in whole numbers. The
 * first row is copied, and each later row adds the levels after its predecessor up to and
 * including its own.
 */
#include "tools/pack/tables/Curve.h"

namespace pack {

DesignTable expandCurve(const DesignTable& plan)
{
    if (plan.rows.empty())
        fail(plan.where, "a curve needs a row");

    const std::string& level = plan.columns.front();
    DesignTable table{plan.where, plan.columns, {plan.rows.front()}};
    for (size_t i = 1; i < plan.rows.size(); ++i) {
        const Record& from = plan.rows[i - 1];
        const Record& to = plan.rows[i];
        const int64_t steps = to.number(level) - from.number(level);
        to.require(steps > 0, "{} must rise from row to row", level);
        for (int64_t step = 1; step <= steps; ++step) {
            Record& row = table.rows.emplace_back(to);
            // Multiplying before dividing keeps the precision: from 10 to 20 in three steps gives
            // 13, 16 and exactly 20.
            for (const std::string& column : plan.columns)
                row.set(column, from.number(column) + (to.number(column) - from.number(column)) * step / steps);
        }
    }
    return table;
}

} // namespace pack
