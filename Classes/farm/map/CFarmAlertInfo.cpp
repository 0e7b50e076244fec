/*
 * Floats an outlined message over a point of an anchor node and keeps it there while the map
 * moves. show() builds the message and hangs it on the farm layer or the running scene, while
 * create() leaves the parent to the caller. From then on update() calls follow() each frame, and
 * the message ends itself after its fade or once the anchor is gone.
 */
#include "farm/map/CFarmAlertInfo.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "farm/scene/CFarmLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kFontSize = 48;
constexpr float kWidthShare = 0.8f;
constexpr float kRiseShare = 0.2f;
constexpr float kRiseSeconds = 1.5f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kEaseRate = 0.8f;
} // namespace

CFarmAlertInfo* CFarmAlertInfo::create(Node* anchor, Vec2 point, std::string_view text)
{
    return engine::create<CFarmAlertInfo>(anchor, point, text);
}

// With neither a farm layer nor a running scene the message is returned without a parent, so it is
// not on display.
CFarmAlertInfo* CFarmAlertInfo::show(Node* anchor, Vec2 point, std::string_view text)
{
    CFarmAlertInfo* alert = create(anchor, point, text);
    Node* parent = CFarmLayer::getInstance();
    if (!parent)
        parent = director().getRunningScene();
    if (parent)
        parent->addChild(alert, std::numeric_limits<int>::max());
    return alert;
}

CFarmAlertInfo::CFarmAlertInfo(Node* anchor, Vec2 point, std::string_view text) : m_anchor(anchor), m_point(point)
{
    const Size window = director().getWindowSize();
    // The text box is 80 % of the window wide, 768 of 960 for example, so long messages keep a
    // margin on both sides.
    Label* label = CGameConfig::getSystemLabelTTF(text, CGameConfig::autoLength(kFontSize),
                                                  {window.width * kWidthShare, window.height}, TextAlign::Center,
                                                  VerticalAlign::Center);
    label->setOutline(Color{74, 36, 16}, CGameConfig::autoLength(3));
    addChild(label);
    // The whole message goes when it has faded: an empty node would go on following its anchor.
    label->runAction(
        easeIn(spawn(moveBy(kRiseSeconds, {0, window.height * kRiseShare}),
                     sequence(delay(kHoldSeconds), fadeOut(kFadeSeconds), call([this] { removeFromParent(); }))),
               kEaseRate));
    follow();
    scheduleUpdate();
}

void CFarmAlertInfo::update(float /*seconds*/) { follow(); }

void CFarmAlertInfo::follow()
{
    Node* anchor = m_anchor.get();
    if (!anchor) {
        // The anchor is gone; the message has nothing left to point at.
        removeFromParent();
        return;
    }
    const Vec2 world = anchor->convertToWorldSpace(m_point);
    // Converting through world space lets anchor and message sit under different parents with
    // their own scroll and zoom.
    setPosition(getParent() ? getParent()->convertToNodeSpace(world) : world);
}
