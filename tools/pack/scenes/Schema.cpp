/*
 * Holds the tables of node kinds and the attributes they accept, and answers lookups in them. The
 * scene compiler asks requireNodeKind before it touches an element and findAttribute for each
 * attribute left once the shorthands are resolved. Whatever is not listed here is an error in the
 * source.
 */
#include "tools/pack/scenes/Schema.h"

#include <map>

namespace pack {
namespace {
using enum SceneAttribute::Type;
using Attributes = std::vector<SceneAttribute>;

// Accepted by every kind. Shorthands such as "sheet", "control", "dx" and "dy" are absent because
// they are removed before the lookup.
const Attributes kCommon = {
    {"member", Text},     {"name", Text},    {"tag", Integer},   {"z", Integer},     {"x", Length},
    {"y", Length},        {"width", Length}, {"height", Length}, {"anchor", Anchor}, {"scale", Pair},
    {"rotate", Number},   {"spin", Number},  {"visible", Flag},  {"colour", Colour}, {"cascade", Flag},
    {"opacity", Opacity}, {"grey", Flag},
};

// Must stay above kKinds, which copies it during initialisation; objects in one source file are
// initialised from top to bottom.
const Attributes kButton = {
    {"picture", Picture}, {"pressed", Picture}, {"disabled", Picture}, {"tap", Text}, {"enabled", Flag},
};

// The words of a Choice are stored by position, so a new one belongs at the end. "size" is listed
// for labels alone, since on other kinds it has been turned into a scale by then.
const std::map<std::string_view, Attributes> kKinds = {
    {"node", {}},
    {"layer", {}},
    {"colour-layer", {}},
    {"menu", {}},
    {"sprite", {{"picture", Picture}, {"flip", Flag}, {"flip_y", Flag}, {"additive", Flag}}},
    {"progress", {{"picture", Picture}, {"percent", Number}, {"radial", Flag}}},
    {"clip", {{"picture", Picture}, {"inverted", Flag}}},
    {"label",
     {{"text", Text},
      {"font", Font},
      {"size", Number},
      {"fit", Length},
      {"align", Choice, "left centre right"},
      {"valign", Choice, "top centre bottom"},
      {"outline", Number},
      {"depth", Number},
      {"ink", Colour},
      {"title", Flag}}},
    {"menu-item", kButton},
    {"control-button", kButton},
    {"edit-box", {{"picture", Picture}, {"text", Text}, {"placeholder", Text}, {"tap", Text}}},
    {"scroll", {{"direction", Choice, "horizontal vertical both"}, {"inner_width", Length}, {"inner_height", Length}}},
    {"particles", {{"file", Text}}},
    {"tile-map", {{"file", Text}}},
    {"animation", {{"file", Text}, {"anim", Text}, {"skin", Text}}},
};
} // namespace

bool isLayer(const Element& node) { return node.name == "layer" || node.name == "colour-layer" || node.name == "menu"; }

void requireNodeKind(const Element& node)
{
    if (!kKinds.contains(node.name))
        fail(node.where, "<{}> is neither a node nor a template", node.name);
}

// Searches the common attributes first, so one of the same name under a kind would never be found.
// The reference points into the constant tables and stays valid while the program runs.
const SceneAttribute& findAttribute(const Element& node, std::string_view name)
{
    // Makes sure that the at() below finds its entry.
    requireNodeKind(node);
    for (const Attributes* attributes : {&kCommon, &kKinds.at(node.name)}) {
        if (const auto found = std::ranges::find(*attributes, name, &SceneAttribute::name); found != attributes->end())
            return *found;
    }
    fail(node.where, "<{}> takes no {}", node.name, name);
}

} // namespace pack
