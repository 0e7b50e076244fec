#pragma once

#include "engine/scene/Layer.h"

class GUISpinView;

/// Fills a drum and hears when it has stopped.
class GUISpinViewDelegate {
public:
    virtual ~GUISpinViewDelegate() = default;
    /// The node of one item; the drum adds it.
    virtual engine::Node* createItemForSpinView(GUISpinView* view, int index) = 0;
    virtual int itemsCountForSpinView(GUISpinView* view) = 0;
    virtual void spinFinished(int index) = 0;
};

/// A vertical drum of items that spins eight full turns, overshoots a little and settles on the chosen item. It does
/// not clip: its owner puts it in a window.
class GUISpinView : public engine::Layer {
public:
    /// So long from `scrollTo` to the delegate's `spinFinished`.
    static constexpr float kSpinSeconds = 3.1f;

    GUISpinView(engine::Rect rect, float itemHeight, GUISpinViewDelegate* delegate);

    /// Builds the items again from the delegate.
    void refresh();

    /// Spins to an item; an index that names none is remembered and nothing moves.
    void scrollTo(int index);
    int getTargetIndex() const { return m_target; }
    bool isSpinning() const { return m_spinning; }

    void update(float seconds) override;

private:
    void scrollFinish();
    void wrapItems();

    GUISpinViewDelegate* m_delegate;
    engine::Ref<engine::Node> m_container;
    engine::Rect m_rect;
    int m_count = 0;
    int m_target = 0;
    float m_itemHeight;
    bool m_spinning = false;
};
