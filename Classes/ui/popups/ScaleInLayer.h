#pragma once

#include "ui/popups/TouchBlockLayer.h"

/// The base of popups: the screen darkens behind a panel that springs up. A popup reads its scene file, names the two
/// nodes with `setBGNode` and calls `appear`, which it may do before it has a parent.
class ScaleInLayer : public TouchBlockLayer {
public:
    void setBGNode(engine::Node* background, engine::Node* content);

    /// Appears on `parent` or, without one, on the running scene; with neither it stays out of view.
    void show(engine::Node* parent);

    void appear();
    /// The same with another sound, none when `sound` is empty, and with the panel at `smallDeviceShare` of its
    /// scale on small devices.
    void appear(std::string_view sound, float smallDeviceShare);

    /// Hides the panel at once, and fades the darkness out. A popup that is already closing ignores this. The closing
    /// takes the same time whatever `unused` says; callers pass 0.
    void disappear(float unused = 0);
    bool isDisappearing() const { return m_disappearing; }

protected:
    /// Fills the popup once `show` has found it a parent, before it appears.
    virtual void prepareToShow() {}
    virtual void appearOver() {}

    /// An override ends by calling this one, unless the popup is to stay in the scene.
    virtual void disappearOver() { removeFromParent(); }

private:
    engine::Weak<engine::Node> m_background;
    engine::Weak<engine::Node> m_content;
    bool m_disappearing = false;
};
