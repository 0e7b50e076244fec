#pragma once

#include "tools/pack/jobs/Packer.h"

namespace pack {

/// One function for each kind of source, which adds that kind's jobs.
std::span<const Packer::Compiler> allCompilers();

} // namespace pack
