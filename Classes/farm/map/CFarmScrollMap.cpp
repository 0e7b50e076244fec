/*
 * Moves and scales one container node behind a fixed view, from finger gestures or on request.
 * Touch handlers keep up to two fingers in m_touches and turn them into offset and zoom changes at
 * once, while update plays whatever takes time: the glide after a pan, the focus steps, and the
 * zoom and offset tweens. Offset requests are clamped so that the content keeps covering the view,
 * and zoom requests are clamped to the scale limits. The delegate hears of scrolls, zooms and
 * taps. A finger on the map has priority over running offset motion, so an interrupted tween ends
 * without its callback.
 */
#include "farm/map/CFarmScrollMap.h"

#include "core/CGameConfig.h"
#include "engine/base/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
/// A finger must travel this far before the map follows it, so that a shaky tap stays a tap.
constexpr float kPanThresholdInches = 0.04375f;
// Used when the director reports no density. At 160 dots per inch the threshold above comes to 7
// pixels.
constexpr float kDotsPerInchFallback = 160;
/// Beyond this distance from where the gesture began, in points at the reference size, it is a pan.
constexpr float kMoveSlack = 10;
// The longest time between two taps that still makes a double tap; update counts it down.
constexpr float kDoubleTapSeconds = 0.2f;
constexpr float kDoubleTapSlack = 10;
/// A finger lifted this soon after a pinch ended neither glides nor taps.
constexpr int64_t kPinchSettleMilliseconds = 60;
// Applied once per update, not per second. A last step of 20 shrinks to 18, then 16.2, and the
// glide ends after 29 updates, having covered about 190.
constexpr float kInertiaDecay = 0.9f;
constexpr float kInertiaRest = 1.0f;
/// The zoom springs back inside this share of its limits when the fingers leave.
constexpr float kComfortHigh = 0.8f;
// Multiplies the lower limit, as kComfortHigh does the upper: limits of 0.5 and 2 give a resting
// range of 0.6 to 1.6.
constexpr float kComfortLow = 1.2f;
constexpr float kInsetShare = 0.2f;
constexpr float kFocusSeconds = 0.8f;
constexpr float kFocusZoom = 1.0f;
} // namespace

int64_t CTimeUtils::getCurrentMillisecond() { return clock::nowMilliseconds(); }

CFarmScrollMap* CFarmScrollMap::create(Size viewSize, Node* container)
{
    return engine::create<CFarmScrollMap>(viewSize, container);
}

CFarmScrollMap::CFarmScrollMap(Size viewSize, Node* container)
{
    m_container = container ? container : Node::create();
    // With the anchor at the origin, the container's position is the content offset itself, which
    // getContentOffset and the clamping rely on.
    m_container->setAnchorPoint({});
    m_container->setPosition({});
    Node::addChild(m_container, 0, m_container->getTag());
    setViewSize(viewSize);
    Layer::setTouchEnabled(true);
    setSwallowsTouches(false);
    // Glides, tweens, focus steps and the double-tap timer advance only in update, so without this
    // they would never move.
    scheduleUpdate();
}

void CFarmScrollMap::setContainer(Node* container)
{
    // Null is ignored because the offset and zoom methods use m_container without a check.
    if (!container)
        return;
    removeAllChildren(true);
    m_container = container;
    m_container->setIgnoreAnchorForPosition(false);
    m_container->setAnchorPoint({});
    m_container->setPosition({});
    Node::addChild(m_container, 0, m_container->getTag());
    setViewSize(m_viewSize);
}

void CFarmScrollMap::setViewSize(Size size)
{
    m_viewSize = size;
    // Node's own version is called because the override in this class would resize the container
    // instead of the view.
    Node::setContentSize(size);
    updateInsets();
}

void CFarmScrollMap::setContentSize(Size size)
{
    if (m_container)
        m_container->setContentSize(size);
    updateInsets();
}

Size CFarmScrollMap::getContentSize() const { return m_container ? m_container->getContentSize() : Size{}; }

void CFarmScrollMap::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return;
    // Only the container itself, or a child added while there is none, becomes a direct child; the
    // rest scroll and zoom with the container.
    if (child == m_container.get() || !m_container)
        Node::addChild(child, zOrder, tag);
    else
        m_container->addChild(child, zOrder, tag);
}

