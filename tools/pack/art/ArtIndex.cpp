/*
 * Gathers what the sources under art/ define into maps of sheets, picture files and fonts and a
 * list of copies, and fails on a misspelt or contradictory definition before anything is drawn.
 * The constructor reads the sources through the workers, then files their elements one after
 * another, because `add` and its helpers change the maps without a lock. Entries keep pointers to
 * elements held by the `Content`, so those must stay in place for as long as the index is used.
 * The input kinds registered here answer from the shared index with short texts that stand for
 * what a job depends on.
 */
#include "tools/pack/art/ArtIndex.h"

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
std::optional<PictureInfo::Insets> readInsets(const Element& picture)
{
    const std::vector<double> given = picture.numbers("insets");
    if (given.empty())
        return std::nullopt;
    const size_t count = given.size();
    if (count == 3 || count > 4)
        fail(picture.where, "insets are one number, two (sides, top and bottom) or four (left, top, right, bottom)");
    // The remainder repeats a short list: with "8 4" the indices are 0, 1, 0, 1, so left and right
    // are 8, top and bottom 4. One number lands on all four sides. Three would wrap to a lopsided
    // set, which is why that count is refused above.
    const PictureInfo::Insets insets{given[0], given[1 % count], given[2 % count], given[3 % count]};
    // Equality fails too: insets of 10 and 10 on a width of 20 leave no column between them.
    if (insets.left + insets.right >= picture.number("width") || insets.top + insets.bottom >= picture.number("height"))
        fail(picture.where, "the insets leave no middle to stretch");
    return insets;
}

// `sheet` is empty for a picture that is a file of its own. A name must be unique only within the
// given map, so two sheets may each have a picture of the same name.
void addPicture(std::map<std::string, ArtIndex::Picture>& pictures, const Element& picture, const std::string& sheet)
{
    const PictureInfo info{picture.get("name"), sheet, picture.number("width"), picture.number("height"),
                           readInsets(picture)};
    if (info.width <= 0 || info.height <= 0)
        fail(picture.where, "{} has no area", info.name);
    // `try_emplace` leaves the earlier entry alone when the name is taken, so the message can
    // still point to it.
    if (const auto [entry, isNew] = pictures.try_emplace(info.name, ArtIndex::Picture{info, &picture}); !isNew)
        fail(picture.where, "{} is already drawn at {}", info.name, entry->second.element->where.text());
}

// Leaves out the children on purpose of the "picture" input kind: redrawing a picture at the same
// size gives the same text, while a new size, sheet or insets changes it.
std::string measuresOf(const ArtIndex::Picture& picture)
{
    const PictureInfo& info = picture.info;
    return fmt::format("{} {} {} {}", info.sheet, info.width, info.height, picture.element->get("insets", ""));
}
} // namespace

ArtIndex::ArtIndex(Packer& packer)
{
    const Content& content = packer.content();
    const std::vector<std::string> paths = content.sources("art", Content::Reach::WithBase);
    // The results are dropped here and asked for again below, where elements are added in the
    // order of `paths`, whichever worker finished first.
    packer.workers().forEach(paths.size(), [&](size_t i) { content.source(paths[i]); });
    for (const std::string& path : paths) {
        for (const Element& element : content.source(path).children)
            add(element);
    }
}

void ArtIndex::addInputKinds(Packer& packer)
{
    // Keys have the form sheet|name and are split at the first bar. An empty part before the bar,
    // as in "|star.png", searches everywhere.
    const auto lookUp = [&packer](const std::string& key) {
        const size_t bar = key.find('|');
        return packer.shared<ArtIndex>().find(key.substr(bar + 1), key.substr(0, bar));
    };
    // A picture that does not exist gives an empty text, so its appearance later counts as a
    // change.
    packer.addInputKind("picture", [=](const std::string& key) { return lookUp(key) ? measuresOf(*lookUp(key)) : ""; });
    packer.addInputKind("drawing",
                        [=](const std::string& key) { return lookUp(key) ? lookUp(key)->element->toXml() : ""; });
    packer.addInputKind("art", [&packer](const std::string& name) {
        const ArtIndex& index = packer.shared<ArtIndex>();
        return index.sheets.contains(name) || index.fonts.contains(name) ? "yes" : "no";
    });
}

