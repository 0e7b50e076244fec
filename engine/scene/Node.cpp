/*
 * Keeps the tree of nodes and carries running state, cleanup and drawing down through it. Parents
 * hold children by Ref while children point back plainly, so the back pointer is cleared whenever
 * the two part. enter and exit switch a branch on and off, cleanup ends its actions, timers and
 * callbacks, and visit hands down transform, colour and opacity. Handlers may change the tree, so
 * the loops that enter, exit or clean up walk a copy of the child list. The activity and the
 * extras are made on first need.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/input/TouchListener.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Activity.h"

namespace engine {

/// What few nodes have, kept aside so that the many stay small.
struct Node::Extras {
    std::string name;
    std::vector<std::string> aliases;
    std::vector<Ref<TouchListener>> listeners;
    std::vector<NodeCallback*> callbacks;
};

Node::Node() = default;

Node::~Node()
{
    for (const Ref<TouchListener>& listener : getTouchListeners())
        listener->m_node = nullptr;
    // Another Ref may keep a child alive beyond its parent, so its back pointer must go. The list
    // is emptied first, so code run by cleanup finds no children here.
    for (const Ref<Node>& child : std::exchange(m_children, {})) {
        child->m_parent = nullptr;
        child->cleanup();
    }
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    // Counts over all nodes, so no two additions share a number and children of equal z-order keep
    // the order they came in.
    static uint64_t arrivals = 0;

    if (!child)
        return;
    // Without cleanup, so the child's actions and timers survive a move; removeChild keeps the
    // child alive between the two parents.
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_arrival = ++arrivals;
    // After children at 0 and 5, another 5 is already in place, while a 3 calls for a sort. An
    // earlier mark stays set until getChildren sorts.
    m_childrenUnsorted |= !m_children.empty() && m_children.back()->m_zOrder > zOrder;
    m_children.emplace_back(child);
    if (m_running)
        child->enter();
}

void Node::removeChild(Node* child, bool cleanUp)
{
    if (!child || child->m_parent != this)
        return;
    // The parent's Ref may be the last one, and the child is still used after its handlers have
    // run.
    keepUntilFrameEnd(child);
    child->exit();
    if (cleanUp)
        child->cleanup();
    // Either of those may have moved the child already.
    if (child->m_parent == this) {
        child->m_parent = nullptr;
        std::erase(m_children, child);
    }
}

void Node::replaceChild(Node* child, Node* replacement)
{
    addChild(replacement, child->m_zOrder);
    // Takes over the old place among equals: if arrivals 1, 2 and 3 share a z-order and 2 is
    // replaced, the newcomer moves from the end to between 1 and 3. Its number now breaks the
    // list's order, hence the forced sort.
    replacement->m_arrival = child->m_arrival;
    m_childrenUnsorted = true;
    removeChild(child);
}

void Node::removeAllChildren(bool cleanUp)
{
    // removeChild erases from m_children, so the loop needs its own copy.
    for (const Ref<Node>& child : std::vector(m_children))
        removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp)
{
    if (m_parent)
        m_parent->removeChild(this, cleanUp);
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    if (m_extras) {
        for (NodeCallback* callback : m_extras->callbacks)
            callback->drop();
    }
    onCleanup();
    for (const Ref<Node>& child : std::vector(m_children))
        child->cleanup();
}

void Node::enter()
{
    if (m_running)
        return;
    // Set before the children are visited, so that a child added by one of their handlers is
    // entered by addChild.
    m_running = true;
    if (m_activity)
        m_activity->setRunning(true);
    for (const Ref<Node>& child : std::vector(getChildren())) {
        // An earlier child's handler may have removed this one or taken the whole node out of the
        // scene.
        if (m_running && child->m_parent == this)
            child->enter();
    }
    // Runs after the children have entered; exit goes the other way and calls onExit before the
    // children leave.
    if (m_running)
        onEnter();
}

void Node::exit()
{
    if (!std::exchange(m_running, false))
        return;
    onExit();
    if (m_activity)
        m_activity->setRunning(false);
    for (const Ref<Node>& child : std::vector(m_children))
        child->exit();
}

const std::vector<Ref<Node>>& Node::getChildren() const
{
    // Sorting waits until the order is needed, so many changes cost one sort. Z-order counts first
    // and arrival second: (0, 7) comes before (1, 2). The result refers to the live vector, so a
    // caller whose loop may add or remove children must copy it.
    if (std::exchange(m_childrenUnsorted, false))
        std::ranges::sort(m_children, {}, [](const Node* node) { return std::pair(node->m_zOrder, node->m_arrival); });
    return m_children;
}

Node* Node::getChildByTag(int tag) const
{
    // Searches without sorting first, so among children with the same tag the one found can change
    // after a sort.
    const auto found = std::ranges::find(m_children, tag, [](const Node* child) { return child->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find(m_children, name, [](const Node* child) { return child->getName(); });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder)
{
    // Only marks the parent's list, which makes this cheap to call often and leaves a loop over
    // the children undisturbed.
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_parent)
        m_parent->m_childrenUnsorted = true;
}

void Node::setName(std::string_view name) { extras().name = name; }

std::string_view Node::getName() const { return m_extras ? m_extras->name : std::string_view(); }

void Node::addAlias(std::string_view alias) { extras().aliases.emplace_back(alias); }

std::span<const std::string> Node::getAliases() const
{
    return m_extras ? m_extras->aliases : std::span<const std::string>();
}

void Node::updateAxes() const
{
    Transform axes{{m_scale.x, 0}, {0, m_scale.y}};
    // A point is skewed first, then scaled, then rotated. Each axis turns by its own angle,
    // m_rotation.y for the x axis and m_rotation.x for the y axis; at 90 the x axis becomes (0,
    // -1), which is clockwise with y upward. The origin is left for getTransformToParent to fill
    // in.
    if (m_rotation != Vec2{}) {
        const float level = toRadians(m_rotation.y);
        const float upright = toRadians(m_rotation.x);
        axes = Transform{{std::cos(level), -std::sin(level)}, {std::sin(upright), std::cos(upright)}} * axes;
    }
    if (m_skew != Vec2{})
        axes = axes * Transform{{1, std::tan(toRadians(m_skew.y))}, {std::tan(toRadians(m_skew.x)), 1}};
    m_toParent = axes;
}

const Transform& Node::getTransformToParent() const
{
    // Stale axes are noticed only in here, so whatever marks them must mark the origin as well.
    if (std::exchange(m_originStale, false)) {
        if (std::exchange(m_axesStale, false))
            updateAxes();
        const Vec2 pivot = m_size.at(m_anchor);
        const Vec2 pivotInParent = m_ignoreAnchorForPosition ? m_position + pivot : m_position;
        // Places the origin so that the pivot lands on pivotInParent. A 100x50 node with a middle
        // anchor, at (200, 100) and scale 2, has its pivot at (50, 25) and its origin at (100,
        // 50). When the anchor is ignored, the pivot goes to (250, 125) and the origin to (150,
        // 75).
        m_toParent.origin = pivotInParent - m_toParent.xAxis * pivot.x - m_toParent.yAxis * pivot.y;
    }
    return m_toParent;
}

Transform Node::getTransformToWorld() const
{
    return m_parent ? m_parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

bool Node::isShown() const { return m_running && m_visible && (!m_parent || m_parent->isShown()); }

void Node::visit(DrawList& list, const DrawState& inherited)
{
    if (m_visible)
        drawWithChildren(list, getDrawState(inherited));
}

void Node::visitClippedToBounds(DrawList& list, const DrawState& inherited)
{
    if (!m_visible)
        return;
    const DrawState state = getDrawState(inherited);
    list.pushScissor(state.toWorld.apply(Rect{{}, getContentSize()}));
    drawWithChildren(list, state);
    list.popClip();
}

DrawState Node::getDrawState(const DrawState& inherited) const
{
    return {inherited.toWorld * getTransformToParent(),
            inherited.color == kWhite ? m_color : modulate(m_color, inherited.color),
            inherited.opacity == kOpaque ? m_opacity : modulate(m_opacity, inherited.opacity)};
}

void Node::drawWithChildren(DrawList& list, const DrawState& state)
{
    if (m_children.empty()) {
        draw(list, state);
        return;
    }
    // The transform is passed on in any case, but colour and opacity only where they cascade;
    // otherwise children start from white and opaque.
    const DrawState handedDown{state.toWorld, m_cascadeColor ? state.color : kWhite,
                               m_cascadeOpacity ? state.opacity : kOpaque};
    const auto& children = getChildren();
    auto child = children.begin();
    // Children below zero lie behind the node: with z-orders -1, 0 and 3, the first is drawn, then
    // the node, then the other two.
    for (; child != children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(list, handedDown);
    draw(list, state);
    for (; child != children.end(); ++child)
        (*child)->visit(list, handedDown);
}

Action* Node::runAction(Action* action)
{
    if (action)
        activity().run(action);
    return action;
}

Action* Node::runAction(Action* action, int tag)
{
    // Tagged before it runs, so code called by its start can already find it by tag.
    if (action)
        action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action)
{
    if (m_activity && action)
        m_activity->stop(action);
}

void Node::stopAllActions()
{
    if (m_activity)
        m_activity->stopAll();
}

Action* Node::getActionByTag(int tag) const { return m_activity ? m_activity->findAction(tag) : nullptr; }

int Node::getRunningActionCount() const { return m_activity ? m_activity->actionCount() : 0; }

void Node::addTimer(TimerKey key, Timing timing, TimerFunction function)
{
    activity().schedule(key, timing, std::move(function));
}

void Node::unschedule(TimerKey key)
{
    // Cancelling needs no activity of its own; a node without one has no timers.
    if (m_activity)
        m_activity->timers().cancel(this, key);
}

bool Node::isScheduled(TimerKey key) const { return m_activity && m_activity->timers().isScheduled(this, key); }

void Node::scheduleUpdate() { activity().setUpdating(true); }

void Node::unscheduleUpdate()
{
    if (m_activity)
        m_activity->setUpdating(false);
}

void Node::unscheduleAll()
{
    unscheduleUpdate();
    if (m_activity)
        m_activity->timers().cancelAll(this);
}

// Makes an activity even for an idle node, so that the pause is remembered and holds for work
// added later.
void Node::pause() { activity().setPaused(true); }

void Node::resume() { activity().setPaused(false); }

void Node::addTouchListener(TouchListener* listener)
{
    // Held first, because leaving its previous node may drop the last Ref to the listener. It must
    // not be null.
    const Ref<TouchListener> held = listener;
    listener->remove();
    listener->m_node = this;
    extras().listeners.push_back(held);
}

void Node::removeTouchListener(TouchListener* listener)
{
    if (!listener || listener->m_node != this)
        return;
    keepUntilFrameEnd(listener);
    listener->m_node = nullptr;
    // A listener that points to this node was added by addTouchListener, so m_extras exists.
    std::erase(m_extras->listeners, listener);
}

std::span<const Ref<TouchListener>> Node::getTouchListeners() const
{
    return m_extras ? m_extras->listeners : std::span<const Ref<TouchListener>>();
}

Activity& Node::activity()
{
    if (!m_activity)
        m_activity = std::make_unique<Activity>(*this);
    return *m_activity;
}

Node::Extras& Node::extras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

NodeCallback::NodeCallback(Node* owner) : m_owner(owner) { owner->extras().callbacks.push_back(this); }

// Reaches into the owner, so a callback must be destroyed before its node is, as a member of a
// derived node is.
NodeCallback::~NodeCallback() { std::erase(m_owner->extras().callbacks, this); }

NodeCallback& NodeCallback::operator=(const Callback& callback)
{
    m_held = callback.m_body;
    m_body = m_held;
    return *this;
}

NodeCallback::operator Callback() const
{
    Callback callback;
    callback.m_body = m_body.get();
    return callback;
}

void NodeCallback::drop()
{
    // The closure being dropped may be the very one whose call led to the cleanup, so it has to
    // outlive that call.
    keepUntilFrameEnd(m_held);
    m_held = nullptr;
}

} // namespace engine
