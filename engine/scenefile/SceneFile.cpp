/*
 * Builds the node tree of a scene file and connects it to its owner. `readScene` parses the bytes
 * and lets the owner state its bindings before any node exists, because `SceneReader` attaches
 * names as it goes. For each node it makes, places, dresses and names it, and only then builds its
 * children, whose lengths are shares of the finished parent's size.
 */
#include "engine/scenefile/SceneFile.h"

#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/NodeKinds.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

namespace {

void place(Node& node, const NodeData& data, Size parent)
{
    // Each is a share of the parent plus points: 0.5 and 10 in a parent 800 wide give 410.
    node.setPosition(data.getLength("x", parent.width), data.getLength("y", parent.height));
    // A stated anchor has to count for the position, so ignoring it is switched off first;
    // otherwise the maker's choice stands.
    if (data.has("anchor")) {
        node.setIgnoreAnchorForPosition(false);
        node.setAnchorPoint(data.getPair("anchor"));
    }
    const Vec2 scale = data.getPair("scale", {node.getScaleX(), node.getScaleY()});
    node.setScale(scale.x, scale.y);
    node.setRotation(data.getNumber("rotate"));
    node.setZOrder(data.getInt("z"));
    if (data.has("spin"))
        node.runAction(action::repeatForever(action::rotateBy(1, data.getNumber("spin"))));
}

void dress(Node& node, const NodeData& data)
{
    node.setVisible(data.getFlag("visible", true));
    // Colour and opacity fall back to what the maker gave the node, while the other settings here
    // have fixed defaults.
    node.setColor(data.getColor("colour", node.getColor()));
    node.setOpacity(saturate<uint8_t>(data.getInt("opacity", node.getOpacity())));
    node.setCascadeOpacity(data.getFlag("cascade", true));
    node.setGray(data.getFlag("grey"));
}

void adopt(Node& parent, Node* child, const NodeData& data)
{
    auto* button = dynamic_cast<Button*>(&parent);
    auto* label = dynamic_cast<Label*>(child);
    // All three conditions must hold; a "title" on anything but a label in a button is added as a
    // plain child.
    if (button && label && data.getFlag("title"))
        button->setTitleLabel(label);
    else
        parent.addChild(child);
}

} // namespace

/// Builds one file's nodes and hands them to the bindings.
class SceneReader {
public:
    SceneReader(std::string_view file, SceneBindings& bindings) : m_file(file), m_bindings(bindings) {}

    Node* read(const SceneData& scene)
    {
        // Sheets come first, so that their frames are known when the sprites ask for pictures.
        for (const std::string_view sheet : scene.sheets)
            spriteFrames().addSheet(sheet);
        Node* root = build(scene.root, director().getWindowSize());
        m_bindings.reportMissing(m_file);
        return root;
    }

private:
    Node* build(const NodeData& data, Size parentSize)
    {
        Node* node = makeNode(data, parentSize);
        if (!node) {
            diagnostics::reportBadResource(m_file, fmt::format("no node of the kind \"{}\" can be made", data.kind));
            // An empty node takes the place of one that cannot be made, so its children and names
            // are still handled.
            node = Node::create();
        }
        place(*node, data, parentSize);
        dress(*node, data);
        name(*node, data);

        const auto* view = dynamic_cast<ScrollView*>(node);
        // Children of a scroll view go into its container, and their shares are of the container's
        // size rather than the view's.
        Node& holder = view ? *view->getContainer() : *node;
        for (const NodeData& child : data.children)
            adopt(holder, build(child, holder.getContentSize()), child);
        return node;
    }

    void name(Node& node, const NodeData& data)
    {
        node.setTag(data.getInt("tag", Node::kNoTag));
        if (data.has("name"))
            node.setName(data.getText("name"));
        // One property may hold several names parted by blanks, and each becomes an alias and is
        // offered to the bindings.
        for (const auto& [property, isHandler] : {std::pair{"member", false}, {"tap", true}}) {
            for (const std::string& alias : split(data.getText(property), " ")) {
                node.addAlias(alias);
                m_bindings.attach(m_file, alias, isHandler, &node);
            }
        }
    }

    std::string_view m_file;
    SceneBindings& m_bindings;
};

Node* readScene(std::string_view file, SceneOwner* owner)
{
    return readScene(file, [owner](SceneBindings& scene) {
        if (owner)
            owner->bind(scene);
    });
}

Node* readScene(std::string_view file, const std::function<void(SceneBindings&)>& bind)
{
    const std::optional<std::string> bytes = files().read(file);
    if (!bytes)
        return nullptr;
    // The parsed scene points into `bytes`, which therefore has to stay alive until the reader is
    // done.
    const std::optional<SceneData> scene = SceneData::parse(*bytes);
    if (!scene) {
        diagnostics::reportBadResource(file, "it is no scene file, or is damaged");
        return nullptr;
    }
    // Lives only for this call, so `bind` must not keep a reference to it or to a binding.
    SceneBindings bindings;
    bind(bindings);
    return SceneReader(file, bindings).read(*scene);
}

} // namespace engine
