#include "tools/pack/art/Destination.h"

#include "tools/pack/art/ArtIndex.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
/// Cached files outlive the tool: raise this when the same recipe should give other bytes.
constexpr int kEncodingVersion = 1;
} // namespace

Destination::Destination(const Element& element)
    : folder(element.get("folder", ArtIndex::kFolder)), density(element.integer("density", ArtIndex::kDensity))
{
    if (density < 1)
        fail(element.where, "density is 1 or more pixels per point");
}

void Destination::writePicture(Job& job, const std::string& name, std::string_view recipe,
                               const std::function<Bitmap()>& make) const
{
    const std::string fullRecipe = fmt::format("file {} {} {} {}", kEncodingVersion, name, density, recipe);
    job.write(pathOf(name), job.packer().cache().get(fullRecipe, [&] { return make().encode(name, density); }));
}

} // namespace pack
