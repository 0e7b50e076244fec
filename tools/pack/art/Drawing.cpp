/*
 * Turns a picture element into the text of a complete SVG document at a given density.
 * `drawPicture` works out the pixel size and lets one `Drawing` walk the element tree: icons,
 * lettering and inserted pictures have methods of their own, and the rest is written out as SVG.
 * Gradients, filters and icons met on the way collect in the shared `Definitions`, which must
 * therefore be read after the body is drawn. Icons and inserted pictures are recorded as inputs of
 * the job.
 */
#include "tools/pack/art/Drawing.h"

#include "tools/pack/art/ArtIndex.h"
#include "tools/pack/art/Icons.h"
#include "tools/pack/art/Lettering.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
// Inserts nested deeper than this are taken for a picture that contains itself, directly or
// through others.
constexpr int kDeepestInsert = 8;

/// The renderer skips what it does not know, which would hide a misspelt template.
bool isSvgElement(std::string_view name)
{
    static constexpr std::string_view kNames[] = {
        "circle",         "clipPath", "defs", "ellipse", "filter",  "g",       "line",
        "linearGradient", "marker",   "mask", "path",    "pattern", "polygon", "polyline",
        "radialGradient", "rect",     "stop", "svg",     "symbol",  "use"};
    // Filter primitives are recognised by form, "fe" and then a capital letter, as in feBlend.
    return std::ranges::find(kNames, name) != std::end(kNames) ||
           (name.size() > 2 && name.starts_with("fe") && std::isupper(name[2]));
}

/// Keeps the ids of an icon or an inserted picture apart from everyone else's.
std::string prefixIds(std::string xml, const std::string& prefix)
{
    for (const std::string_view mark : {" id=\"", "url(#", "href=\"#"}) {
        // Each mark ends right before an id, so with the prefix "star." the id "a" becomes
        // "star.a" both where it is defined and where it is used. The search goes on behind the
        // mark, so a place is not prefixed twice in one pass.
        for (size_t at = xml.find(mark); at != xml.npos; at = xml.find(mark, at + mark.size())) {
            if (xml[at + mark.size()] != '_') // Those of the document's Definitions are unique already.
                xml.insert(at + mark.size(), prefix);
        }
    }
    return xml;
}

// Without a viewBox, one unit is one point of the picture's own size.
std::string viewBoxOf(const Element& picture)
{
    return escapeXml(picture.get("viewBox", fmt::format("0 0 {} {}", picture.get("width"), picture.get("height"))));
}

class Drawing {
public:
    explicit Drawing(Job& job) : m_job(job) {}

    std::string drawAll(const std::vector<Element>& elements)
    {
        std::string xml;
        for (const Element& element : elements)
            xml += draw(element);
        return xml;
    }

