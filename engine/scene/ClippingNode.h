#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil would be drawn. The stencil is placed like a child, and its actions run
/// like a child's, but it is not among the children and is never seen itself. Touches are not clipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return engine::create<ClippingNode>(stencil); }

    explicit ClippingNode(Node* stencil = nullptr) { setStencil(stencil); }
    ~ClippingNode() override;

    /// Without a stencil, or with a hidden one, nothing is shown; everything, if the node is inverted.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }

    /// Shows the children outside the stencil instead.
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    /// Below 1, only those pixels of the stencil count whose alpha exceeds this. At 1, as at first, all of them do.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void visit(DrawList& list, const DrawState& inherited) override;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    Ref<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

} // namespace engine