Vec2 CFarmScrollMap::getContentOffset() const { return m_container->getPosition(); }

float CFarmScrollMap::getZoomScale() const { return m_container->getScale(); }

// The most negative offset that still covers the view. A view 200 wide over content 1000 wide at
// scale 0.5 gives 200 - 500 = -300, so x may run from -300 to 0.
Vec2 CFarmScrollMap::minContainerOffset() const
{
    const Size content = getContentSize();
    return {m_viewSize.width - content.width * m_container->getScaleX(),
            m_viewSize.height - content.height * m_container->getScaleY()};
}

// Content 100 wide in a view of 200 has a lower limit of 100 and an upper one of 0, so any x
// becomes 100 and the content rests against the far edge.
Vec2 CFarmScrollMap::revisedContentOffset(Vec2 offset) const
{
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // The lower limit wins where the content is smaller than the view.
    return {std::max(std::min(offset.x, high.x), low.x), std::max(std::min(offset.y, high.y), low.y)};
}

void CFarmScrollMap::setContentOffset(Vec2 offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kSpringSeconds);
        return;
    }
    m_container->setPosition(revisedContentOffset(offset));
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

// Replaces a running tween, whose callback is then dropped. The target is clamped here, with the
// scale of this moment. A duration of zero or less runs update at once, so the callback can fire
// before this method returns.
void CFarmScrollMap::setContentOffsetInDuration(Vec2 offset, float seconds, const Callback& done)
{
    m_offsetTween = OffsetTween{getContentOffset(), revisedContentOffset(offset), std::max(seconds, 0.0f), 0, done};
    if (seconds <= 0)
        update(0);
}

void CFarmScrollMap::setZoomScale(float scale)
{
    const float current = getZoomScale();
    if (scale == current)
        return;
    const float clamped = std::max(std::min(scale, m_maxScale), m_minScale);
    const Vec2 offset = getContentOffset();
    // Keep the zoom centre where it is on the screen.
    const Vec2 centreInContainer = (m_zoomCenter - offset) / current;
    // The scale has to be set before setContentOffset, whose limits depend on it. Near an edge
    // that clamping wins, and the centre shifts on the screen.
    m_container->setScale(clamped);
    const Vec2 moved = m_zoomCenter - centreInContainer * clamped;
    if (m_delegate)
        m_delegate->scrollViewDidZoom(this);
    setContentOffset(moved, false);
}

void CFarmScrollMap::setZoomScaleInDuration(float scale, float seconds)
{
    if (seconds > 0) {
        if (scale != getZoomScale())
            m_zoomTween = ZoomTween{getZoomScale(), scale, seconds, 0};
        return;
    }
    setZoomScale(scale);
}

// Brings the offset back within its limits, but only along the axes that the direction lets the
// player scroll.
void CFarmScrollMap::relocateContainer(bool animated)
{
    const Vec2 position = getContentOffset();
    const Vec2 revised = revisedContentOffset(position);
    Vec2 target = position;
    if (m_direction != kFarmScrollVertical)
        target.x = revised.x;
    if (m_direction != kFarmScrollHorizontal)
        target.y = revised.y;
    if (target != position)
        setContentOffset(target, animated);
}

bool CFarmScrollMap::isContainerAtBounds() const
{
    const Vec2 offset = getContentOffset();
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Touching one edge is enough. Exact comparison works because clamping writes the limit values
    // themselves into the offset.
    return offset.x == low.x || offset.y == low.y || offset.x == high.x || offset.y == high.y;
}

bool CFarmScrollMap::isNodeVisible(const Node* node) const
{
    if (!node)
        return false;
    const float zoom = getZoomScale();
    // The view expressed in the container's space: offset -300, zoom 0.5 and width 200 give a span
    // from 600 to 1000. The node should be a direct child of the container, as its box is compared
    // in that space.
    const Rect view{-getContentOffset() / zoom, m_viewSize / zoom};
    return view.intersects(node->getBoundingBox());
}

