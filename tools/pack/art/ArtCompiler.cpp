#include "tools/pack/art/ArtCompiler.h"

#include "tools/pack/art/Destination.h"
#include "tools/pack/art/Drawing.h"
#include "tools/pack/art/FontCompiler.h"
#include "tools/pack/art/SheetCompiler.h"
#include "tools/pack/art/SystemFont.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
void compilePictureFile(const Element& picture, Job& job)
{
    const Destination destination(picture);
    const Svg svg = drawPicture(picture, destination.density, job);
    destination.writePicture(job, picture.get("name"), svg.xml, [&] { return svg.render(); });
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
    if (!job.exists(from))
        fail(copy.where, "there is no file {}", from);
    job.write(copy.get("to"), job.read(from));
}

/// Whether the content being packed defines the element, rather than its base.
bool isOwn(const Packer& packer, const Element& element)
{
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
        std::string given = sheet.settings.toXml();
        bool hasOwnPart = isOwn(packer, sheet.settings);
        for (const auto& [pictureName, picture] : sheet.pictures) {
            given += picture.element->toXml();
            hasOwnPart = hasOwnPart || isOwn(packer, *picture.element);
        }
        if (hasOwnPart)
            packer.add(name, std::bind_front(compileSheet, std::cref(sheet)), given);
    }

    const auto addJob = [&](const std::string& name, const Element& element, void (*compile)(const Element&, Job&)) {
        if (isOwn(packer, element))
            packer.add(name, std::bind_front(compile, std::cref(element)), element.toXml());
    };
    for (const auto& [name, picture] : index.files)
        addJob(name, *picture.element, compilePictureFile);
    for (const auto& [name, font] : index.fonts)
        addJob(name, *font, compileFont);
    for (const Element* copy : index.copies)
        addJob(copy->get("to"), *copy, copyFile);
}

} // namespace pack
