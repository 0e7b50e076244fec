#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/OpenInstance.h"
#include "ui/popups/ScaleInLayer.h"

/// How far the airport has been built while its plane cannot come yet, and the way to build it on: the ship's orders.
class CAdvancedLimitedOrderBuildingLayer : public ScaleInLayer,
                                           public engine::SceneOwner,
                                           public OpenInstance<CAdvancedLimitedOrderBuildingLayer> {
public:
    /// The live popup, or a new one on the running scene.
    static CAdvancedLimitedOrderBuildingLayer* popLayer();

    CAdvancedLimitedOrderBuildingLayer();

    engine::ProgressTimer* getProgress() const { return m_progress; }

    void onOpenOrders();
    void onOK();
    void onClose();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::MenuItem> m_btnOpenOrders;
    engine::Ref<engine::MenuItem> m_btnOK;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_progressFG;
    engine::Ref<engine::Label> m_labelProgress;
    engine::Ref<engine::ProgressTimer> m_progress;
};

/// The plane's own waiting screen: the time until the next plane lands. It closes by itself when the plane is due.
class CAdvancedLimitedOrderWaittingLayer : public ScaleInLayer,
                                           public engine::SceneOwner,
                                           public OpenInstance<CAdvancedLimitedOrderWaittingLayer> {
public:
    static CAdvancedLimitedOrderWaittingLayer* popLayer();

    CAdvancedLimitedOrderWaittingLayer();

    void onClose();

private:
    void bind(engine::SceneBindings& scene) override;
    void updateRemainTime(float seconds = 0);

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Label> m_labelRemainTime;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnOK;
};
