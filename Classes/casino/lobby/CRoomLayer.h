#pragma once

#include "casino/lobby/LobbyTile.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"

class CRoomLayer;

/// The owner of machine tiles, told which one the player chose.
class CRoomLayerDelegate {
public:
    virtual void OnRoomClick(CRoomLayer* room, int index) = 0;
    virtual void OnRoomDownload(CRoomLayer* room, int index) = 0;

protected:
    virtual ~CRoomLayerDelegate() = default;
};

/// The stages that a machine passes through before it can be played.
enum tRoomState : int {
    kRoomPlayable = 0,
    kRoomLocked = 1,
    kRoomUnbuilt = 2,
    kRoomBuilding = 3,
    kRoomToDownload = 4,
    kRoomDownloading = 5,
    kRoomComingSoon = 6,
};

/// One slot machine in the lobby's row: its picture, the stage it is in, and the button for the next step.
class CRoomLayer : public LobbyTile {
public:
    static CRoomLayer* createLayer() { return engine::create<CRoomLayer>(); }

    CRoomLayer();

    void setRoomFID(int fid);
    int getRoomFID() const { return m_fid; }
    int getState() const { return m_state; }
    engine::MenuItem* getPlayButton() const { return m_btnPlay; }
    void setDelegate(CRoomLayerDelegate* owner) { m_owner = owner; }

    int getRoomState();
    void updateWithState(int state);
    /// The share of the machine's product that open orders still need, shown on a playable tile.
    int updateOrderTip();

    void toPlay() override;
    void startDownloadMachine(bool show);
    bool isDownloadOverMachine() const;
    void quickBuild();
    void tipBuildMachine();
    void useGemsBuildMachine();
    void startBuildMachine();

private:
    void bind(engine::SceneBindings& scene) override;
    void updateBuildMachine();
    void updateDownloadMachine();
    void beginBuilding();
    int getBuildEnd();
    int getQuickBuildGems();
    std::string getArtFile() const;
    void startLockBlink();

    engine::Ref<engine::Node> m_nodeIcon;
    engine::Ref<engine::Node> m_nodeState;
    engine::Ref<engine::MenuItem> m_btnPlay;
    engine::Ref<engine::Sprite> m_starProgressBg;
    engine::Ref<engine::Label> m_labelProgress;
    engine::Ref<engine::Sprite> m_spriteStateText;
    engine::Ref<engine::Sprite> m_spriteOrderTip;
    engine::Ref<engine::Sprite> m_spritePlayNode;
    engine::Ref<engine::Label> m_labelLockLevel;
    engine::Ref<engine::Sprite> m_spriteStarNode;
    engine::Ref<engine::Sprite> m_spriteStar1;
    engine::Ref<engine::Sprite> m_spriteStar2;
    engine::Ref<engine::Sprite> m_spriteStar3;

    int m_fid = 0;
    int m_unlockLevel = 0;
    int m_state = kRoomPlayable;
    engine::Weak<CRoomLayerDelegate> m_owner;
    engine::Ref<engine::Sprite> m_picture;
    engine::Ref<engine::ProgressTimer> m_progress;
    engine::Vec2 m_stateTextHome;
};
