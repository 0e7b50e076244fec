/*
 * Turns the target that a script names into a point of the window. A point written out is tried
 * first, then a farm object, and last a name, which is looked up among the visible nodes of the
 * running scene from front to back. The scene is walked anew for each lookup; only class names are
 * kept between calls. Looking for a farm object also moves the map, which can change what later
 * lookups find.
 */
#include "tools/drive/Targets.h"

#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "farm/map/CFarmMap.h"
#include "farm/objects/CFarmObject.h"

#include <cxxabi.h>

#include <ostream>
#include <ranges>
#include <typeindex>

using namespace engine;

namespace drive {

namespace {
/// How far from the window's edge a finger stays.
constexpr float kEdge = 1;

/// A node without a size only holds others, and so counts as in view wherever it stands.
bool isInView(const Node& node)
{
    const Rect box = node.getWorldBoundingBox();
    if (node.getBoundingBox().size == Size())
        return true;
    // The box may overlap the window while a scroll view cuts the node off, so the point that a
    // tap would use is checked as well.
    return box.intersects({{}, director().getWindowSize()}) && ScrollView::isInView(node, middleOf(node));
}

/// A point of the window where a tap reaches the farm object of that type, which is first scrolled into the middle.
std::optional<Vec2> locateFarmObject(std::string_view target)
{
    constexpr std::string_view kPrefix = "object:";
    CFarmMap* map = CFarmMap::getInstance();
    if (!target.starts_with(kPrefix) || !map)
        return std::nullopt;
    const int type = std::atoi(std::string(target.substr(kPrefix.size())).c_str());
    const CFarmObject* object = map->getFarmObject(type);
    if (!object || !map->moveToTargetObject(type, -1))
        return std::nullopt;
    // Search outwards from the object's anchor, as a player's finger would.
    constexpr float kStep = 8;
    // Forty rings of 8 reach 320 units of the map's container each way; ring 0 is the anchor
    // itself.
    constexpr int kRings = 40;
    const Node* container = map->getContainer();
    const Rect window{{}, director().getWindowSize()};
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                // Only the rim of the square is new; its inside was tried in the smaller rings.
                // Ring 2 tests 16 of its 25 points.
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    continue;
                const Vec2 point = container->convertToWorldSpace(object->getPosition() + Vec2{dx * kStep, dy * kStep});
                if (window.contains(point) && map->objectAt(point) == object)
                    return point;
            }
        }
    }
    return std::nullopt;
}

void collectFrontToBack(Node& node, std::vector<Node*>& nodes)
{
    // A hidden node takes its whole branch with it, whereas a node out of view leaves out only
    // itself and its children are still visited.
    if (!node.isVisible())
        return;
    const auto& children = node.getChildren();
    // Relies on the children being sorted by z-order. With children at -1, 0 and 2, the result is
    // 2, 0, the node itself, then -1.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child)
        collectFrontToBack(**child, nodes);
    if (isInView(node))
        nodes.push_back(&node);
    for (; child != children.rend(); ++child)
        collectFrontToBack(**child, nodes);
}

bool answersTo(const Node& node, std::string_view name)
{
    // "@3" alone asks for the tag only, and "a@3" for both, by a second call with "a".
    if (const size_t at = name.find('@'); at != std::string_view::npos)
        return node.getTag() == parseInt(name.substr(at + 1)) && (at == 0 || answersTo(node, name.substr(0, at)));
    return node.getName() == name || std::ranges::count(node.getAliases(), name) > 0 || classNameOf(node) == name;
}

bool matches(const Node& node, std::span<const std::string> path)
{
    if (path.empty() || !answersTo(node, path.back()))
        return false;
    // Counts the outer steps still to be found. Each ancestor uses up at most one, and those that
    // fit none are passed over: "a/b" matches a b whose grandparent is an a.
    size_t outer = path.size() - 1;
    for (const Node* above = node.getParent(); above && outer > 0; above = above->getParent())
        outer -= answersTo(*above, path[outer - 1]) ? 1 : 0;
    return outer == 0;
}

std::optional<Vec2> parsePoint(std::string_view text)
{
    const std::vector<std::string> numbers = split(text, ",");
    // Without the check of the characters, a name with one comma in it would be read as a point.
    if (numbers.size() != 2 || text.find_first_not_of("0123456789.,-") != std::string_view::npos)
        return std::nullopt;
    return Vec2{static_cast<float>(parseDouble(numbers[0])), static_cast<float>(parseDouble(numbers[1]))};
}
} // namespace

std::vector<Node*> shownNodes()
{
    std::vector<Node*> nodes;
    if (Scene* scene = director().getRunningScene())
        collectFrontToBack(*scene, nodes);
    return nodes;
}

Node* findShown(std::string_view target)
{
    const std::vector<std::string> path = split(target, "/");
    for (Node* node : shownNodes()) {
        if (matches(*node, path))
            return node;
    }
    return nullptr;
}

std::optional<Vec2> locate(std::string_view target)
{
    if (const std::optional<Vec2> point = parsePoint(target))
        return point;
    if (const std::optional<Vec2> point = locateFarmObject(target))
        return point;
    const Node* node = findShown(target);
    return node ? std::optional(middleOf(*node)) : std::nullopt;
}

Vec2 middleOf(const Node& node)
{
    // Both ends are brought into the window before they are averaged. With a width of 800, a node
    // from -100 to 200 gives (1 + 200) / 2 = 100.5, and one wholly to the right gives 799.
    const auto middle = [](float start, float length, float limit) {
        return (std::clamp(start, kEdge, limit - kEdge) + std::clamp(start + length, kEdge, limit - kEdge)) / 2;
    };
    const auto [origin, size] = node.getWorldBoundingBox();
    const Size window = director().getWindowSize();
    return {middle(origin.x, size.width, window.width), middle(origin.y, size.height, window.height)};
}

std::vector<std::string> textsOf(Node& node)
{
    std::vector<Node*> nodes;
    collectFrontToBack(node, nodes);
    std::vector<std::string> texts;
    for (const Node* shown : nodes | std::views::reverse) {
        if (const auto* label = dynamic_cast<const Label*>(shown))
            texts.push_back(label->getText());
    }
    return texts;
}

std::string classNameOf(const Node& node)
{
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) {
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
        const std::string_view qualified = demangled ? demangled.get() : "";
        // Without a colon rfind gives npos, and adding 1 wraps it to 0, so the whole name stays;
        // "engine::Label" becomes "Label".
        entry->second = qualified.substr(qualified.rfind(':') + 1);
    }
    return entry->second;
}

int countNodes(const Node& node)
{
    int count = 1;
    for (const Node* child : node.getChildren())
        count += countNodes(*child);
    return count;
}

void printTree(std::ostream& out, const Node& node, int depth)
{
    if (!node.isVisible())
        return;
    out << std::string(2 * static_cast<size_t>(depth), ' ') << classNameOf(node);
    if (node.getTag() != Node::kNoTag)
        out << '@' << node.getTag();
    if (!node.getName().empty())
        out << ' ' << node.getName();
    for (const std::string& alias : node.getAliases())
        out << ' ' << alias;
    if (const auto* label = dynamic_cast<const Label*>(&node))
        out << " \"" << label->getText() << '"';
    const auto [origin, size] = node.getWorldBoundingBox();
    out << fmt::format(" ({:.0f},{:.0f} {:.0f}x{:.0f})\n", origin.x, origin.y, size.width, size.height);
    // Children come in their own order, from back to front, the reverse of shownNodes; nodes
    // outside the window are printed too.
    for (const Node* child : node.getChildren())
        printTree(out, *child, depth + 1);
}

} // namespace drive
