/*
 * Shows a label that rises and fades while the node holding it is placed again every frame over a
 * point given in an anchor's space. The label moves inside the node, so its climb adds to the
 * motion of the map. The node removes itself when the fade ends or the anchor is gone.
 */
#include "farm/map/CFarmAddResLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kRiseShare = 0.2f;
constexpr float kRiseSeconds = 2.0f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kFadeSeconds = 1.0f;
} // namespace

CFarmAddResLayer* CFarmAddResLayer::create(Node* anchor, Vec2 point, std::string_view text)
{
    return engine::create<CFarmAddResLayer>(anchor, point, text);
}

CFarmAddResLayer::CFarmAddResLayer(Node* anchor, Vec2 point, std::string_view text) : m_anchor(anchor), m_point(point)
{
    const Size window = director().getWindowSize();
    Label* label = Label::create(text, "font48.fnt");
    label->setDimensions({window.width, 0});
    label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    addChild(label);
    // On a window 640 high the label climbs 128 in 2 s; hold and fade also last 2 s together, so
    // the removal comes as the climb ends.
    label->runAction(spawn(moveBy(kRiseSeconds, {0, window.height * kRiseShare}),
                           sequence(delay(kHoldSeconds), fadeOut(kFadeSeconds), call([this] { removeFromParent(); }))));
    // The node has no parent during construction, so this first placement falls back to world
    // coordinates.
    update(0);
    scheduleUpdate();
}

void CFarmAddResLayer::update(float /*seconds*/)
{
    const Node* anchor = m_anchor.get();
    if (!anchor) {
        removeFromParent();
        return;
    }
    const Vec2 world = anchor->convertToWorldSpace(m_point);
    setPosition(getParent() ? getParent()->convertToNodeSpace(world) : world);
}