void CFarmScrollMap::runMapFocusAction(Vec2 point, Vec2 zoomCenter)
{
    // Set before the steps start, since each setZoomScale in update holds this point still.
    m_zoomCenter = zoomCenter;
    runMapFocusAction(point);
}

void CFarmScrollMap::runMapFocusAction(Vec2 point)
{
    const double interval = director().getAnimationInterval();
    // The duration becomes a number of updates, about 48 at 60 frames a second. The fallback
    // interval and the minimum of one keep the divisions below from dividing by zero.
    const int steps = std::max(1, static_cast<int>(kFocusSeconds / (interval > 0 ? interval : 1.0 / 60)));
    const float zoom = getZoomScale();
    m_focusZoomStep = (kFocusZoom - zoom) / static_cast<float>(steps);
    const Vec2 viewCentre{m_viewSize.width / 2, m_viewSize.height / 2};
    // The distance from the tapped point to the view's centre is weighted by the mean of the
    // present zoom and 1, so at zoom 0.6 it counts 0.8 times.
    m_focusStep = (viewCentre - convertToNodeSpace(point)) / static_cast<float>(steps) * ((zoom + 1) / 2);
    // A repeat count of N runs N + 1 times.
    m_focusStepsLeft = steps + 1;
}

void CFarmScrollMap::stopFocus() { m_focusStepsLeft = 0; }

void CFarmScrollMap::stopOffsetTween() { m_offsetTween.reset(); }

void CFarmScrollMap::setTouchEnabled(bool enabled)
{
    Layer::setTouchEnabled(enabled);
    if (!enabled) {
        // Fingers kept here would go on filling the two places in m_touches, and a dragging flag
        // left set would make update drop each new offset tween.
        m_dragging = false;
        m_moved = false;
        m_touches.clear();
    }
}

void CFarmScrollMap::pauseContent()
{
    m_container->pause();
    for (const Ref<Node>& child : m_container->getChildren())
        child->pause();
}

void CFarmScrollMap::resumeContent()
{
    m_container->resume();
    for (const Ref<Node>& child : m_container->getChildren())
        child->resume();
}

Rect CFarmScrollMap::getViewRect() const
{
    // Mirrored ancestors turn the box inside out; `Rect` of two corners rights it.
    const Transform toWorld = getTransformToWorld();
    return Rect::between(toWorld.apply(Vec2{}), toWorld.apply(Vec2{m_viewSize.width, m_viewSize.height}));
}

void CFarmScrollMap::onEnter()
{
    Layer::onEnter();
    // The limits may have been set after the container got its scale, and their setters do not
    // touch it, so it is brought into range here.
    m_container->setScale(std::max(std::min(m_container->getScale(), m_maxScale), m_minScale));
}

void CFarmScrollMap::visit(DrawList& list, const DrawState& inherited)
{
    if (!isVisible())
        return;
    const DrawState state = getDrawState(inherited);
    if (!m_clipping) {
        drawWithChildren(list, state);
        return;
    }
    // The scissor covers just this map's drawing; the pop below must stay paired with it, or later
    // nodes would be clipped too.
    list.pushScissor(getViewRect());
    drawWithChildren(list, state);
    list.popClip();
}

// The pointer leads into m_touches and is valid only until a finger is added or removed.
TouchInfo* CFarmScrollMap::findTouch(int id)
{
    const auto found = std::ranges::find(m_touches, id, &TouchInfo::id);
    return found == m_touches.end() ? nullptr : &*found;
}

void CFarmScrollMap::removeTouch(int id)
{
    std::erase_if(m_touches, [id](const TouchInfo& info) { return info.id == id; });
}

float CFarmScrollMap::fingerDistanceInContainer() const
{
    if (m_touches.size() < 2)
        return 0;
    const float zoom = getZoomScale();
    return distance(m_touches[0].point, m_touches[1].point) / (zoom != 0 ? zoom : 1);
}

void CFarmScrollMap::updateInsets()
{
    if (!m_container)
        return;
    const Vec2 margin{m_viewSize.width * kInsetShare, m_viewSize.height * kInsetShare};
    m_maxInset = maxContainerOffset() + margin;
    m_minInset = minContainerOffset() - margin;
}