const ArtIndex::Picture* ArtIndex::findDrawing(Job& job, const std::string& name, const std::string& sheet)
{
    // Recorded before the lookup, so a job that finds nothing still depends on the picture coming
    // into being.
    job.dependOn("drawing", sheet + '|' + name);
    return job.packer().shared<ArtIndex>().find(name, sheet);
}

// An empty `sheet` searches the sheets in the order of their names and then the files, so a
// picture that is in both is found in its sheet. A given `sheet` rules the files out. The answer
// points into the maps and is null when nothing matches.
const ArtIndex::Picture* ArtIndex::find(const std::string& name, const std::string& sheet) const
{
    for (const auto& [sheetName, candidate] : sheets) {
        if (!sheet.empty() && sheet != sheetName)
            continue;
        if (const auto found = candidate.pictures.find(name); found != candidate.pictures.end())
            return &found->second;
    }
    const auto found = files.find(name);
    return sheet.empty() && found != files.end() ? &found->second : nullptr;
}

void ArtIndex::add(const Element& element)
{
    if (element.name == "sheet") {
        addToSheet(element);
    } else if (element.name == "picture") {
        element.allowOnly({"name", "width", "height", "viewBox", "insets", "folder", "density"});
        addFile(element);
    } else if (element.name == "font") {
        if (const auto [entry, isNew] = fonts.try_emplace(element.get("name"), &element); !isNew)
            fail(element.where, "{} is already defined at {}", entry->first, entry->second->where.text());
    } else if (element.name == "copy") {
        element.allowOnly({"from", "font", "to"});
        if (element.has("from") == element.has("font"))
            fail(element.where, "a <copy> takes a file from a path or from an installed font, one of the two");
        copies.push_back(&element);
    } else {
        fail(element.where, "<{}> is not a template, <sheet>, <picture>, <font> or <copy>", element.name);
    }
}

void ArtIndex::addToSheet(const Element& part)
{
    part.allowOnly({"name", "texture", "folder", "density"});
    const std::string& name = part.get("name");
    if (!name.ends_with(".plist"))
        fail(part.where, "a sheet's name ends in .plist");
    if (!Bitmap::canEncode(part.get("texture", ".png")))
        fail(part.where, "a texture's name ends in .png, .jpg or .pvr.ccz");

    // The first part creates the sheet; a later part gets the existing one, whose settings are
    // kept.
    Sheet& sheet = sheets.try_emplace(name, Sheet{{.name = part.name, .where = part.where}}).first->second;
    for (const auto& [setting, value] : part.attributes) {
        // The fallback is the value itself, so a setting that no earlier part gave passes. A part
        // with density 2 agrees with one that leaves density out, but not with one that says 1.
        if (sheet.settings.get(setting, value) != value)
            fail(part.where, "another part of {} gives {} as its {}", name, sheet.settings.get(setting), setting);
        sheet.settings.set(setting, value);
    }
    for (const Element& picture : part.children) {
        if (picture.name != "picture")
            fail(picture.where, "<{}> is neither a template nor a <picture>", picture.name);
        picture.allowOnly({"name", "width", "height", "viewBox", "insets", "trim", "file"});
        addPicture(sheet.pictures, picture, name);
        // The picture is then in both maps, and its name must end like an image file's, which
        // pictures that stay in the sheet need not do.
        if (picture.flag("file"))
            addFile(picture);
    }
}

void ArtIndex::addFile(const Element& picture)
{
    if (!Bitmap::canEncode(picture.get("name")))
        fail(picture.where, "the name of a picture file ends in .png, .jpg or .pvr.ccz");
    addPicture(files, picture, {});
}

} // namespace pack
