#pragma once

#include "tools/pack/art/ArtIndex.h"
#include "tools/pack/art/Destination.h"

namespace pack {

/// Writes a sheet's .plist and its texture there.
void compileSheet(const ArtIndex::Sheet& sheet, const Destination& destination, Job& job);

} // namespace pack
