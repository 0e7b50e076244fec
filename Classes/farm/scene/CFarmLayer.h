#pragma once

#include "core/Delegates.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/OpenInstance.h"
#include "ui/popups/TouchBlockLayer.h"

#include <string>

class CFarmMachine;
class CFarmMachineLayer;
class CFarmMap;
class CFlyEffectLayer2;
class CMainMenu;

/// The root layer of both farm scenes, the home farm ("normal") and the town ("ville"): the screen frame with the top
/// bar, the map underneath, the hourly free chips, the machine panel and the first farm tutorial steps.
class CFarmLayer : public TouchBlockLayer,
                   public engine::SceneOwner,
                   public CIapLayerDelegate,
                   public CGameSettingDelegate,
                   public CGameInfoDelegate,
                   public OpenInstance<CFarmLayer> {
public:
    static constexpr int kSparkleTag = 100;
    static constexpr int kHideMoveTag = 10086;

    static CFarmLayer* create(std::string_view mapType);
    /// The farm scene shown, or null.

    explicit CFarmLayer(std::string_view mapType);
    ~CFarmLayer() override;

    void OnGameInfoUpdate() override {}
    void onIapPurchaseSucceed(int result) override;
    void onMusicStateUpdate(bool on) override;

    CFarmMachineLayer* getFarmMachineLayer() const { return m_machineLayer.get(); }
    CFarmMap* getFarmMap() const { return m_map; }
    const std::string& getMapType() const { return m_mapType; }
    CMainMenu* getMainMenu() const { return m_mainMenu; }
    bool isUIHidden() const { return m_uiHidden; }
    bool isBonusReady() const { return m_bonusReady; }

    /// Opens the panel of a machine, closing any other.
    void addFarmMachineLayer(CFarmMachine* machine);
    /// Closes the open panel unless it belongs to `keep`; null always closes.
    void closeFarmMachineLayer(engine::Node* keep = nullptr);
    /// Scrolls the map so that the machine of the open panel stands where the panel wants it.
    void reviseFarmMachineLayer();

    void hideUI(bool animated);
    void onMiniGame();
    void gotoNextGameGuide(int step);

    // The tutorial chain.
    int checkForAddGameGuide(int step);
    void checkForAddGameGuide2(int step) { checkForAddGameGuide(step); }
    void checkForAddGameGuideComplete(int step);
    void moveToTargetObjectAddCheckGameGuide(int step);
    void onCompleteGameGuide(int step);
    void popGuideAlertLayer(int step);
    void gotoLobby();

    void updateBonusTime(float seconds = 0);
    void onCollectBouns();
    void onAd() {}
    void onOrder();
    void onWarehouse();
    void onDebugSetting();
    void onBtnHideUI();

private:
    void bind(engine::SceneBindings& scene) override;
    void initLobby();
    void addFarmMap(std::string_view mapType);
    void onExit() override;

    engine::Weak<CFarmMachineLayer> m_machineLayer;
    engine::Ref<CFarmMap> m_map;
    std::string m_mapType;
    engine::Ref<engine::Sprite> m_spriteBounsBg;
    engine::Ref<engine::Node> m_sceneRoot;
    engine::Ref<engine::Node> m_nodeRoom;
    engine::Ref<engine::Node> m_nodeMainMenu;
    engine::Ref<engine::Node> m_layerEffect;
    engine::Ref<CFlyEffectLayer2> m_flyLayer;
    bool m_uiHidden = false;
    CMainMenu* m_mainMenu = nullptr;
    engine::Ref<engine::MenuItem> m_btnAd;
    engine::Ref<engine::MenuItem> m_btnOrder;
    engine::Ref<engine::MenuItem> m_btnWarehouse;
    engine::Ref<engine::MenuItem> m_btn_DebugSetting;
    engine::Ref<engine::Sprite> m_spriteBonusBg;
    engine::Ref<engine::Label> m_labelCollectBonus;
    engine::Ref<engine::MenuItem> m_btnBonus;
    bool m_bonusReady = false;
    bool m_sparkleShown = false;
    engine::Ref<engine::MenuItem> m_btnHideUI;
    engine::Vec2 m_hideButtonHome;
};
