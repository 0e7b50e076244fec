#pragma once

#include "tools/pack/art/Definitions.h"

namespace pack {

class Job;

/// A `<text>` as SVG paths around its own origin: wrapped, shrunk to fit, outlined and filled.
std::string drawLettering(const Element& text, Definitions& definitions, Job& job);

} // namespace pack