bool CFarmScrollMap::onTouchBegan(const Touch& touch)
{
    if (!isShown())
        return false;
    // Even a finger that is turned away below stops the focus steps.
    stopFocus();
    // Two fingers make every gesture; a third would stop the pinch.
    if (m_touches.size() >= kMaxFingers || findTouch(touch.id) || !getViewRect().contains(touch.location))
        return false;
    const Vec2 point = convertToNodeSpace(touch.location);
    m_touches.push_back({touch.id, point, CTimeUtils::getCurrentMillisecond()});
    m_touchPoint = point;
    // The first finger starts a new gesture and clears what the last one left behind; a second
    // turns the gesture into a pinch around the midpoint of the two.
    if (m_touches.size() == 1) {
        m_zoomCenter = point;
        m_moved = false;
        m_dragging = true;
        m_multiTouch = false;
        m_scrollDistance = {};
        m_pinchStartDistance = 0;
        m_firstPoint = point;
        stopOffsetTween();
    } else {
        m_zoomCenter = (m_touches[0].point + m_touches[1].point) / 2;
        m_pinchStartDistance = fingerDistanceInContainer();
        m_dragging = false;
        m_multiTouch = true;
    }
    m_inertia = false;
    return true;
}

void CFarmScrollMap::onTouchMoved(const Touch& touch)
{
    if (!isShown())
        return;
    TouchInfo* info = findTouch(touch.id);
    if (!info)
        return;
    info->lastMoveTime = CTimeUtils::getCurrentMillisecond();
    const Vec2 point = convertToNodeSpace(touch.location);
    Vec2 step = point - info->point;
    // The threshold tells a tap from a pan; the two fingers of a pinch, or of a mouse wheel, zoom from the first point.
    if (!m_moved && m_touches.size() == 1) {
        const float length = m_direction == kFarmScrollVertical     ? std::abs(step.y)
                             : m_direction == kFarmScrollHorizontal ? std::abs(step.x)
                                                                    : step.length();
        const float dpi = director().getDotsPerInch() > 0 ? director().getDotsPerInch() : kDotsPerInchFallback;
        const float pixelsPerPoint = director().getPixelsPerPoint() * (getScaleX() + getScaleY()) / 2;
        // The finger's old point stays until it has gone far enough, so a slow drag adds up.
        if (length * pixelsPerPoint / dpi < kPanThresholdInches)
            return;
        // The step that crosses the threshold is swallowed, so the map does not jump by it. With
        // one finger, scrolling starts with the moves that follow m_moved being set.
        step = {};
    }
    info->point = point;
    const float slack = CGameConfig::autoLength(kMoveSlack);
    // Truncation adds a little tolerance: with a slack of 10, a distance of 10.9 still counts as
    // 10, and 11 makes it a pan.
    if (std::abs(std::trunc(point.x - m_firstPoint.x)) > slack ||
        std::abs(std::trunc(point.y - m_firstPoint.y)) > slack)
        m_moved = true;
    // Outside the view the map stands still, but the finger's point has already been updated, so
    // coming back in causes no jump.
    if (getViewRect().contains(touch.location)) {
        if (m_direction == kFarmScrollHorizontal)
            step.y = 0;
        else if (m_direction == kFarmScrollVertical)
            step.x = 0;
        if (step != Vec2{}) {
            stopOffsetTween();
            setContentOffset(getContentOffset() + step);
        }
        // Kept as the starting speed of the glide, should the finger lift now.
        m_scrollDistance = step;
    }
    // The zoom centre stays where the second finger came down.
    if (m_touches.size() == 2 && m_pinchStartDistance > 0) {
        // Both distances are divided by the zoom of their moment, so the present zoom cancels out.
        // Fingers 100 apart at zoom 1 give 1.5 at a distance of 150 and 2 at 200, however many
        // moves lie between.
        setZoomScale(getZoomScale() * (fingerDistanceInContainer() / m_pinchStartDistance));
    }
}

