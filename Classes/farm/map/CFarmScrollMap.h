#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <optional>
#include <vector>

class CFarmScrollMap;

/// What the owner of a scroll map hears. Locations are window points.
class CFarmScrollMapDelegate {
public:
    virtual void scrollViewDidScroll(CFarmScrollMap* view) = 0;
    virtual void scrollViewDidZoom(CFarmScrollMap* view) = 0;
    virtual void onClick(engine::Vec2 location) = 0;
    virtual void onDoubleClick(engine::Vec2 location) = 0;

protected:
    ~CFarmScrollMapDelegate() = default;
};

enum CFarmScrollMapDirection : int {
    kFarmScrollHorizontal = 0,
    kFarmScrollVertical = 1,
    kFarmScrollBoth = 2,
};

/// One finger on the scroll map.
struct TouchInfo {
    int id = 0;
    engine::Vec2 point; ///< Its last point, in the scroll map's space.
    int64_t lastMoveTime = 0;
};

class CTimeUtils {
public:
    static int64_t getCurrentMillisecond();
};

/// A window onto one container node: one finger pans it with inertia, two fingers zoom it, taps and double taps are
/// reported, and drawing is clipped to the view.
class CFarmScrollMap : public engine::Layer {
public:
    static constexpr int kMaxFingers = 2;

    static CFarmScrollMap* create(engine::Size viewSize, engine::Node* container = nullptr);
    static CFarmScrollMap* create() { return create({200, 200}); }

    CFarmScrollMap(engine::Size viewSize, engine::Node* container);

    void setDelegate(CFarmScrollMapDelegate* delegate) { m_delegate = delegate; }
    CFarmScrollMapDelegate* getDelegate() const { return m_delegate; }
    void setDirection(CFarmScrollMapDirection direction) { m_direction = direction; }
    CFarmScrollMapDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }

    engine::Node* getContainer() const { return m_container; }
    void setContainer(engine::Node* container);

    void setViewSize(engine::Size size);
    engine::Size getViewSize() const { return m_viewSize; }

    /// The container's size; setting it also moves the bounce limits.
    void setContentSize(engine::Size size) override;
    engine::Size getContentSize() const override;

    /// Anything but the container goes into the container.
    using engine::Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    engine::Vec2 getContentOffset() const;
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const { return {0, 0}; }
    engine::Vec2 revisedContentOffset(engine::Vec2 offset) const;
    void setContentOffset(engine::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(engine::Vec2 offset, float seconds, const engine::Callback& done = nullptr);

    float getZoomScale() const;
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated) { setZoomScaleInDuration(scale, animated ? kSpringSeconds : 0); }
    void setZoomScaleInDuration(float scale, float seconds);
    void setMinZoomScale(float scale) { m_minScale = scale; }
    void setMaxZoomScale(float scale) { m_maxScale = scale; }
    float getMinZoomScale() const { return m_minScale; }
    float getMaxZoomScale() const { return m_maxScale; }
    void setZoomCenter(engine::Vec2 center) { m_zoomCenter = center; }

    void relocateContainer(bool animated);
    bool isContainerAtBounds() const;
    bool isNodeVisible(const engine::Node* node) const;

    /// The double tap's zoom towards 1.0, centred on a window point, over 0.8 s.
    void runMapFocusAction(engine::Vec2 point);
    void runMapFocusAction(engine::Vec2 point, engine::Vec2 zoomCenter);

    /// Switching off also forgets the fingers and the gesture.
    void setTouchEnabled(bool enabled);

    /// Hold or resume the work of the container and its children.
    void pauseContent();
    void resumeContent();

    /// The view in world coordinates.
    engine::Rect getViewRect() const;

    bool isDragging() const { return m_dragging; }
    bool isMoving() const { return m_inertia; }
    int getTouchCount() const { return static_cast<int>(m_touches.size()); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    void update(float seconds) override;
    void visit(engine::DrawList& list, const engine::DrawState& inherited) override;

private:
    static constexpr float kSpringSeconds = 0.3f;

    void onEnter() override;
    TouchInfo* findTouch(int id);
    void removeTouch(int id);
    float fingerDistanceInContainer() const;
    void updateInsets();
    void stopFocus();
    void stopOffsetTween();
    void springZoom();

    engine::Ref<engine::Node> m_container;
    CFarmScrollMapDelegate* m_delegate = nullptr;
    CFarmScrollMapDirection m_direction = kFarmScrollBoth;
    bool m_dragging = false;
    bool m_multiTouch = false;
    bool m_moved = false;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_inertia = false;
    engine::Vec2 m_maxInset;
    engine::Vec2 m_minInset;
    engine::Vec2 m_scrollDistance;
    engine::Vec2 m_touchPoint;
    engine::Vec2 m_lastTap;
    float m_pinchStartDistance = 0;
    engine::Size m_viewSize;
    engine::Vec2 m_zoomCenter;
    float m_minScale = 1;
    float m_maxScale = 1;
    std::vector<TouchInfo> m_touches;
    engine::Vec2 m_firstPoint;
    float m_doubleTapTimer = 0;
    engine::Vec2 m_focusStep;
    float m_focusZoomStep = 0;
    int m_focusStepsLeft = 0;
    int64_t m_pinchEndTime = 0;

    struct OffsetTween {
        engine::Vec2 from;
        engine::Vec2 to;
        float seconds = 0;
        float elapsed = 0;
        engine::Callback done;
    };
    std::optional<OffsetTween> m_offsetTween;

    struct ZoomTween {
        float from = 1;
        float to = 1;
        float seconds = 0;
        float elapsed = 0;
    };
    std::optional<ZoomTween> m_zoomTween;
};
