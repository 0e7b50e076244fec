/*
 * Declares a popup whose nodes come from a scene file and whose state comes from
 * CAttendanceSystem.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/attendance/CAttendanceSystem.h"
#include "ui/popups/ScaleInLayer.h"

/// The three gifts of the day of the attendance event, and the time left to collect them.
class CAttendanceLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CAttendanceLayer* create() { return engine::create<CAttendanceLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    CAttendanceLayer();

    // May be called at any time after construction, as it sets every picture and the button
    // afresh.
    void refresh();

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void bind(engine::SceneBindings& scene) override;
    void prepareToShow() override;
    void updateTimeLeft();
    void onCollect();
    void onClose() { disappear(); }
    // Both kinds of tap end here. The callers make sure that the popup is not disappearing; the
    // system checks the dates and the slot.
    void collect();

    engine::Ref<engine::LayerColor> _layerBg;
    engine::Ref<engine::Sprite> _spriteBg;
    engine::Ref<engine::Label> _labelTimeLeft;
    // Indexed by AttendanceTimeState, like the two arrays below. Either the normal or the open
    // picture of a slot is visible, not both.
    std::array<engine::Ref<engine::Sprite>, CAttendanceSystem::kSlotCount> _spriteGiftNormal;
    std::array<engine::Ref<engine::Sprite>, CAttendanceSystem::kSlotCount> _spriteGiftOpen;
    std::array<engine::Ref<engine::Sprite>, CAttendanceSystem::kSlotCount> _spriteGiftLight;
    engine::Ref<engine::MenuItem> _btnClose;
    engine::Ref<engine::MenuItem> _btnCollect;
};
