#include "tools/pack/art/Destination.h"

#include "tools/pack/art/ArtIndex.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
/// Cached files outlive the tool: raise this when the same recipe should give other bytes.
constexpr int kEncodingVersion = 1;

/// The folder with its part `from` replaced by `to`, or nothing when no part of it is `from`.
std::optional<std::string> replacePart(const std::string& folder, std::string_view from, std::string_view to)
{
    std::filesystem::path twin;
    bool replaced = false;
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        const bool isFrom = !replaced && part == from;
        twin /= isFrom ? std::filesystem::path(to) : part;
        replaced = replaced || isFrom;
    }
    return replaced ? std::optional(twin.string()) : std::nullopt;
}
} // namespace

Destination::Destination(const Element& element)
    : folder(element.get("folder", ArtIndex::kFolder)), density(element.integer("density", ArtIndex::kDensity))
{
    if (density < 1)
        fail(element.where, "density is 1 or more pixels per point");
}

std::vector<Destination> Destination::allOf(const Element& element)
{
    std::vector<Destination> all{Destination(element)};
    if (std::optional<std::string> twin = replacePart(all.front().folder, ArtIndex::kFolder, ArtIndex::kLowFolder))
        all.emplace_back(std::move(*twin), 1);
    return all;
}

void Destination::writePicture(Job& job, const std::string& name, std::string_view recipe,
                               const std::function<Bitmap()>& make) const
{
    const std::string fullRecipe = fmt::format("file {} {} {} {}", kEncodingVersion, name, density, recipe);
    job.write(pathOf(name), job.packer().cache().get(fullRecipe, [&] { return make().encode(name, density); }));
}

} // namespace pack
