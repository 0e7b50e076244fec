#pragma once

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/base/SourceError.h"

namespace pack {

class Cache;

/// A self-contained SVG document, with no text or outside reference in it: its pixels depend on `xml` alone.
struct Svg {
    std::string xml;
    /// In pixels.
    int width = 0;
    int height = 0;
    Location where;

    Bitmap render() const;
    Bitmap render(const Cache& cache) const;
};

} // namespace pack
