#pragma once

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/ProductBoard.h"

class MyControlStepper;

/// The board of an event's stand: products go into its box, as many as a stepper under the box says, and a bar shows
/// how far the event has come. Besides the shade and the container, its scene gives the buttons `m_btnClose`,
/// `m_btnContribute` and `m_btnBox` (taps "onClose", "onContribute" and "onClickBox"), the bar `m_progressBG` and
/// `m_progressFG` with `m_progressIconBG`, `m_spriteProgressIcon`, `m_spritePlate` and `m_labelProgress`, and the
/// texts and picture of the event.
class StandBoard : public ProductBoard {
public:
    virtual void onClose() = 0;
    virtual void onContribute() = 0;
    virtual void onClickBox() = 0;

    MyControlStepper* getStepper() const { return m_stepper; }
    engine::ProgressTimer* getProgress() const { return m_progress; }
    engine::MenuItem* getContributeButton() const { return m_btnContribute; }

protected:
    /// Reads the scene file.
    void load(std::string_view sceneFile);
    /// Binds what every stand's scene has; an override binds the rest after calling this.
    void bind(engine::SceneBindings& scene) override;
    /// Lays the product cell over the box with the stepper below it, and makes the bar's front a progress bar.
    void layOutBox(engine::Node* item);
    /// The stepper's value has changed.
    virtual void changeResNum() = 0;

    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnContribute;
    engine::Ref<engine::MenuItem> m_btnBox;
    engine::Ref<engine::Sprite> m_progressBG;
    engine::Ref<engine::Sprite> m_progressFG;
    engine::Ref<engine::Sprite> m_progressIconBG;
    engine::Ref<engine::Sprite> m_spriteProgressIcon;
    engine::Ref<engine::Sprite> m_spritePlate;
    engine::Ref<engine::Label> m_labelProgress;
    engine::Ref<engine::Label> m_labelRemainTime;
    engine::Ref<engine::Label> m_labelTitle;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Label> m_bmLabelDesc;
    engine::Ref<engine::Sprite> m_spriteActivityIcon;

    engine::Ref<MyControlStepper> m_stepper;
    engine::Ref<engine::ProgressTimer> m_progress;
};
