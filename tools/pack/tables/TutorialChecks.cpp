/*
 * Checks that the steps of the tutorial can be reached and closed, and that the farm's opening
 * runs in its fixed order. Both parts follow the links that stepBefore reads from the open
 * condition of a step.
 */
#include "tools/pack/tables/Checks.h"

namespace pack {
namespace {
enum StepType { kUseTarget = 1, kTapAnywhere };

constexpr int kAfterStep = 0;
constexpr int kCircle = 1;
constexpr int kNoStep = -1;
// Each entry is followed by the step that must come next; kNoStep marks the end.
constexpr std::array kFarmOpening = {41, 46, 42, 47, kNoStep};
/// No screen completes these.
constexpr std::array kClosedByAnyTap = {22, 23, 26, 37, 48, 50, 51};

// Null means that the step waits for no other. A link to a step that does not exist fails instead,
// so it is not taken for the start of a chain.
const Record* stepBefore(const DesignTable& steps, const Record& step)
{
    if (step.number("OpenConditionType") != kAfterStep)
        return nullptr;
    const Record* before = steps.find("FID", step.number("OpenConditionValue"));
    step.require(before != nullptr, "OpenConditionValue {} is not in gameguide", step.text("OpenConditionValue"));
    return before;
}

void checkStep(const DesignTable& steps, const Record& step)
{
    size_t length = 0;
    // A chain without a repeat has at most as many steps as the table has rows. With 3 rows, a
    // fourth step proves a circle, and stopping there keeps the loop from running for ever.
    for (const Record* before = &step; before; before = stepBefore(steps, *before))
        step.require(++length <= steps.rows.size(), "the steps before this one go round in a circle");

    const int64_t type = step.number("Type");
    if (type == kUseTarget) {
        step.require(step.number("ClipShape") == kCircle && step.number("ClipWidth") > 0,
                     "only a circle lets the touch through to the target");
    }
    if (type == kUseTarget || type == kTapAnywhere)
        step.require(!step.text("Description").empty(), "an overlay needs a Description");
    if (std::ranges::count(kClosedByAnyTap, step.number("FID")))
        step.require(type == kTapAnywhere, "nothing else closes this step, so it needs Type {}", int(kTapAnywhere));
}

/// The farm follows the first row that waits for a step, and leaves for the lobby when there is none.
void checkFarmOpening(const DesignTable& steps)
{
    for (size_t i = 0; i + 1 < kFarmOpening.size(); ++i) {
        const Record* step = steps.find("FID", kFarmOpening[i]);
        if (step == nullptr)
            fail(steps.where, "the game needs a row with FID {}", kFarmOpening[i]);
        // Compares addresses, as both pointers lead into steps.rows. If two rows wait for the same
        // step, the upper one is found, so the order of the rows matters.
        const auto next =
            std::ranges::find(steps.rows, step, [&](const Record& row) { return stepBefore(steps, row); });
        // After 47 no row may follow, so the expected value there is kNoStep. The fault is
        // reported at the row that follows wrongly, or at the step itself if nothing follows it.
        const bool isLast = next == steps.rows.end();
        (isLast ? *step : *next)
            .require((isLast ? kNoStep : next->number("FID")) == kFarmOpening[i + 1],
                     "the farm's opening must run 41, 46, 42, 47 and end there");
    }
}
} // namespace

void checkTutorial(const DesignTables& tables)
{
    const DesignTable& steps = tables.at("gameguide");
    for (const Record& step : steps.rows)
        checkStep(steps, step);
    checkFarmOpening(steps);
}

} // namespace pack
