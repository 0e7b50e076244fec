#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Timers.h"

#include <span>
#include <string>

namespace engine {

class Action;
class Activity;
class DrawList;
class NodeCallback;
class TouchListener;

/// Where and how a node is drawn, with its ancestors taken into account.
struct DrawState {
    Transform toWorld;
    Color color;
    uint8_t opacity = kOpaque;
};

/// One element of the scene graph. Children are placed from their parent's bottom-left corner, y up; rotation is
/// clockwise, in degrees. A node's actions, timers and listeners work only while it is in the running scene, so a
/// function given to one of them may capture the node, or any of its ancestors, as a plain pointer.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return engine::create<Node>(); }

    Node();
    ~Node() override;

    // The tree

    /// A null child is ignored; one that has a parent leaves it first, without clean-up.
    void addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kNoTag); }
    virtual void addChild(Node* child, int zOrder, int tag);

    /// A removed node stays valid until the frame ends. Without clean-up its actions and timers only pause.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(getChildByTag(tag), cleanUp); }
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    /// Removes a child, with clean-up, and puts another node at its very place in the drawing order.
    void replaceChild(Node* child, Node* replacement);

    /// Cancels the actions and timers, and drops the callbacks, of this node and all below it.
    void cleanup();

    Node* getParent() const { return m_parent; }

    /// In drawing order. Loop over a copy to add, remove or reorder children meanwhile.
    const std::vector<Ref<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <class T>
    T* getChildByName(std::string_view name) const
    {
        return dynamic_cast<T*>(getChildByName(name));
    }

    bool isRunning() const { return m_running; }

    /// Below zero, a node is drawn behind its parent; equal orders are drawn as they were added.
    void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(std::string_view name);
    std::string_view getName() const;

    /// The member and handler names under which a scene file bound this node; scripts find it by them.
    void addAlias(std::string_view alias);
    std::span<const std::string> getAliases() const;

    // Placement

    void setPosition(Vec2 position) { change(m_position, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Vec2 getPosition() const { return m_position; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { reshape(m_scale, {x, y}); }
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }

    void setRotation(float degrees) { setRotation(degrees, degrees); }
    /// Turns the upright lines by `x` and the level ones by `y`.
    void setRotation(float x, float y) { reshape(m_rotation, {x, y}); }
    float getRotation() const { return m_rotation.x; }
    float getRotationY() const { return m_rotation.y; }

    void setSkew(Vec2 degrees) { reshape(m_skew, degrees); }
    Vec2 getSkew() const { return m_skew; }

    /// The point, as fractions of the size, that sits at the position and that scaling and turning leave in place.
    void setAnchorPoint(Vec2 anchor) { change(m_anchor, anchor); }
    void setIgnoreAnchorForPosition(bool ignore) { change(m_ignoreAnchorForPosition, ignore); }
    bool isAnchorIgnoredForPosition() const { return m_ignoreAnchorForPosition; }
    virtual void setContentSize(Size size) { change(m_size, size); }

    // What an override of these two answers does not feed the node's own transform.
    virtual Vec2 getAnchorPoint() const { return m_anchor; }
    virtual Size getContentSize() const { return m_size; }

    const Transform& getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getTransformToWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getTransformToWorld().inverse().apply(worldPoint); }
    Vec2 getWorldPosition() const { return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position; }

    /// The upright box around the content, in the parent's space and in the world's.
    Rect getBoundingBox() const { return getTransformToParent().apply(Rect{{}, m_size}); }
    Rect getWorldBoundingBox() const { return getTransformToWorld().apply(Rect{{}, m_size}); }
    bool containsWorldPoint(Vec2 point) const { return Rect{{}, m_size}.contains(convertToNodeSpace(point)); }

    // Looks

    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    /// In the running scene, and neither it nor any ancestor is hidden.
    bool isShown() const;

    void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    void setColor(Color color) { m_color = color; }
    Color getColor() const { return m_color; }

    /// Whether this node's opacity or colour also applies to its children.
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }
    void setCascadeColor(bool cascade) { m_cascadeColor = cascade; }
    bool isCascadingOpacity() const { return m_cascadeOpacity; }

    /// Draws this node, though not its children, without colours.
    void setGray(bool gray) { m_gray = gray; }
    bool isGray() const { return m_gray; }

    /// Lists this node and all below it, given what its parent hands down.
    virtual void visit(DrawList& list, const DrawState& inherited);

    // Actions

    /// Answers the action.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getRunningActionCount() const;

    // Timers

    /// `schedule(&Farm::updateMachines, 1.0f)`: calls a method of this node, with the elapsed seconds if it takes them.
    template <class T, class Signature>
    void schedule(Signature T::*method, Timing timing = {})
    {
        addTimer(method, timing, toTimerFunction(method, static_cast<T*>(this)));
    }
    template <class F>
    void schedule(const char* name, Timing timing, F function)
    {
        addTimer(name, timing, toTimerFunction(std::move(function)));
    }
    template <class T, class Signature>
    void scheduleOnce(Signature T::*method, float delay)
    {
        schedule(method, Timing::once(delay));
    }
    template <class F>
    void scheduleOnce(const char* name, float delay, F function)
    {
        schedule(name, Timing::once(delay), std::move(function));
    }
    void unschedule(TimerKey key);
    bool isScheduled(TimerKey key) const;

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Cancels the timers and the update; actions run on.
    void unscheduleAll();

    /// Holds this node's actions and timers, though not its children's.
    void pause();
    void resume();

    // Touches

    /// The listener takes this node's place in the order of touches, until it is removed or the node is destroyed.
    void addTouchListener(TouchListener* listener);
    void removeTouchListener(TouchListener* listener);
    std::span<const Ref<TouchListener>> getTouchListeners() const;

