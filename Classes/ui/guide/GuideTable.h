#pragma once

#include "core/Record.h"

/// The numbers in a row of the tutorial's table.
namespace guide {

/// What opens a step. With any other number it is open from the start.
enum Condition : int { kAfterStep = 0, kAtSpin = 1, kFromLevel = 2, kWhenOffered = 3 };

/// What ends a step's overlay. With any other number it has none.
enum Overlay : int { kUntilTargetIsUsed = 1, kUntilAnyTap = 2 };

inline int fidOf(const Record& step) { return step.getInt("FID"); }
inline Condition conditionOf(const Record& step) { return static_cast<Condition>(step.getInt("OpenConditionType")); }
inline Overlay overlayOf(const Record& step) { return static_cast<Overlay>(step.getInt("Type")); }
inline bool hasOverlay(const Record& step)
{
    return overlayOf(step) == kUntilTargetIsUsed || overlayOf(step) == kUntilAnyTap;
}

} // namespace guide
