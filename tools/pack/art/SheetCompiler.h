#pragma once

#include "tools/pack/art/ArtIndex.h"

namespace pack {

/// Writes a sheet's .plist and its texture.
void compileSheet(const ArtIndex::Sheet& sheet, Job& job);

} // namespace pack
