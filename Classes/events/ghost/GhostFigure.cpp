/*
 * Flies a figure across a slot screen from right to left and turns a hit into a burst of chips.
 * createIn puts a hidden-or-flying node on the screen, fly starts it over from the right edge, and
 * burst ends the flight. The screen owns the node and only a weak reference is kept here, so the
 * node is tested before use.
 */
#include "events/ghost/GhostFigure.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {
struct Shape {
    float startBeyondEdge;
    Vec2 dip; ///< The first control point of the flight.
    Size hitArea;
};

// Indexed by GhostFigure::Build, so the order must stay small, then big.
constexpr Shape kShapes[] = {{100, {600, 60}, {220, 160}}, {150, {600, 100}, {310, 245}}};
constexpr Vec2 kCrest{400, 560};
constexpr float kEndX = -180;
constexpr float kFlightSeconds = 5;
/// Over the slot screen's own layers, and below the popups that it opens.
constexpr int kFlightZ = 15;
constexpr int kBurstZ = kFlightZ + 1;
} // namespace

GhostFigure::GhostFigure(Build build) : m_build(build) {}

GhostFigure::~GhostFigure() = default;

void GhostFigure::createIn(Node* screen, bool isInSeason)
{
    // Cleared first, so that a null screen leaves no node and later calls do nothing.
    m_node = nullptr;
    if (!screen)
        return;
    auto* node = neanim::NEAnimNode::createNodeFromFile(isInSeason ? "ani_wazi.ani" : "ani_baoshiicon.ani");
    node->setName(m_build == kBig ? "ghost_big" : "ghost_small");
    screen->addChild(node, kFlightZ);
    m_node = node;
}

void GhostFigure::remove()
{
    if (!m_node)
        return;
    halt();
    m_node->removeFromParent();
    m_node = nullptr;
}

void GhostFigure::fly(bool isInSeason)
{
    if (!m_node)
        return;
    const Shape& shape = kShapes[m_build];
    const Size window = director().getWindowSize();
    const float middle = window.height / 2;
    // Ends a flight still under way, which would otherwise pull the node along together with the
    // new one.
    m_node->stopAllActions();
    m_node->setPosition(window.width + CGameConfig::autoLength(shape.startBeyondEdge), middle);
    m_node->playAnimation(isInSeason ? "Animation_xunhuan" : "Animation_play");
    m_node->setCurrentAnimationLoop(true);
    m_node->runAction(action::bezierTo(kFlightSeconds, shape.dip, kCrest, {CGameConfig::autoLength(kEndX), middle}));
    m_node->setVisible(true);
}

bool GhostFigure::isHitAt(Vec2 position) const
{
    // burst stops the animation, so a second tap on the same flight finds nothing.
    if (!m_node || !m_node->isPlayingAnimation())
        return false;
    const Size area = CGameConfig::autoSize(kShapes[m_build].hitArea);
    // The area is centred on the node: 220 wide at x 500, it reaches from 390 to 610.
    return Rect{m_node->getPosition() - area.center(), area}.contains(position);
}

void GhostFigure::burst(int chips)
{
    if (!m_node)
        return;
    halt();
    m_node->setVisible(false);
    // Played on the parent, since the node itself has just been hidden.
    GameUtils::playParticleWithFile("particle_guidianji.plist", m_node->getParent(), kBurstZ, m_node->getPosition());
    CFarmGetResEffect::create(kResTypeChips, chips, m_node->getWorldPosition(), CGameConfig::getCoinsWorldPos(),
                              director().getRunningScene());
}

void GhostFigure::halt()
{
    // Callers have already tested the node.
    m_node->stopAnimation();
    m_node->stopAllActions();
}
