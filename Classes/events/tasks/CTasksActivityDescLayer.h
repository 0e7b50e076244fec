#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// Peter's story around the 30-day tasks: it offers the activity, praises the repaired trailer, and tells how the
/// activity ended.
class CTasksActivityDescLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    /// The popup, created when there is none, on the running scene.
    static CTasksActivityDescLayer* popLayer();
    static CTasksActivityDescLayer* getInstance();

    CTasksActivityDescLayer();
    ~CTasksActivityDescLayer() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void showCase();
    void onClose();
    void onAccept();
    void onOK();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Node> m_nodeAccept;
    engine::Ref<engine::MenuItem> m_btnAccept;
    engine::Ref<engine::Node> m_nodeAlert;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::MenuItem> m_btnOK;
};
