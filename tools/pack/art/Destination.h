#pragma once

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/source/Element.h"

#include <functional>

namespace pack {

class Job;

/// Where a sheet, picture or font goes, and at how many pixels per point: its `folder` and `density` attributes.
struct Destination {
    /// The one that the element gives.
    explicit Destination(const Element& element);
    Destination(std::string folder, int density) : folder(std::move(folder)), density(density) {}

    /// The one that the element gives and, when its folder belongs to the set at two pixels a point ("2x",
    /// "localized/2x/en"), its twin at one pixel a point in the same place of the other set ("1x", "localized/1x/en").
    /// A window that shows one pixel a point loads the twin, which holds a quarter of the pixels.
    static std::vector<Destination> allOf(const Element& element);

    std::string pathOf(std::string_view name) const { return fmt::format("{}/{}", folder, name); }

    /// Writes a picture file. `make` is not called when the cache has the file for that recipe.
    void writePicture(Job& job, const std::string& name, std::string_view recipe,
                      const std::function<Bitmap()>& make) const;

    std::string folder;
    int density;
};

} // namespace pack
