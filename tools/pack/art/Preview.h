#pragma once

#include "tools/pack/art/Bitmap.h"

namespace pack {

class Packer;

/// A captioned contact sheet of the pictures and fonts whose name, sheet or source file matches one of the patterns
/// ("kit.plist,icon_*,art/farm/*"), at `zoom` pixels per point or as much less as it takes to show them all.
Bitmap drawPreview(Packer& packer, std::string_view patterns, double zoom);

} // namespace pack
