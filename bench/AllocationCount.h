#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `operator new` so far.
size_t countAllocations();

} // namespace bench
