/*
 * Adds the jobs that make sheets, single pictures, fonts and copied files. addArtJobs() goes
 * through the ArtIndex, skips what only the base defines, and adds one job for each destination of
 * an element. The jobs keep references into the index, so it has to outlive them, while each has
 * its own copy of its Destination.
 */
#include "tools/pack/art/ArtCompiler.h"

#include "tools/pack/art/Destination.h"
#include "tools/pack/art/Drawing.h"
#include "tools/pack/art/FontCompiler.h"
#include "tools/pack/art/SheetCompiler.h"
#include "tools/pack/art/SystemFont.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
void compilePictureFile(const Element& picture, const Destination& destination, Job& job)
{
    const Svg svg = drawPicture(picture, destination.density, job);
    // Rendering is handed over as a function, so it costs nothing unless writePicture() calls it.
    // The function refers to the local `svg` and must not be kept for later.
    destination.writePicture(job, picture.get("name"), svg.xml, [&] { return svg.render(); });
}

/// The job for the destination that the element gives is named as the element, and those for its twins by their path.
std::string jobName(const std::string& name, const std::vector<Destination>& all, size_t index)
{
    return index == 0 ? name : all[index].pathOf(name);
}

void copyFile(const Element& copy, Job& job)
{
    std::string from;
    if (copy.has("font")) {
        from = findSystemFont(copy.get("font"));
        if (from.empty())
            fail(copy.where, "the font \"{}\" is not installed (scripts/setup installs it)", copy.get("font"));
    } else {
        from = copy.get("from");
    }
    // Covers both ways of finding the file, an installed font and a path from the source.
    if (!job.exists(from))
        fail(copy.where, "there is no file {}", from);
    job.write(copy.get("to"), job.read(from));
}

/// Whether the content being packed defines the element, rather than its base.
bool isOwn(const Packer& packer, const Element& element)
{
    // Follows the chain of uses to its outermost place, so an element counts as own when an own
    // file uses it, even if it is written elsewhere.
    const Location* outermost = &element.where;
    while (outermost->usedFrom)
        outermost = outermost->usedFrom.get();
    return packer.content().isOwn(outermost->file);
}
} // namespace

void addArtJobs(Packer& packer)
{
    ArtIndex::addInputKinds(packer);
    const ArtIndex& index = packer.shared<ArtIndex>();

    for (const auto& [name, sheet] : index.sheets) {
        // Gathers the settings and all pictures, so that a change to any one of them changes the
        // text passed along with the job. The loop must not stop at the first own picture for that
        // reason.
        std::string given = sheet.settings.toXml();
        bool hasOwnPart = isOwn(packer, sheet.settings);
        for (const auto& [pictureName, picture] : sheet.pictures) {
            given += picture.element->toXml();
            hasOwnPart = hasOwnPart || isOwn(packer, *picture.element);
        }
        // One own picture is enough for the whole sheet to be packed, including the pictures that
        // come from the base.
        if (!hasOwnPart)
            continue;
        const std::vector<Destination> all = Destination::allOf(sheet.settings);
        for (size_t i = 0; i < all.size(); ++i)
            packer.add(jobName(name, all, i), std::bind_front(compileSheet, std::cref(sheet), all[i]), given);
    }

    using Compile = void (*)(const Element&, const Destination&, Job&);
    // Pictures and fonts differ only in the function that compiles them. All destinations of an
    // element get the same XML.
    const auto addJobs = [&](const std::string& name, const Element& element, Compile compile) {
        if (!isOwn(packer, element))
            return;
        const std::vector<Destination> all = Destination::allOf(element);
        for (size_t i = 0; i < all.size(); ++i)
            packer.add(jobName(name, all, i), std::bind_front(compile, std::cref(element), all[i]), element.toXml());
    };
    for (const auto& [name, picture] : index.files)
        addJobs(name, *picture.element, compilePictureFile);
    for (const auto& [name, font] : index.fonts)
        addJobs(name, *font, compileFont);
    for (const Element* copy : index.copies) {
        // A copy has just one target, so its path serves as the job's name.
        if (isOwn(packer, *copy))
            packer.add(copy->get("to"), std::bind_front(copyFile, std::cref(*copy)), copy->toXml());
    }
}

} // namespace pack