void CFarmScrollMap::onTouchEnded(const Touch& touch)
{
    if (!isShown())
        return;
    if (findTouch(touch.id)) {
        const int64_t now = CTimeUtils::getCurrentMillisecond();
        if (m_touches.size() == 2) {
            m_pinchEndTime = now;
        } else if (m_touches.size() == 1) {
            if (m_moved && now - m_pinchEndTime > kPinchSettleMilliseconds) {
                m_inertia = true;
            } else {
                const bool nearLastTap =
                    distance(touch.location, m_lastTap) <= CGameConfig::autoLength(kDoubleTapSlack);
                // The first tap has already been reported through onClick, so the owner hears a
                // click and then a double click. Clearing the timer makes a third tap count as a
                // new first one.
                if (m_doubleTapTimer > 0 && nearLastTap) {
                    m_doubleTapTimer = 0;
                    m_lastTap = touch.location;
                    if (m_delegate)
                        m_delegate->onDoubleClick(touch.location);
                } else {
                    m_lastTap = touch.location;
                    // The last finger of a pinch is no tap.
                    if (!m_multiTouch) {
                        m_doubleTapTimer = kDoubleTapSeconds;
                        if (m_delegate)
                            m_delegate->onClick(touch.location);
                    }
                }
            }
        }
        // Removed only now, because the branches above count this finger among those still down.
        removeTouch(touch.id);
    }
    if (m_touches.empty()) {
        // Must be cleared for the glide to run, as update cancels inertia while a drag is on.
        m_dragging = false;
        m_multiTouch = false;
        m_moved = false;
        springZoom();
    }
}

// A cancelled finger reports no tap and starts neither a glide nor the zoom's spring.
void CFarmScrollMap::onTouchCancelled(const Touch& touch)
{
    removeTouch(touch.id);
    if (m_touches.empty()) {
        m_dragging = false;
        m_moved = false;
        m_multiTouch = false;
    }
}

void CFarmScrollMap::springZoom()
{
    const float zoom = getZoomScale();
    if (zoom >= kComfortHigh * m_maxScale)
        setZoomScale(kComfortHigh * m_maxScale, true);
    else if (zoom <= kComfortLow * m_minScale)
        setZoomScale(kComfortLow * m_minScale, true);
}

void CFarmScrollMap::update(float seconds)
{
    if (m_doubleTapTimer > 0)
        m_doubleTapTimer = std::max(0.0f, m_doubleTapTimer - seconds);

    if (m_inertia) {
        if (m_dragging) {
            m_inertia = false;
        } else {
            setContentOffset(getContentOffset() + m_scrollDistance);
            m_scrollDistance = m_scrollDistance * kInertiaDecay;
            if (std::abs(m_scrollDistance.x) <= kInertiaRest && std::abs(m_scrollDistance.y) <= kInertiaRest) {
                m_inertia = false;
                relocateContainer(true);
            }
        }
    }

    if (m_focusStepsLeft > 0) {
        --m_focusStepsLeft;
        // Zoom comes first because setZoomScale moves the offset as well; the focus step is then
        // added to that result.
        setZoomScale(getZoomScale() + m_focusZoomStep);
        setContentOffset(getContentOffset() + m_focusStep);
    }

    if (m_zoomTween) {
        m_zoomTween->elapsed += seconds;
        const float share = std::min(1.0f, m_zoomTween->elapsed / m_zoomTween->seconds);
        const float scale = m_zoomTween->from + (m_zoomTween->to - m_zoomTween->from) * share;
        // Dropped before setZoomScale calls the delegate, so a zoom tween started from there is
        // not wiped out.
        if (share >= 1)
            m_zoomTween.reset();
        setZoomScale(scale);
    }

    if (m_offsetTween) {
        if (m_dragging) {
            m_offsetTween.reset();
            return;
        }
        OffsetTween& tween = *m_offsetTween;
        tween.elapsed += seconds;
        const float share = tween.seconds > 0 ? std::min(1.0f, tween.elapsed / tween.seconds) : 1.0f;
        // Set without clamping, since the target was clamped when the tween was made.
        m_container->setPosition(tween.from + (tween.to - tween.from) * share);
        if (m_delegate)
            m_delegate->scrollViewDidScroll(this);
        if (share >= 1) {
            // Copied out because the reset destroys the tween, and the reset comes first so that
            // the callback can start another move.
            const Callback done = tween.done;
            m_offsetTween.reset();
            done();
        }
    }
}
