/*
 * Declares a popup that plays three parts: a scaling panel, the owner of a scene file's nodes and
 * the listener of an animation. The scene sets most members during construction; the badges, the
 * flying effect, the animation and the progress bar are added in code. The reward methods are
 * public, and each claim method checks for itself that its reward is due.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/neanim/NEAnimCallback.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/ScaleInLayer.h"

#include <array>

// A forward declaration is enough for the Ref member, as the constructor and destructor are
// defined in the .cpp file, which includes the full type.
class CFlyEffectLayer2;

/// The player's VIP level, five levels of the table around it, the way to the next, and two rewards: the daily one and
/// those of the levels reached.
class CVipLayer : public ScaleInLayer, public engine::SceneOwner, public neanim::NEAnimCallback {
public:
    // Sizes the column arrays below and the table of marker places in the .cpp file, so a change
    // here needs matching scene nodes and positions.
    static constexpr int kListedLevels = 5;

    static CVipLayer* create() { return engine::create<CVipLayer>(); }
    static CVipLayer* createLayer() { return create(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    /// "12k": the value in thousands, grouped when asked, and shrunk to the width if one is given.
    static void setFormatValueWithLabel(engine::Label* label, int64_t value, float width, bool grouped);

    CVipLayer();
    ~CVipLayer() override;

    void initVipShow();
    void playDailyRewardAni();
    void playLevelUpRewardAni();
    void clollect_DailyBouns();
    void clollect_LevelupReward();
    // Credits the given chips unconditionally; the two methods above are the ones that guard
    // against paying twice.
    void collectBouns(int chips);

    bool onTouchBegan(const engine::Touch& touch) override;
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

private:
    // Runs while the constructor loads the scene, so an override in a derived class would not be
    // reached.
    void bind(engine::SceneBindings& scene) override;
    void createTipWaring();
    void wobble(engine::Node* icon, engine::Node* badge);
    void stopWobble(engine::Node* icon, engine::Node* badge);
    void celebrate(engine::Node* icon);
    void addAnimation();
    void addProgressBar(int spent, int needed);

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spr_VipInfoBG;
    engine::Ref<engine::Label> m_label_CurVipDesc;
    engine::Ref<engine::Sprite> m_spr_mask;
    engine::Ref<engine::Sprite> m_spr_CurVipIcon;
    engine::Ref<engine::Sprite> m_spr_NextVipIcon;
    engine::Ref<engine::Sprite> m_spr_DailyBonusIcon;
    engine::Ref<engine::Sprite> m_spr_DailyBonusText;
    engine::Ref<engine::Sprite> m_spr_LevelUpReward;
    engine::Ref<engine::Sprite> m_spr_LevelUpRewardText;
    engine::Ref<engine::Label> m_label_SpentNum;
    engine::Ref<engine::Label> m_label_SpentDesc;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Layer> m_layerEffect;
    // One picture for the whole row, not one for each column; the same holds for m_spr_LUReward.
    engine::Ref<engine::Sprite> m_spr_DBRate;
    engine::Ref<engine::Sprite> m_spr_LUReward;
    engine::Ref<engine::Sprite> m_spr_Loading;
    engine::Ref<engine::Sprite> m_spr_LoadingMask;
    engine::Ref<engine::Sprite> m_spriteLURBg;
    engine::Ref<engine::Label> m_label_LURewardNum;
    std::array<engine::Ref<engine::Sprite>, kListedLevels> m_spr_VipIcon;
    std::array<engine::Ref<engine::Sprite>, kListedLevels> m_spr_AutoSpin;
    std::array<engine::Ref<engine::Label>, kListedLevels> m_label_DP_Rate;
    std::array<engine::Ref<engine::Label>, kListedLevels> m_label_LUReward;
    std::array<engine::Ref<engine::Label>, kListedLevels> m_label_DailyReward;
    std::array<engine::Ref<engine::Label>, kListedLevels> m_label_MinSpend;

    engine::Ref<engine::Node> m_dailyBadge;
    engine::Ref<engine::Node> m_levelUpBadge;
    engine::Ref<CFlyEffectLayer2> m_flyEffect;
    // Null when the animation could not be created, so it is tested before use.
    engine::Ref<neanim::NEAnimNode> m_animation;
    engine::Ref<engine::ProgressTimer> m_progress;
    // The three rectangles are in the coordinates of m_spriteBg, and a touch must be converted to
    // these before testing.
    engine::Rect m_dailyRect;
    engine::Rect m_levelUpRect;
    engine::Rect m_animationRect;
    // Set by the tap on the animation and not cleared again, since the popup closes when the clip
    // ends.
    bool m_isLeaving = false;
};
