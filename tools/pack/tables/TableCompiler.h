#pragma once

#include "tools/pack/jobs/Packer.h"

namespace pack {

/// data/: every design table as .csv and deflated as .cnf, and the save of a new game. Nothing is written unless the
/// tables agree with each other.
void addTableJobs(Packer& packer);

} // namespace pack
