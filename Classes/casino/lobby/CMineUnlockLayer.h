#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

#include <functional>

/// The popup of the machine that opens by purchases: what has been spent in the current week, how long the week still
/// runs, and once enough has been spent, the button that starts the machine's construction.
class CMineUnlockLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CMineUnlockLayer* create() { return engine::create<CMineUnlockLayer>(); }

    CMineUnlockLayer();

    void setUnlockFunc(std::function<void()> unlock) { m_unlock = std::move(unlock); }

    bool isUnlockable() const;

private:
    void bind(engine::SceneBindings& scene) override;
    void prepareToShow() override;
    void refreshProgress();
    void updateTimeLeft();
    void onClose();
    void onUnlock();

    engine::Ref<engine::LayerColor> _layerBg;
    engine::Ref<engine::Sprite> _spriteBg;
    engine::Ref<engine::Sprite> _spriteClock;
    engine::Ref<engine::Sprite> _spriteProgressFull;
    engine::Ref<engine::Sprite> _spriteProgressAnim;
    engine::Ref<engine::Label> _labelTimeDesc;
    engine::Ref<engine::Label> _labelSpent;
    engine::Ref<engine::MenuItem> _btnClose;
    engine::Ref<engine::MenuItem> _btnUnlock;
    engine::Ref<engine::ProgressTimer> m_progress;
    std::function<void()> m_unlock;
};
