/*
 * Compiles a sheet of pictures into texture pages and a plist that says where each frame lies. All
 * pictures are first worked out as SVG, one after the other, and those that come out alike share
 * one cutting. The cuttings are then rendered and trimmed in parallel and packed into an atlas. A
 * cutting keeps the same index in the list, among the bitmaps and in the atlas, and cuttingOf
 * leads from a picture's name to it.
 */
#include "tools/pack/art/SheetCompiler.h"

#include "tools/pack/art/Atlas.h"
#include "tools/pack/art/Destination.h"
#include "tools/pack/art/Drawing.h"
#include "tools/pack/base/Bytes.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
constexpr long kPagePixels = 1024L * 1024;

/// One area of the texture. Pictures that are drawn alike share it.
struct Cutting {
    Svg svg;
    bool trimmed;
    // Known only after rendering, in pixels of the whole drawing.
    PixelRect kept;
};

/// The visible part and a clear rim, on whole points so that trimming never shifts the picture against the screen's
/// pixels.
PixelRect trimmedArea(const Bitmap& bitmap, int density)
{
    const PixelRect visible = bitmap.visibleBounds();
    // Left and top round down to a whole point, and right and bottom end at least a pixel past the
    // visible part unless the bitmap stops sooner. At density 2, visible pixels from 7 up to 17
    // are kept from 6 up to 18.
    const int left = std::max(visible.x - 1, 0) / density * density;
    const int top = std::max(visible.y - 1, 0) / density * density;
    const int right = std::min((visible.x + visible.width + density) / density * density, bitmap.width);
    const int bottom = std::min((visible.y + visible.height + density) / density * density, bitmap.height);
    return {left, top, right - left, bottom - top};
}

std::string pair(double first, double second) { return fmt::format("{{{},{}}}", first, second); }

std::string entry(std::string_view key, std::string_view value)
{
    return fmt::format("<key>{}</key><string>{}</string>", key, escapeXml(value));
}

std::string describeFrame(const PictureInfo& info, const Cutting& cutting, PixelRect place, int page, int density)
{
    const auto& [svg, trimmed, kept] = cutting;
    // From the centre of the whole picture to that of the kept part, with y upwards.
    const double offsetX = (2 * kept.x + kept.width - svg.width) / 2.0;
    // In a drawing of 100 by 80, a kept part of 60 by 40 at (10, 10) has its centre at (40, 30)
    // instead of (50, 40), which gives the offset {-10,10}.
    const double offsetY = (svg.height - 2 * kept.y - kept.height) / 2.0;
    std::string xml = entry("frame", '{' + pair(place.x, place.y) + ',' + pair(place.width, place.height) + '}') +
                      entry("offset", pair(offsetX, offsetY)) + "<key>rotated</key><false/>" +
                      entry("sourceSize", pair(svg.width, svg.height));
    // Insets are in points, while the other measures here are already in pixels, so only they are
    // multiplied.
    if (const auto& insets = info.insets) {
        xml += entry("capInsets", '{' + pair(insets->left * density, insets->top * density) + ',' +
                                      pair(insets->right * density, insets->bottom * density) + '}');
    }
    // A frame without this key is on the first page, so a sheet with a single page has no page
    // keys at all.
    if (page > 0)
        xml += fmt::format("<key>page</key><integer>{}</integer>", page);
    return fmt::format("<key>{}</key>\n<dict>{}</dict>\n", escapeXml(info.name), xml);
}

/// The first page keeps the sheet's texture name; the others add their number to it: "t.pvr.ccz", "t-2.pvr.ccz".
std::string pageFile(const std::string& texture, int page)
{
    if (page == 0)
        return texture;
    constexpr std::string_view kTextureEnding = ".pvr.ccz";
    // The double ending is kept whole, as a cut at the last dot would give "t.pvr-2.ccz". Other
    // names are cut there, "t.png" to "t-2.png", and a name without a dot gets the number at its
    // end.
    const size_t dot = texture.ends_with(kTextureEnding) ? texture.size() - kTextureEnding.size() : texture.rfind('.');
    return fmt::format("{}-{}{}", texture.substr(0, dot), page + 1,
                       dot == std::string::npos ? "" : texture.substr(dot));
}

