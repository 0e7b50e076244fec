/*
 * Draws a contact sheet of the art that matches some patterns. select gathers the exhibits, and
 * arrange gives each a cell, again and again at a smaller zoom while the page is too large. Only
 * then are the backdrop with its captions and the pictures themselves drawn, because both depend
 * on the final cells and zoom. The pictures are rendered in parallel and laid over the backdrop.
 */
#include "tools/pack/art/Preview.h"

#include "tools/pack/art/ArtIndex.h"
#include "tools/pack/art/Drawing.h"
#include "tools/pack/art/FontCompiler.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"

#include <fnmatch.h>

namespace pack {
namespace {
constexpr int kPageWidth = 1200;
constexpr int kPageHeight = 1200;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 16;
constexpr int kNarrowestCell = 84;
constexpr double kZoomOutStep = 0.9;
constexpr double kSmallestZoom = 0.05;

struct Exhibit {
    std::string name;
    Element picture;
    // Set by arrange, in pixels of the page; the caption goes below it and is not included.
    PixelRect cell;
};

std::vector<Exhibit> select(const ArtIndex& index, std::string_view patterns)
{
    std::vector<Exhibit> exhibits;
    const auto wanted = [&](const std::string& name, const std::string& sheet, const Element& element) {
        return std::ranges::any_of(split(patterns, ","), [&](const std::string& pattern) {
            const auto matches = [&](const std::string& text) {
                return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
            };
            // Follows the chain of places that an element was used from, so a pattern may name any
            // source file along it, not just the innermost.
            for (const Location* where = &element.where; where; where = where->usedFrom.get()) {
                if (matches(where->file))
                    return true;
            }
            return matches(name) || matches(sheet);
        });
    };
    const auto addAll = [&](const std::map<std::string, ArtIndex::Picture>& pictures) {
        for (const auto& [name, picture] : pictures) {
            if (wanted(name, picture.info.sheet, *picture.element))
                exhibits.push_back({name, *picture.element});
        }
    };
    for (const auto& [name, sheet] : index.sheets)
        addAll(sheet.pictures);
    addAll(index.files);
    for (const auto& [name, font] : index.fonts) {
        if (wanted(name, {}, *font))
            exhibits.push_back({name, fontSample(*font, "Big Win $1,234,567")});
    }
    if (exhibits.empty())
        throw std::runtime_error(fmt::format("no picture, sheet, font or source matches {}", patterns));
    // Pictures of like height end up in the same row, which is as high as its tallest cell. Equal
    // heights keep the order in which they were gathered.
    std::ranges::stable_sort(exhibits, {}, [](const Exhibit& exhibit) { return exhibit.picture.number("height"); });
    return exhibits;
}

/// Fills rows from the left and answers the size of the page.
PixelRect arrange(std::vector<Exhibit>& exhibits, double zoom)
{
    PixelRect page;
    int x = kGap;
    int y = kGap;
    for (auto& [name, picture, cell] : exhibits) {
        cell.width = std::max(static_cast<int>(std::ceil(picture.number("width") * zoom)), kNarrowestCell);
        cell.height = static_cast<int>(std::ceil(picture.number("height") * zoom));
        // The height of the page so far is the top of the next row. Cells 500 wide and 100 high go
        // to x = 8 and 516; the third would end past 1200 and moves to x = 8, y = 8 + 100 + 16 + 8
        // = 132. The first test keeps a cell wider than the page from leaving an empty row.
        if (x > kGap && x + cell.width + kGap > kPageWidth)
            std::tie(x, y) = std::pair(kGap, page.height);
        std::tie(cell.x, cell.y) = std::pair(x, y);
        x += cell.width + kGap;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + cell.height + kCaptionHeight + kGap);
    }
    return page;
}

Element backdrop(const std::vector<Exhibit>& exhibits, PixelRect page)
{
    std::string xml =
        fmt::format(R"(<picture width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="#55707f"/>)", page.width,
                    page.height);
    // The caption is cut at the first dot, "font24.fnt" to "font24", before escaping, and shrinks
    // to the width of its cell.
    for (const auto& [name, picture, cell] : exhibits) {
        xml += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#7793a3"/>)"
                           R"(<text font="body" size="12" x="{}" y="{}" fit="{}">{}</text>)",
                           cell.x, cell.y, cell.width, cell.height, cell.x + cell.width / 2,
                           cell.y + cell.height + kCaptionHeight / 2, cell.width,
                           escapeXml(name.substr(0, name.find('.'))));
    }
    return Element::parse(xml + "</picture>", "preview");
}
} // namespace

Bitmap drawPreview(Packer& packer, std::string_view patterns, double zoom)
{
    ArtIndex::addInputKinds(packer);
    std::vector<Exhibit> exhibits = select(packer.shared<ArtIndex>(), patterns);
    PixelRect page = arrange(exhibits, zoom);
    // Zoom 1 is followed by 0.9, then 0.81. Cells do not get narrower than kNarrowestCell, so a
    // large selection may never fit; the lower limit ends the loop then, and the page stays larger
    // than the maximum.
    while ((page.width > kPageWidth || page.height > kPageHeight) && zoom > kSmallestZoom)
        page = arrange(exhibits, zoom *= kZoomOutStep);

    JobRecord unused;
    Job job(packer, unused);
    // Density 1, because arrange has already worked the zoom into the page's measures.
    Bitmap preview = drawPicture(backdrop(exhibits, page), 1, job).render();
    std::vector<Svg> drawings;
    drawings.reserve(exhibits.size());
    for (const Exhibit& exhibit : exhibits)
        drawings.push_back(drawPicture(exhibit.picture, zoom, job));
    // The workers all draw into the one preview, so their cells must not overlap; arrange keeps
    // them a gap apart.
    packer.workers().forEach(exhibits.size(), [&](size_t i) {
        const PixelRect cell = exhibits[i].cell;
        // A drawing narrower than its cell is centred: 40 pixels in a cell of 84 start 22 from its
        // left.
        preview.drawOver(drawings[i].render(packer.cache()), cell.x + (cell.width - drawings[i].width) / 2, cell.y);
    });
    return preview;
}

} // namespace pack
