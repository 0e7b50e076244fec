#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/OpenInstance.h"
#include "ui/popups/TouchBlockLayer.h"

/// The mastery of a farm building: its stars, the progress to the next one, what each star is worth, and for a
/// workshop the purchase of the next star with gems.
class CStarLevelLayer : public TouchBlockLayer, public engine::SceneOwner, public OpenInstance<CStarLevelLayer> {
public:
    static constexpr int kCategorySlotMachine = 1;
    static constexpr int kCategoryMachine = 2;
    static constexpr int kFilledStarTag = 111111;

    /// Shows itself once added to a scene. The FID is a farm-object type.
    static CStarLevelLayer* create(int farmObjectFID) { return engine::create<CStarLevelLayer>(farmObjectFID); }

    explicit CStarLevelLayer(int farmObjectFID);

    void update(float seconds) override;

    int getStarLevel() const { return m_star; }
    /// The price of the next star, as shown.
    int getLevelupPrice() const;
    float getProgressPercent() const;

    void onClose();
    void onLevelup();

private:
    void bind(engine::SceneBindings& scene) override;
    void initLayer();
    void updateLayer();
    void readProgress();
    void show();
    void hide();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_farmBuildingSprite;
    engine::Ref<engine::Sprite> m_nodeCanLevelup;
    engine::Ref<engine::Sprite> m_nodeFullLevel;
    engine::Ref<engine::Sprite> m_progressBG;
    engine::Ref<engine::Sprite> m_progressFG;
    engine::Ref<engine::Label> m_labelProgressValue;
    engine::Ref<engine::MenuItem> m_btnLevelup;
    engine::Ref<engine::Label> m_labelLevelupNeededGems;
    engine::Ref<engine::Label> m_labelSlotMachineDesc;
    engine::Ref<engine::Label> m_labelStarLevelDesc;
    engine::Ref<engine::Label> m_labelFullLevel;

    int m_farmObjectFID = -1;
    int m_category = -1;
    int m_subType = -1;
    int m_star = 0;
    int m_progress = 0;
    int m_needed = 0;
    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::ProgressTimer> m_bar;
    bool m_closing = false;
};

/// What one star of a building is worth; grey while the building lacks it.
class CStarLevelEffectNode : public engine::Sprite {
public:
    static CStarLevelEffectNode* create(int farmObjectFID, int effectStar)
    {
        return engine::create<CStarLevelEffectNode>(farmObjectFID, effectStar);
    }

    CStarLevelEffectNode(int farmObjectFID, int effectStar);

    bool isDim() const { return m_dim; }

private:
    bool m_dim = false;
};