std::string describeSheet(const std::string& frames, const std::string& texture, const Atlas& atlas)
{
    std::string pages;
    // The position in this array is the page number that the frames refer to.
    if (atlas.pageCount() > 1) {
        pages = "<key>pages</key><array>";
        for (int page = 0; page < atlas.pageCount(); ++page)
            pages += fmt::format("<string>{}</string>", escapeXml(pageFile(texture, page)));
        pages += "</array>";
    }
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       "<key>frames</key>\n<dict>\n{}</dict>\n"
                       "<key>metadata</key>\n<dict><key>format</key><integer>2</integer>{}{}{}</dict>\n"
                       "</dict>\n</plist>\n",
                       frames, entry("size", pair(atlas.width(), atlas.height())), entry("textureFileName", texture),
                       pages);
}
} // namespace

void compileSheet(const ArtIndex::Sheet& sheet, const Destination& destination, Job& job)
{
    std::vector<Cutting> cuttings;
    std::map<std::string, size_t> cuttingOf;
    for (const auto& [name, picture] : sheet.pictures) {
        // A picture with insets is never trimmed, since its insets are measured from its full
        // borders.
        Cutting cutting{drawPicture(*picture.element, destination.density, job),
                        picture.element->flag("trim", true) && !picture.info.insets};
        const auto twin = std::ranges::find_if(cuttings, [&](const Cutting& other) {
            return other.trimmed == cutting.trimmed && other.svg.xml == cutting.svg.xml;
        });
        // Must come before push_back, which may invalidate the iterator. With no twin the distance
        // equals the size, the index that the new cutting is about to get. If the third of three
        // pictures is drawn like the first, the indices are 0, 1, 0.
        cuttingOf[name] = twin - cuttings.begin();
        if (twin == cuttings.end())
            cuttings.push_back(std::move(cutting));
    }

    // Sized in advance, so that each worker fills its own slot and the order stays that of the
    // cuttings, whichever finishes first.
    std::vector<Bitmap> bitmaps(cuttings.size());
    job.packer().workers().forEach(cuttings.size(), [&](size_t i) {
        auto& [svg, trimmed, kept] = cuttings[i];
        const Bitmap whole = svg.render(job.packer().cache());
        kept = trimmed ? trimmedArea(whole, destination.density) : PixelRect{0, 0, whole.width, whole.height};
        bitmaps[i] = whole.cropped(kept);
    });
    // A texture's room on the card costs a software renderer as long as zeroing it; pages of about a million pixels
    // at one pixel a point keep that within a frame.
    const long pagePixels = kPagePixels * destination.density * destination.density;
    // At density 2 the limit is 4 * 1,048,576 = 4,194,304 pixels a page.
    const Atlas atlas(std::move(bitmaps), sheet.settings.where, pagePixels);

    std::string frames;
    // Pictures that share a cutting still get an entry each, under their own name but with the
    // same place.
    for (const auto& [name, index] : cuttingOf) {
        frames += describeFrame(sheet.pictures.at(name).info, cuttings[index], atlas.placeOf(index),
                                atlas.pageOf(index), destination.density);
    }
    const std::string& name = sheet.settings.get("name");
    // Without a texture attribute, "kit.plist" gets "kit.pvr.ccz".
    const std::string texture = sheet.settings.get("texture", name.substr(0, name.rfind('.')) + ".pvr.ccz");
    const std::string plist = describeSheet(frames, texture, atlas);

    // The plist tells the layout but not the looks: a recoloured picture of the same size would
    // leave it unchanged. The hashes of the drawings make up for that.
    std::string recipe = plist;
    for (const Cutting& cutting : cuttings)
        recipe += hashOf(cutting.svg.xml);
    for (int page = 0; page < atlas.pageCount(); ++page) {
        // All pages share the recipe, so the later ones add their number to tell them apart.
        destination.writePicture(job, pageFile(texture, page),
                                 page == 0 ? recipe : fmt::format("{}page {}", recipe, page),
                                 [&] { return atlas.texture(page); });
    }
    job.write(destination.pathOf(name), plist);
}

} // namespace pack
