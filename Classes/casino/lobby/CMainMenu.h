#pragma once

#include "core/Delegates.h"
#include "core/GameTypes.h"
#include "core/TopBar.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"

namespace neanim {
class NEAnimNode;
}

/// The bar of counters and shortcuts at the top of every scene. Each scene builds its own, lays it out with
/// `setMentType_New` and registers it with `CGameConfig::setMainMenu`; every number it shows is read from `CGameData`
/// when it is refreshed.
class CMainMenu : public engine::Layer,
                  public engine::SceneOwner,
                  public CIapLayerDelegate,
                  public CGameSettingDelegate,
                  public TopBar {
public:
    /// How long a counter takes to count up to its new value.
    static constexpr float kCountSeconds = 0.5f;

    static CMainMenu* createLayer() { return engine::create<CMainMenu>(); }

    CMainMenu();
    ~CMainMenu() override;

    /// Lays the bar out for a `tSceneType`.
    void setMentType_New(int sceneType);
    int getSceneType() const { return m_sceneType; }

    /// Slides the upper group up and the lower group down out of sight, or back.
    void hideUI(bool hide, bool animated);

    // Counters
    void updateCoinsNum(bool animate) override;
    void updateFarmCoinsNum(bool animate) override;
    void updateGemsNum(bool animate) override;
    void updateFarmCoinsNumWithAction() { updateFarmCoinsNum(true); }
    void updateCoinsValue(float duration = kCountSeconds);
    void updateExp(bool animate) override;
    void updateMessageNum() override;
    void initLevelLocked() override;
    void showLevelLockedTip();
    void closeLevelLockedTip();

    /// The add-chips, add-gems, settings, farm, lobby and message buttons, together.
    void enableButtonState(bool enable) override;

    // Fly-to points, in world space
    engine::Vec2 getCoinsWorldPos() const override;
    engine::Vec2 getFarmCoinsWorldPos() const override;
    engine::Vec2 getGemsWorldPos() const override;
    engine::Vec2 getExpWorldPos() const override;

    // VIP button
    void setVipBtnShowInfo() override;
    void playVipBtnAni();

    // Tutorial
    void checkForAddGameGuide() override;
    void onCompleteWarehouseFullGameGuide() override;
    bool isFarmButtonEnabled() const override;
    engine::MenuItem* getFarmButton() const { return m_btnFarm; }

    // CIapLayerDelegate, CGameSettingDelegate
    void onIapPurchaseSucceed(int amount) override;
    void onMusicStateUpdate(bool on) override;

    CMainMenu* asMainMenu() override { return this; }

private:
    void bind(engine::SceneBindings& scene) override;
    void update(float seconds) override;

    void setVipBtnShowScale(float scale);
    void runCounter(engine::Label* label, engine::Sprite* icon, neanim::NEAnimNode* burst, int64_t value, float width,
                    bool animate, float duration = kCountSeconds);

    void onAddCoins();
    void onAddGems();
    void onSetting();
    void onFarm();
    void onLobby();
    void onExpClick();
    void onVip();
    void onMessage();

    engine::Ref<engine::Label> m_labelCoins;
    engine::Ref<engine::Label> m_labelFarmCoins;
    engine::Ref<engine::Label> m_labelGems;
    engine::Ref<engine::Label> m_labelLevel;
    engine::Ref<engine::Label> m_labelMessageNum;
    engine::Ref<engine::MenuItem> m_btnAddCoins;
    engine::Ref<engine::MenuItem> m_btnAddGems;
    engine::Ref<engine::MenuItem> m_btnSetting;
    engine::Ref<engine::MenuItem> m_btnFarm;
    engine::Ref<engine::MenuItem> m_btnLobby;
    engine::Ref<engine::MenuItem> m_btnExp;
    engine::Ref<engine::MenuItem> m_btn_Vip;
    engine::Ref<engine::MenuItem> m_btnMessage;
    engine::Ref<engine::MenuItem> m_btnLevelLockedTip;
    engine::Ref<engine::Node> m_nodeXpProgress;
    engine::Ref<engine::Sprite> m_spriteLevelLocked;
    engine::Ref<engine::Node> m_coinsPosNode;
    engine::Ref<engine::Node> m_farmCoinsPosNode;
    engine::Ref<engine::Node> m_gemsPosNode;
    engine::Ref<engine::Node> m_expPosNode;
    engine::Ref<engine::Node> m_topBar;
    engine::Ref<engine::Sprite> m_settingBg;
    engine::Ref<engine::Sprite> m_lobbyBg;
    engine::Ref<engine::Node> m_sprVipLight;
    engine::Ref<engine::Sprite> m_spriteIconChips;
    engine::Ref<engine::Sprite> m_spriteIconCoins;
    engine::Ref<engine::Sprite> m_spriteIconGems;
    engine::Ref<engine::Sprite> m_spriteIconExp;
    engine::Ref<engine::Sprite> m_spriteMessageNumBg;

    float m_coinsWidth = 0;
    float m_farmCoinsWidth = 0;
    float m_gemsWidth = 0;
    int m_sceneType = kSceneNone;
    int m_idleFrames = 0;
    bool m_vipHomeTaken = false;
    engine::Vec2 m_vipHome;
    engine::Ref<engine::Sprite> m_vipBadge;
    float m_vipBadgeScale = 1;
    engine::Ref<engine::ProgressTimer> m_expBar;
    engine::Ref<engine::Label> m_levelCapText;
    engine::Ref<neanim::NEAnimNode> m_aniLevelLocked;
    engine::Ref<neanim::NEAnimNode> m_aniExp;
    engine::Ref<neanim::NEAnimNode> m_aniExpBar;
    engine::Ref<neanim::NEAnimNode> m_aniFarmCoins;
    engine::Ref<neanim::NEAnimNode> m_aniGems;
    engine::Ref<neanim::NEAnimNode> m_aniChips;
};
