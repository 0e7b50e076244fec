#pragma once

#include "engine/base/Callback.h"
#include "ui/popups/TouchBlockLayer.h"

/// How a popup appears: `shade` darkens while `panel` springs up from 0.4 of `scale` to `scale`, or on a small device
/// to `smallDeviceShare` of it, with `sound` unless that is empty. `settled` runs once the panel has come to rest.
/// Either node may be null.
void springUp(engine::Node* shade, engine::Node* panel, float scale = 1, float smallDeviceShare = 1,
              std::string_view sound = "carte.mp3", engine::Callback settled = {});

/// How a popup goes: `panel`, unless it is null, vanishes at once while `shade` fades out, and `gone` runs once it
/// has.
void fadeAway(engine::Node* shade, engine::Node* panel, engine::Callback gone);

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
