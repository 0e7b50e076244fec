/*
 * Draws its children through a mask that visit makes by drawing the stencil between pushMask and
 * applyMask. The stencil is not in the child list, so entering, leaving and cleanup are passed on
 * to it by hand.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace engine {

namespace {
// Puts the limit between two steps of an 8-bit alpha: at threshold 0, alpha 0 fails and 1/255
// passes.
constexpr float kHalfAnAlphaStep = 0.5f / 255;
}

ClippingNode::~ClippingNode()
{
    if (m_stencil)
        m_stencil->m_parent = nullptr;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == m_stencil)
        return;
    if (m_stencil) {
        keepUntilFrameEnd(m_stencil);
        if (m_stencil->isRunning())
            m_stencil->exit();
        m_stencil->m_parent = nullptr;
    }
    m_stencil = stencil;
    if (!stencil)
        return;
    stencil->removeFromParent(false);
    stencil->m_parent = this;
    if (isRunning())
        stencil->enter();
}

void ClippingNode::visit(DrawList& list, const DrawState& inherited)
{
    if (!isVisible())
        return;
    const DrawState state = getDrawState(inherited);
    list.pushMask(m_alphaThreshold < 1 ? m_alphaThreshold + kHalfAnAlphaStep : 0);
    // Only the transform is passed on, so this node's colour and opacity do not reach the mask.
    if (m_stencil)
        m_stencil->visit(list, {.toWorld = state.toWorld});
    list.applyMask(m_inverted);
    drawWithChildren(list, state);
    list.popClip();
}

void ClippingNode::onEnter()
{
    if (m_stencil && !m_stencil->isRunning())
        m_stencil->enter();
}

void ClippingNode::onExit()
{
    if (m_stencil && m_stencil->isRunning())
        m_stencil->exit();
}

void ClippingNode::onCleanup()
{
    if (m_stencil)
        m_stencil->cleanup();
}

} // namespace engine
