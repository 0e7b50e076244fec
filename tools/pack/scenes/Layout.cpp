/*
 * Works out where each child of a scene element sits, and flattens rows, columns and grids into
 * one list of nodes. placeChildren picks a default place for a child; addPlaced applies the
 * child's own attributes and stores a copy, or hands an arrangement to addArranged, which calls
 * addPlaced again with one slot per child. Arrangements can therefore nest. The places are written
 * back as text that SceneLength::of can read again.
 */
#include "tools/pack/scenes/Layout.h"

#include "tools/pack/base/Text.h"
#include "tools/pack/scenes/Schema.h"

namespace pack {
namespace {
constexpr SceneLength kMiddle{0.5, 0};

struct Place {
    SceneLength x;
    SceneLength y;
};

bool isArrangement(const Element& element)
{
    return element.name == "row" || element.name == "column" || element.name == "grid";
}

// An x or y of its own replaces the fallback, while dx and dy shift whichever of the two was
// taken.
Place placeOf(const Element& element, Place fallback)
{
    Place place{SceneLength::of(element, "x", fallback.x), SceneLength::of(element, "y", fallback.y)};
    place.x.points += element.number("dx", 0);
    place.y.points += element.number("dy", 0);
    return place;
}

void addPlaced(std::vector<Element>& placed, const Element& element, Place fallback);

/// From the top left, around the middle; a last row that is not full is centred too.
void addArranged(std::vector<Element>& placed, const Element& group, Place middle)
{
    group.allowOnly({"x", "y", "dx", "dy", "step", "columns"});
    const std::vector<double> step = group.numbers("step");
    if (step.empty() || step.size() > 2)
        fail(group.where, "<{}> needs a step: the distance from the middle of one child to the next", group.name);
    const int count = static_cast<int>(group.children.size());
    // At least one column, or an empty row would divide by zero below.
    const int columns = std::max(1, group.name == "row"      ? count
                                    : group.name == "column" ? 1
                                                             : group.integer("columns"));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Five children in three columns make two rows; the last holds two, at -0.5 and +0.5 steps
        // from the middle.
        const int inRow = std::min(columns, count - row * columns);
        Place place = middle;
        place.x.points += (i % columns - (inRow - 1) / 2.0) * step.front();
        // y grows upwards, so later rows subtract. A single step serves both axes, since front and
        // back are then the same number.
        place.y.points -= (row - (rows - 1) / 2.0) * step.back();
        addPlaced(placed, group.children[i], place);
    }
}

void addPlaced(std::vector<Element>& placed, const Element& element, Place fallback)
{
    const Place place = placeOf(element, fallback);
    if (isArrangement(element))
        return addArranged(placed, element, place);
    Element& node = placed.emplace_back(element);
    // The schema has no dx or dy, so findAttribute would refuse them later.
    node.remove("dx");
    node.remove("dy");
    node.set("x", place.x.text());
    node.set("y", place.y.text());
}
} // namespace

SceneLength SceneLength::of(const Element& element, std::string_view attribute, SceneLength fallback)
{
    const std::string* text = element.find(attribute);
    if (!text)
        return fallback;

    std::optional<double> percent = 0;
    std::string rest = *text;
    std::erase(rest, ' ');
    // "100%-40" splits into 100 and "-40". text() writes the same length as "100%+-40", which is
    // why a leading plus is dropped; two minus signs cancel out.
    if (const size_t sign = rest.find('%'); sign != rest.npos) {
        percent = parseNumber(rest.substr(0, sign));
        rest = rest.substr(sign + 1);
        if (rest.empty())
            rest = "0";
        else if (rest.starts_with("--"))
            rest.erase(0, 2);
        else if (rest.starts_with('+'))
            rest.erase(0, 1);
    }
    const std::optional<double> points = parseNumber(rest);
    if (!percent || !points)
        fail(element.where, "{}=\"{}\" is no length such as 120, 50% or 100%-40", attribute, *text);
    return {*percent / 100, *points};
}

std::string SceneLength::text() const { return fmt::format("{}%+{}", formatNumber(share * 100), formatNumber(points)); }

std::vector<Element> placeChildren(const Element& parent)
{
    std::vector<Element> placed;
    // A layer without an anchor starts from the parent's corner, anything else from its middle.
    for (const Element& child : parent.children)
        addPlaced(placed, child, isLayer(child) && !child.has("anchor") ? Place{} : Place{kMiddle, kMiddle});
    return placed;
}

} // namespace pack
