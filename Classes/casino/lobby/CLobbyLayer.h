/*
 * Declares the layer that shows one lobby world and listens to the parts it is built from. It is
 * the owner that the scene file binds its nodes to, and through its delegate bases it hears from
 * the machine tiles, the shop, the settings, the game info and the order board. Callers create it,
 * give it a world with `initWithLobbyType`, and can later reach it through a static pointer. The
 * tiles, the scroll view and the bound nodes are held in `Ref` fields, while the static pointer is
 * a plain one.
 */
#pragma once

#include "casino/lobby/CRoomLayer.h"
#include "core/Delegates.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "events/buttons/CActivityButtons.h"
#include "farm/orders/COrderDelegates.h"
#include "ui/popups/TouchBlockLayer.h"

// Forward declarations are enough here, because the header names these two classes only in
// pointers and `Ref` fields.
class CFlyEffectLayer2;
class CWorldChangeLayer;

/// The worlds of the lobby: each has its own machines.
enum tLobbyType : int { kLobbyHomeFarm = 0, kLobbyTown = 1 };

/// The casino lobby of one world: a scrolling row of machine tiles, the top bar, the hourly free chips, shortcut
/// buttons and the icons of running activities. On entry it shows at most one of its start-up dialogs.
class CLobbyLayer : public TouchBlockLayer,
                    public engine::SceneOwner,
                    public CRoomLayerDelegate,
                    public CIapLayerDelegate,
                    public CGameSettingDelegate,
                    public CGameInfoDelegate,
                    public COrderLayerDelegate {
public:
    // The new layer reports `kLobbyHomeFarm` until another type is set, so a town lobby needs
    // `initWithLobbyType` after this call.
    static CLobbyLayer* createLayer() { return engine::create<CLobbyLayer>(); }
    // Null as long as no layer has been stored, so callers have to check the result before they
    // use it.
    static CLobbyLayer* getInstance() { return s_instance; }

    CLobbyLayer();
    ~CLobbyLayer() override;

    // Takes a plain int, so the compiler does not stop a value outside `tLobbyType`; pass one of
    // its two constants.
    void initWithLobbyType(int lobbyType);
    int getLobbyType() const { return m_lobbyType; }

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    // Returns a reference to the layer's own vector, not a copy: it is valid only while the layer
    // lives, and iterators into it break if the list is rebuilt.
    const std::vector<engine::Ref<CRoomLayer>>& getRooms() const { return m_rooms; }
    CWorldChangeLayer* getWorldTile() const { return m_worldTile; }

    void OnRoomClick(CRoomLayer* room, int index) override;
    // This callback and the other empty ones below exist because the layer must implement the
    // whole delegate interface; the lobby itself does nothing on these events.
    void OnRoomDownload(CRoomLayer* /*room*/, int /*index*/) override {}
    void onIapPurchaseSucceed(int /*amount*/) override {}
    void onMusicStateUpdate(bool on) override;
    void OnGameInfoUpdate() override {}

    /// Told by the order board after each delivery.
    void onOrderUpdate() override;

    /// The daily-login popup's reward, when it closes.
    void collectDailyBouns(int64_t amount);

    void updateBonusTime();
    void onCollectBouns();
    void onTown();
    void onOpenTown();
    void onOpenTownUseGems();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void buildRooms();
    void updatePerSecond();
    void onEnterDidFinish();
    void checkForShowDialog();
    bool checkForLoginDialog();
    bool showUpdateBonusTip();
    void flyChips();

    void refreshActivityState();
    void updateIapActivityStat();
    void updateAttendActivityState();
    void layoutActivityIcons();
    void layoutActivityRail();
    void fitRoomsWindow();
    void updateOrderButtonState();

    void onOrder();
    void onWarehouse();
    void onFarm();
    void onIapActitivy();
    void onToTaskCall();
    void onAttendActivity();
    void onDebugSetting();

    // A plain pointer that does not keep the layer alive. Being `inline`, it is defined here and
    // needs no separate definition in a source file.
    static inline CLobbyLayer* s_instance = nullptr;

    engine::Ref<engine::Layer> m_layerContainer;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Node> m_nodeRoom;
    engine::Ref<engine::Node> m_nodeMainMenu;
    engine::Ref<engine::Layer> m_layerEffect;
    engine::Ref<engine::Label> m_labelCollectBonus;
    engine::Ref<engine::Sprite> m_spriteBonusBg;
    engine::Ref<engine::Sprite> m_spriteBounsBg;
    engine::Ref<engine::MenuItem> m_btnBonus;
    engine::Ref<engine::MenuItem> m_btnOrder;
    engine::Ref<engine::MenuItem> m_btnWarehouse;
    engine::Ref<engine::MenuItem> m_btnFarm;
    engine::Ref<engine::MenuItem> m_btnTown;
    engine::Ref<engine::MenuItem> m_btnAd;
    engine::Ref<engine::MenuItem> m_btn_DebugSetting;
    engine::Ref<engine::MenuItem> m_btnIapActitivy;
    engine::Ref<engine::Node> m_nodeSaleContent;
    engine::Ref<engine::Label> m_labelSaleTimeLeft;
    engine::Ref<engine::Node> m_nodeTaskContent;
    engine::Ref<engine::MenuItem> btn_toTask;
    engine::Ref<engine::Node> m_nodeAttendActivity;
    engine::Ref<engine::Sprite> m_spriteActivityRail;
    engine::Ref<engine::Sprite> m_spriteAttendActivityTip;
    engine::Ref<CTasksActivityButton> m_tasksActivityButton;
    engine::Ref<CIapLotteryActivityButton> m_iapLotteryActivityButton;

    int m_lobbyType = kLobbyHomeFarm;
    std::vector<int> m_machineFIDs;
    std::vector<engine::Ref<CRoomLayer>> m_rooms;
    engine::Ref<CWorldChangeLayer> m_worldTile;
    engine::Ref<engine::ScrollView> m_scrollView;
    engine::Ref<CFlyEffectLayer2> m_flyLayer;
    bool m_canCollect = false;
    bool m_sparkleShown = false;
};
