/*
 * Turns one described node into a live one by looking its kind up in a table of makers. A maker
 * creates its node, applies the properties its kind reads and usually sets the size through
 * `sized`; the caller then places the node and fills it with children. The table starts with the
 * engine's own kinds and is shared by `makeNode` and `registerNodeKind`, so a new kind must be
 * registered before a file that uses it is read.
 */
#include "engine/scenefile/NodeKinds.h"

#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

namespace {
constexpr ButtonLook kPressedLook{.scale = 0.95f};
constexpr ButtonLook kDisabledLook{.gray = true};

/// Enumerators are stored by their number, which is the place of the word in the compiler's list.
template <class Enum>
Enum getChoice(const NodeData& data, std::string_view name, Enum fallback, Enum last)
{
    // Clamped before the cast, so a file cannot yield a value outside the enum: with `last` at 2,
    // a stored 9 reads as 2 and a stored -1 as 0. `last` must therefore be the highest enumerator.
    return static_cast<Enum>(std::clamp(data.getInt(name, static_cast<int>(fallback)), 0, static_cast<int>(last)));
}

template <class T>
T* sized(T* node, const NodeData& data, Size parent)
{
    // A side that the file leaves out keeps the length the node has by now, so makers call this
    // after setting pictures.
    node->setContentSize(data.getSize(parent, node->getContentSize()));
    return node;
}

Node* makeGroup(const NodeData& data, Size parent)
{
    Node* node = sized(Node::create(), data, parent);
    node->setAnchorPoint({0.5f, 0.5f});
    return node;
}

Node* makeLayer(const NodeData& data, Size parent) { return sized(Layer::create(), data, parent); }

Node* makeColorLayer(const NodeData& data, Size parent)
{
    return sized(LayerColor::create(kBlack, kOpaque), data, parent);
}

Node* makeMenu(const NodeData& data, Size parent) { return sized(Menu::create(), data, parent); }

Sprite* makeSprite(const NodeData& data, Size parent)
{
    // One stated side is enough to make a nine-slice; with neither, or without a picture, it is a
    // plain sprite.
    const bool stretches = data.has("picture") && (data.has("width") || data.has("height"));
    Sprite* sprite = stretches ? NineSliceSprite::create() : Sprite::create();
    if (data.has("picture"))
        sprite->setPicture(data.getText("picture"));
    sprite->setFlippedX(data.getFlag("flip"));
    sprite->setFlippedY(data.getFlag("flip_y"));
    if (data.getFlag("additive"))
        sprite->setBlend(kAdditive);
    return sized(sprite, data, parent);
}

Node* makeProgress(const NodeData& data, Size parent)
{
    // Made by the sprite maker, so "flip", "additive" and the sizes work here too.
    Sprite* sprite = makeSprite(data, parent);
    ProgressTimer* timer = data.getFlag("radial") ? ProgressTimer::create(sprite) : ProgressTimer::createBar(sprite);
    timer->setPercentage(data.getNumber("percent", 100));
    return timer;
}

Node* makeClip(const NodeData& data, Size parent)
{
    const bool isShaped = data.has("picture");
    Node* stencil = isShaped ? makeSprite(data, parent) : makeColorLayer(data, parent);
    // The stencil's corner goes to the clip's own corner and the clip takes the stencil's size, so
    // that both cover the same box.
    stencil->setAnchorPoint({});
    auto* clip = ClippingNode::create(stencil);
    clip->setContentSize(stencil->getContentSize());
    clip->setAnchorPoint({0.5f, 0.5f});
    clip->setInverted(data.getFlag("inverted"));
    if (isShaped)
        clip->setAlphaThreshold(0.5f);
    return clip;
}

Node* makeLabel(const NodeData& data, Size parent)
{
    auto* label = Label::create({}, data.getText("font"), data.getNumber("size"));
    // No fallback is passed here, so a side that is not given reads as 0, as does an absent "fit".
    label->setDimensions(data.getSize(parent));
    label->setFitBox({data.getLength("fit", parent.width), 0});
    label->setAlignment(getChoice(data, "align", TextAlign::Center, TextAlign::Right),
                        getChoice(data, "valign", VerticalAlign::Center, VerticalAlign::Bottom));
    label->setOutline(data.getColor("ink", kBlack), data.getNumber("outline"));
    // The shadow shares the outline's ink and falls straight down: a depth of 3 gives the offset
    // {0, -3}.
    if (const float depth = data.getNumber("depth"); depth != 0)
        label->setShadow(data.getColor("ink", kBlack), {0, -depth});
    label->setText(data.getText("text"));
    return label;
}

template <class Kind>
Node* makeButton(const NodeData& data, Size parent)
{
    Button* button = create<Kind>();
    for (const auto& [property, state] : {std::pair{"picture", ButtonState::Normal},
                                          {"pressed", ButtonState::Pressed},
                                          {"disabled", ButtonState::Disabled}}) {
        if (data.has(property))
            button->setPicture(state, data.getText(property));
    }
    button->setLook(ButtonState::Pressed, kPressedLook);
    // A button that brings its own disabled picture is not greyed as well.
    if (!data.has("disabled"))
        button->setLook(ButtonState::Disabled, kDisabledLook);
    button->setEnabled(data.getFlag("enabled", true));
    return sized(button, data, parent);
}

Node* makeEditBox(const NodeData& data, Size parent)
{
    auto* box = EditBox::create(data.getSize(parent), data.getText("picture"));
    box->setPlaceholder(data.getText("placeholder"));
    box->setText(data.getText("text"));
    return box;
}

Node* makeScrollView(const NodeData& data, Size parent)
{
    const Size view = data.getSize(parent);
    // Shares are of the view, not of the parent: in a view 300 wide, a share of 1.5 and 0 points
    // give 450, while an absent "inner_width" gives 300.
    const Size inner{data.getLength("inner_width", view.width, view.width),
                     data.getLength("inner_height", view.height, view.height)};
    auto* scroll =
        ScrollView::create(view, getChoice(data, "direction", ScrollDirection::Vertical, ScrollDirection::Both));
    scroll->setContainerSize(inner);
    scroll->setAnchorPoint({0.5f, 0.5f});
    return scroll;
}

template <class Kind>
Node* makeFromFile(const NodeData& data, Size)
{
    // The size comes from the file, not from the node's data. A null, as `TileMap::create` gives
    // for a map it refuses, is passed on to the caller of `makeNode`.
    return Kind::create(data.getText("file"));
}

struct Kinds {
    TextMap<NodeMaker> makers{
        {"node", makeGroup},
        {"layer", makeLayer},
        {"colour-layer", makeColorLayer},
        {"menu", makeMenu},
        {"sprite", makeSprite},
        {"progress", makeProgress},
        {"clip", makeClip},
        {"label", makeLabel},
        {"menu-item", makeButton<MenuItem>},
        {"control-button", makeButton<ControlButton>},
        {"edit-box", makeEditBox},
        {"scroll", makeScrollView},
        {"particles", makeFromFile<ParticleSystem>},
        {"tile-map", makeFromFile<TileMap>},
    };
};
} // namespace

void registerNodeKind(std::string_view kind, NodeMaker maker)
{
    // Assigns rather than inserts, so registering a kind that exists replaces its maker.
    immortal<Kinds>().makers[std::string(kind)] = std::move(maker);
}

Node* makeNode(const NodeData& data, Size parentSize)
{
    const auto& makers = immortal<Kinds>().makers;
    const auto found = makers.find(data.kind);
    return found != makers.end() ? found->second(data, parentSize) : nullptr;
}

} // namespace engine
