#pragma once

#include "tools/pack/tables/DesignTable.h"

namespace pack {

/// Fills in the levels that the plan leaves out, each number on the straight line between its neighbours. The first
/// column is the level.
DesignTable expandCurve(const DesignTable& plan);

} // namespace pack
