/*
 * Moves a container behind a clipped window by one finger's drag, and then by the speed that the
 * drag left. A listener in front of the contents claims the finger and follows it; one behind them
 * reports a tap if that finger has not dragged. While a finger is down, `update` samples its
 * speed; afterwards it coasts until the contents rest, and then unschedules itself. The offset is
 * changed through `moveContainer`, so that `onScrolled` hears of it.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/render/DrawList.h"

namespace engine {

namespace {
/// How far a finger may slip, in points, and still tap.
constexpr float kTapSlack = 10;
/// The share of a finger's movement that the contents follow beyond their ends.
constexpr float kOverscrollGive = 0.4f;
/// The weight of the latest frame in the finger's speed.
constexpr float kSpeedSmoothing = 0.4f;

// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kOverscrollFriction = 30;
// How fast the distance beyond an end shrinks: 10 points become about 5 in 0.05 seconds.
constexpr float kSpring = 14;

// Points per second.
constexpr float kTopSpeed = 4000;
// Contents that move faster than this when touched are caught, which counts as a drag and so is no
// tap.
constexpr float kCatchSpeed = 120;
// Coasting ends when the speed is down to this and the distance beyond the ends to kRestDistance.
constexpr float kRestSpeed = 8;

constexpr float kRestDistance = 0.25f;

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};
} // namespace

bool ScrollView::isInView(const Node& node, Vec2 worldPoint)
{
    const ScrollView* view = around(node);
    // Nested views must all contain the point, so the search goes on outward from the view just
    // found.
    return !view || (view->containsWorldPoint(worldPoint) && isInView(*view, worldPoint));
}

bool ScrollView::isDraggedAround(const Node& node)
{
    const ScrollView* view = around(node);
    return view && (view->isDragging() || isDraggedAround(*view));
}

ScrollView* ScrollView::around(const Node& node)
{
    // Starting at the parent keeps a view from finding itself, without which the recursions above
    // would not end.
    for (Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor))
            return view;
    }
    return nullptr;
}

ScrollView::ScrollView(Size viewSize, ScrollDirection direction, Node* container)
    : m_container(container ? container : Node::create()),
      m_dragListener(TouchListener::create()),
      m_direction(direction)
{
    setContentSize(viewSize);
    setCascadeOpacity(true);
    m_container->setAnchorPoint({});
    m_container->setCascadeOpacity(true);
    addChild(m_container);
    // This reaches `onScrolled`, but a subclass's override is not yet in effect during this
    // constructor.
    setContainerSize(container ? container->getContentSize() : viewSize);
    listen();
}

void ScrollView::listen()
{
    // Drags are heard in front of the contents, so that they may start on a button, even one that then scrolls away.
    m_dragListener->setSwallowing(false);
    m_dragListener->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    m_dragListener->onMoved = [this](const Touch& touch) { moveTouch(touch); };
    m_dragListener->onEnded = m_dragListener->onCancelled = [this](const Touch& touch) { endTouch(touch); };
    Node* front = Node::create();
    front->addTouchListener(m_dragListener);
    addChild(front, std::numeric_limits<int>::max());

    // Taps are heard behind them, where only those arrive that nothing has swallowed.
    auto* tapListener = TouchListener::create();
    tapListener->setSwallowing(false);
    // The listener in front has set m_finger by now, so a touch that it refused is no tap either.
    tapListener->onBegan = [this](const Touch& touch) { return touch.id == m_finger; };
    tapListener->onEnded = [this](const Touch& touch) {
        // The finger may have been cleared by `endTouch` already; m_dragging outlasts it and still
        // tells a drag from a tap.
        if (!m_dragging && isTouchEnabled() && isShown() && containsWorldPoint(touch.location))
            onTapped(touch.location);
    };
    addTouchListener(tapListener);
}

void ScrollView::setTouchEnabled(bool enabled)
{
    m_dragListener->setEnabled(enabled);
    m_dragging = m_dragging && enabled;
}

void ScrollView::setContainerSize(Size size)
{
    m_container->setContentSize(size);
    scrollToStart();
}

void ScrollView::setOffset(Vec2 offset)
{
    m_velocity = {};
    moveContainer(clamped(offset));
}

Vec2 ScrollView::getMinOffset() const
{
    const Size view = getContentSize();
    const Size contents = m_container->getContentSize();
    // Y points up, so the start is the minimum: contents 300 high in a window of 100 go from -200
    // (their top) to 0 (their bottom). Contents 60 high get 40 for both limits and stay at the
    // top. The cap at 0 keeps narrow ones at the left.
    return {std::min(view.width - contents.width, 0.0f), view.height - contents.height};
}

Vec2 ScrollView::getMaxOffset() const { return {0, std::max(getMinOffset().y, 0.0f)}; }

void ScrollView::update(float seconds)
{
    if (!m_finger) {
        coast(seconds);
    } else if (seconds > 0) {
        // Closes 0.4 of the gap to the latest speed: from rest, 10 points in 0.02 seconds are 500
        // per second and give 200. The sum is emptied each time, so a finger that pauses before it
        // lifts loses its speed.
        m_velocity += (std::exchange(m_draggedThisFrame, {}) / seconds - m_velocity) * kSpeedSmoothing;
        if (const float speed = m_velocity.length(); speed > kTopSpeed)
            m_velocity *= kTopSpeed / speed;
    }
}

void ScrollView::visit(DrawList& list, const DrawState& inherited) { visitClippedToBounds(list, inherited); }

// A finger left set here would make `beginTouch` refuse any other one later.
void ScrollView::onExit() { m_finger.reset(); }

bool ScrollView::beginTouch(const Touch& touch)
{
    const bool isBusy = m_finger && m_finger != touch.id;
    if (isBusy || !isShown() || !isInView(*m_container, touch.location))
        return false;
    m_finger = touch.id;
    m_dragging = m_velocity.length() > kCatchSpeed;
    m_velocity = m_draggedThisFrame = {};
    scheduleUpdate();
    return true;
}

void ScrollView::moveTouch(const Touch& touch)
{
    if (touch.id != m_finger)
        return;
    const Vec2 here = convertToNodeSpace(touch.location);
    m_dragging = m_dragging || alongDirection(here - convertToNodeSpace(touch.startLocation)).length() > kTapSlack;
    if (!m_dragging)
        return;

    const Vec2 step = alongDirection(here - convertToNodeSpace(touch.previousLocation));
    m_draggedThisFrame += step;

    // Worked out on where the finger alone would have put the contents, so that pulling back retraces the way out.
    const Vec2 inside = clamped(getOffset());
    // With 20 points showing beyond an end, the finger alone would be at 20 / 0.4 = 50; a step of
    // 10 makes that 60, which shows as 24.
    const Vec2 wanted = inside + (getOffset() - inside) / kOverscrollGive + step;
    moveContainer(clamped(wanted) + (wanted - clamped(wanted)) * (m_bouncing ? kOverscrollGive : 0));
}

void ScrollView::endTouch(const Touch& touch)
{
    // The velocity is kept, for `coast` to go on with.
    if (touch.id == m_finger)
        m_finger.reset();
}

Vec2 ScrollView::alongDirection(Vec2 step) const
{
    return {m_direction == ScrollDirection::Vertical ? 0 : step.x,
            m_direction == ScrollDirection::Horizontal ? 0 : step.y};
}

Vec2 ScrollView::clamped(Vec2 offset) const
{
    const Vec2 low = getMinOffset();
    const Vec2 high = getMaxOffset();
    // `std::clamp` needs low <= high, which the two limits ensure on both axes.
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::moveContainer(Vec2 offset)
{
    m_container->setPosition(offset);
    onScrolled();
}

void ScrollView::coast(float seconds)
{
    Vec2 offset = getOffset() + m_velocity * seconds;
    const Vec2 inside = clamped(offset);
    for (const auto axis : kAxes) {
        const float beyond = offset.*axis - inside.*axis;
        // Comparing with exactly 0 works because clamping returns a coordinate within the limits
        // unchanged.
        m_velocity.*axis *= std::exp(-(beyond == 0 ? kFriction : kOverscrollFriction) * seconds);
        offset.*axis = inside.*axis + (m_bouncing ? beyond * std::exp(-kSpring * seconds) : 0);
    }
    if (m_velocity.length() > kRestSpeed || distance(offset, inside) > kRestDistance) {
        moveContainer(offset);
    } else {
        // Lands exactly within the limits and clears what is left of the velocity.
        setOffset(inside);
        unscheduleUpdate();
    }
}

} // namespace engine
