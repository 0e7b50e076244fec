#pragma once

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/source/Element.h"

#include <functional>

namespace pack {

class Job;

/// Where a sheet, picture or font goes, and at how many pixels per point: its `folder` and `density` attributes.
struct Destination {
    explicit Destination(const Element& element);

    std::string pathOf(std::string_view name) const { return fmt::format("{}/{}", folder, name); }

    /// Writes a picture file. `make` is not called when the cache has the file for that recipe.
    void writePicture(Job& job, const std::string& name, std::string_view recipe,
                      const std::function<Bitmap()>& make) const;

    std::string folder;
    int density;
};

} // namespace pack