    const std::string& definitions() const { return m_definitions.xml(); }

private:
    // Takes a copy, because taking the effects off changes the element and the index still holds
    // the original.
    std::string draw(Element element)
    {
        // Must come first: the lists of allowed attributes below do not name the effects, and
        // `drawPlain` would write them out as they are.
        const auto filter = m_definitions.takeEffects(element);
        const std::string xml = element.name == "icon"     ? place(element, drawIcon(element))
                                : element.name == "text"   ? place(element, drawText(element))
                                : element.name == "insert" ? place(element, drawInsert(element))
                                                           : drawPlain(element);
        // The filter is on a group outside the one that moves and turns the element, so a shadow
        // still falls straight down from a rotated or flipped icon.
        return filter ? fmt::format(R"xml(<g filter="url(#{})">{}</g>)xml", *filter, xml) : xml;
    }

    std::string drawPlain(const Element& element)
    {
        if (!isSvgElement(element.name))
            fail(element.where, "<{}> is neither a template nor something to draw", element.name);
        std::string xml = '<' + element.name;
        for (const auto& [name, value] : element.attributes) {
            const bool isPaint = name == "fill" || name == "stroke";
            // Only fill and stroke can hold a gradient; `paint` adds its definition and gives back
            // the reference to write.
            xml += fmt::format(R"( {}="{}")", name,
                               escapeXml(isPaint ? m_definitions.paint(value, element.where) : value));
        }
        // A shape's outline may be written as its text, where a loop can build it.
        if (!element.text.empty())
            xml += fmt::format(R"( {}="{}")", element.name == "path" ? "d" : "points", escapeXml(element.text));
        return fmt::format("{}>{}</{}>", xml, drawAll(element.children), element.name);
    }

    /// Moves and turns something that was drawn around the origin.
    static std::string place(const Element& element, const std::string& xml)
    {
        // SVG applies these from right to left: flip, rotate, move, then the element's own
        // transform. With a flip and a rotation of 90, the point (1, 0) goes to (-1, 0) and then
        // to (0, -1).
        return fmt::format(R"xml(<g opacity="{}" transform="{} translate({} {}) rotate({}) scale({} 1)">{}</g>)xml",
                           element.number("opacity", 1), escapeXml(element.get("transform", "")),
                           element.number("x", 0), element.number("y", 0), element.number("rotate", 0),
                           element.flag("flip") ? -1 : 1, xml);
    }

    std::string drawIcon(const Element& icon)
    {
        icon.allowOnly({"name", "size", "x", "y", "rotate", "flip", "opacity", "transform"});
        m_job.dependOn("file", Icons::kVersionFile);
        const std::string& name = icon.get("name");
        const std::string& body = m_job.packer().shared<Icons>().body(name, icon.where);
        // The icon is first shifted by half its side, which centres it on the origin, and then
        // scaled to `size`. Its ids are prefixed with its name alone, so the same icon drawn again
        // gives the same text and reuses one definition.
        return fmt::format(R"xml(<use href="#{0}" transform="scale({1}) translate({2} {2})"/>)xml",
                           m_definitions.add("g", '>' + prefixIds(body, name + '.')),
                           icon.number("size") / Icons::kSide, -Icons::kSide / 2);
    }

    std::string drawText(const Element& text)
    {
        text.allowOnly({"font", "size", "fill", "outline", "ink", "depth", "anchor", "fit", "wrap", "leading",
                        "spacing", "x", "y", "rotate", "flip", "opacity", "transform"});
        return drawLettering(text, m_definitions, m_job);
    }

    std::string drawInsert(const Element& insert)
    {
        insert.allowOnly({"name", "sheet", "size", "scale", "x", "y", "rotate", "flip", "opacity", "transform"});
        // Without a sheet, this searches all sheets and then the picture files.
        const ArtIndex::Picture* found = ArtIndex::findDrawing(m_job, insert.get("name"), insert.get("sheet", ""));
        if (!found)
            fail(insert.where, "there is no picture {}", insert.get("name"));
        if (++m_insertDepth > kDeepestInsert)
            fail(insert.where, "{} is inserted into itself", insert.get("name"));
        // Unlike the depth, this count does not go down again, so a picture inserted twice gets
        // two sets of ids. An insert within an insert collects both prefixes, as in
        // "insert1.insert2.".
        const std::string prefix = fmt::format("insert{}.", ++m_insertCount);
        const std::string body = prefixIds(drawAll(found->element->children), prefix);
        --m_insertDepth;

        const PictureInfo& info = found->info;
        // `size` sets the longer side and wins over `scale`: a picture of 200 x 100 with size 50
        // gets the scale 0.25 and is drawn 50 x 25, its corner at (-25, -12.5) so that its middle
        // is the origin.
        const double scale =
            insert.has("size") ? insert.number("size") / std::max(info.width, info.height) : insert.number("scale", 1);
        // Width and height are scaled while the viewBox keeps the picture's own units, and that
        // difference does the scaling.
        return fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{}">{}</svg>)",
                           -info.width * scale / 2, -info.height * scale / 2, info.width * scale, info.height * scale,
                           viewBoxOf(*found->element), body);
    }

    Job& m_job;
    Definitions m_definitions;
    int m_insertDepth = 0;
    int m_insertCount = 0;
};
} // namespace

Svg drawPicture(const Element& picture, double density, Job& job)
{
    // Rounded to whole pixels and at least one: 33.3 points at density 2 become 67 pixels, not
    // 66.6. The document is written with preserveAspectRatio "none", so the drawing stretches by
    // that fraction instead of leaving a thin empty edge.
    const double width = std::max(1.0, std::round(picture.number("width") * density));
    const double height = std::max(1.0, std::round(picture.number("height") * density));
    // Checked before drawing, so a picture that is too large fails at its own place in the
    // sources.
    if (std::max(width, height) > kLargestTexture)
        fail(picture.where, "{} x {} pixels is more than a texture holds ({})", width, height, kLargestTexture);

    Drawing drawing(job);
    // Kept in a variable so that it is complete before `definitions` is read; within one call, the
    // order of the arguments would not be certain.
    const std::string body = drawing.drawAll(picture.children);
    return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
                        width, height, viewBoxOf(picture), drawing.definitions(), body),
            static_cast<int>(width), static_cast<int>(height), picture.where};
}

} // namespace pack