protected:
    /// Called when the node and its children have entered the running scene, and just before they leave it.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onCleanup() {}

    /// Lists what the node itself shows.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}

    // The two halves of `visit`, for an override that puts something around the second.
    DrawState getDrawState(const DrawState& inherited) const;
    void drawWithChildren(DrawList& list, const DrawState& state);
    /// `visit` for a node that shows nothing, of its own or of its children, outside its own rectangle.
    void visitClippedToBounds(DrawList& list, const DrawState& inherited);

private:
    friend class ClippingNode;
    friend class Director;
    friend class NodeCallback;

    struct Extras;

    template <class T>
    void change(T& member, T value)
    {
        member = value;
        m_originStale = true;
    }
    void reshape(Vec2& member, Vec2 value)
    {
        m_axesStale |= member != value;
        change(member, value);
    }

    void enter();
    void exit();
    void updateAxes() const;
    void addTimer(TimerKey key, Timing timing, TimerFunction function);
    Activity& activity();
    Extras& extras();

    mutable Transform m_toParent;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Color m_color;
    uint8_t m_opacity = kOpaque;
    bool m_visible = true;
    bool m_gray = false;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_ignoreAnchorForPosition = false;
    bool m_running = false;
    mutable bool m_originStale = false;
    mutable bool m_axesStale = false;
    mutable bool m_childrenUnsorted = false;
    int m_zOrder = 0;
    mutable std::vector<Ref<Node>> m_children;

    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    Vec2 m_skew;
    int m_tag = kNoTag;
    uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    std::unique_ptr<Activity> m_activity;
    std::unique_ptr<Extras> m_extras;
};

/// A callback that is a member of a node: `NodeCallback m_onConfirm{this};`. It may well hold the node's own parent,
/// so cleaning the node up drops it. That happens when the frame ends: a popup can remove itself and then call back.
class NodeCallback {
public:
    using IsNodeCallback = void;

    explicit NodeCallback(Node* owner);
    NodeCallback(const NodeCallback&) = delete;
    ~NodeCallback();

    NodeCallback& operator=(const Callback& callback);

    operator Callback() const;
    explicit operator bool() const { return m_body != nullptr; }
    void operator()() const { Callback (*this)(); }

private:
    friend class Node;

    void drop();

    Node* m_owner;
    Ref<Callback::Body> m_held;
    Weak<Callback::Body> m_body;
};

} // namespace engine
