#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// A window, placed by its corner, onto a container that is dragged with one finger, coasts, and springs back from
/// its ends. The node's size is the window's; the container's own size says how far it scrolls. It does not swallow.
class ScrollView : public Node {
public:
    /// Without a container it makes an empty one as large as the window.
    static ScrollView* create(Size viewSize, ScrollDirection direction, Node* container = nullptr)
    {
        return engine::create<ScrollView>(viewSize, direction, container);
    }

    /// False when a scroll view around the node hides that point. Plain listeners inside one ask before they claim.
    static bool isInView(const Node& node, Vec2 worldPoint);

    /// Whether any scroll view around the node is being dragged, so that the node should take the touch for no tap.
    static bool isDraggedAround(const Node& node);

    /// The nearest scroll view around the node, or null.
    static ScrollView* around(const Node& node);

    ScrollView(Size viewSize, ScrollDirection direction, Node* container);

    /// Add what is to scroll to this; the view's other children are clipped but stay in place.
    Node* getContainer() const { return m_container; }
    ScrollDirection getDirection() const { return m_direction; }

    /// Sets the container's size and shows its start.
    void setContainerSize(Size size);

    /// The container's bottom-left corner in the window. It is held within the limits, and any movement stops.
    void setOffset(Vec2 offset);
    Vec2 getOffset() const { return m_container->getPosition(); }
    Vec2 getMinOffset() const;
    Vec2 getMaxOffset() const;

    /// Shows the top left, as a new view does. Contents smaller than the window always rest there.
    void scrollToStart() { setOffset({getMaxOffset().x, getMinOffset().y}); }

    /// Whether it can be pulled past its ends. It can at first.
    void setBouncing(bool bouncing) { m_bouncing = bouncing; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_dragListener->isEnabled(); }

    /// Whether the latest touch moved or caught the contents, and so is no tap. It stays so until the next begins.
    bool isDragging() const { return m_dragging; }

    void update(float seconds) override;
    void visit(DrawList& list, const DrawState& inherited) override;

protected:
    virtual void onScrolled() {}
    virtual void onTapped(Vec2 /*worldPoint*/) {}

    void onExit() override;

private:
    void listen();
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);

    Vec2 alongDirection(Vec2 step) const;
    Vec2 clamped(Vec2 offset) const;
    void moveContainer(Vec2 offset);
    void coast(float seconds);

    Ref<Node> m_container;
    Ref<TouchListener> m_dragListener;
    ScrollDirection m_direction;
    std::optional<int> m_finger;
    Vec2 m_velocity;
    Vec2 m_draggedThisFrame;
    bool m_dragging = false;
    bool m_bouncing = true;
};

} // namespace engine
