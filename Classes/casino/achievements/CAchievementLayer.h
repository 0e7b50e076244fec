/*
 * Splits the achievement popup into a layer that lays out the cards and a card that fills itself
 * and handles its own reward tap. Both get their nodes from a scene file through bind and hold
 * them by Ref. Progress itself lives in CAchievementSystem; a card keeps just a copy of what it
 * last showed, so a change there appears only after setAchievementData is called again.
 */
#pragma once

#include "core/Record.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "ui/OpenInstance.h"
#include "ui/popups/TouchBlockLayer.h"

/// One achievement's card: its stars, the star it works towards with that star's reward, and the progress to it.
class CAchievementPage : public engine::Layer, public engine::SceneOwner {
public:
    static CAchievementPage* createLayer() { return engine::create<CAchievementPage>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    // Loads the scene only; the card has no achievement until setAchievementData is called.
    CAchievementPage();

    void setAchievementData(const Record& row);
    /// Collects the shown star, if it is reached.
    void onReward();

    int getAchievementFID() const { return m_fid; }

private:
    void bind(engine::SceneBindings& scene) override;
    void showIcon(int type, int subType);

    engine::Ref<engine::ControlButton> m_btnReward;
    engine::Ref<engine::Sprite> m_spriteStar1;
    engine::Ref<engine::Sprite> m_spriteStar2;
    engine::Ref<engine::Sprite> m_spriteStar3;
    engine::Ref<engine::Label> m_lableName;
    engine::Ref<engine::Label> m_labelCoins;
    // The label's width as laid out in the scene, used as the limit for longer numbers; the other
    // two widths work alike.
    float m_labelCoinsWidth = 0;
    engine::Ref<engine::Label> m_labelGems;
    float m_labelGemsWidth = 0;
    engine::Ref<engine::Label> m_labelStarNum;
    float m_labelStarNumWidth = 0;
    engine::Ref<engine::Node> m_nodeProgress;
    engine::Ref<engine::Sprite> m_spriteProgressBg;
    engine::Ref<engine::Node> m_nodeIcon;
    engine::Ref<engine::Sprite> m_spriteCompleted;
    engine::Ref<engine::Label> m_labelDes;
    // Empty until the first setAchievementData, and replaced by each later one.
    engine::Ref<engine::ProgressTimer> m_progress;
    int m_fid = 0;
    Record m_row;
    // The reward as last shown, which is also what onReward pays out.
    int64_t m_rewardCoins = 0;
    int64_t m_rewardGems = 0;
};

/// The achievements of the machine being played, one card each, side by side in a scroll view.
class CAchievementLayer : public TouchBlockLayer, public engine::SceneOwner, public OpenInstance<CAchievementLayer> {
public:
    /// Shows itself; add it to the running scene.
    static CAchievementLayer* createLayer() { return engine::create<CAchievementLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CAchievementLayer();

    void show();
    void hide();
    // Called back when the fade ends; nothing should use the popup afterwards.
    void hideOver() { removeFromParent(); }

    engine::ScrollView* getScrollView() const { return m_scrollView; }

private:
    void bind(engine::SceneBindings& scene) override;
    void initLayer();
    void onDetails();

    engine::Ref<engine::Node> m_nodePage;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::ScrollView> m_scrollView;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnDetails;
    // Set by the first hide and never cleared: a closed popup is not shown again, a new one is
    // made.
    bool m_closing = false;
};
