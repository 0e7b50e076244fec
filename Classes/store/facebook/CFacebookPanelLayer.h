/*
 * Declares the lobby's friends panel, the cards in its table and a lone login button. The panel is
 * its own scene owner and table source: loading the scene binds its widgets, and the table calls
 * back for the count, size and content of its cells. Each cell wraps one card and passes the
 * friend's data on to it. Opening and closing are driven by tap handlers, touches outside the
 * panel or autoShow, and they share two flags that describe the slide.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"

/// One friend in the lobby's panel: picture, name, level and place.
class CFBFriendNode : public engine::Node, public engine::SceneOwner {
public:
    static CFBFriendNode* create() { return engine::create<CFBFriendNode>(); }

    CFBFriendNode();

    /// `own` marks the player's card.
    void setFriendInfo(std::string_view name, int level, int rank, std::string_view picturePath, bool own);

    engine::Sprite* getBackground() const { return m_spriteBg; }
    engine::Sprite* getIcon() const { return m_spriteIcon; }

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Label> m_labelName;
    engine::Ref<engine::Label> m_labelRank;
    engine::Ref<engine::Label> m_labelLevel;
    engine::Ref<engine::Sprite> m_spr_RankIcon;
};

// The table's reusable cell. Its card does not exist until the first setFriendInfo, so
// getFriendNode gives null before that.
class CFBFriendCell : public engine::Node {
public:
    void setFriendInfo(std::string_view name, int level, int rank, std::string_view picturePath, bool own);
    CFBFriendNode* getFriendNode() const { return m_node; }

private:
    engine::Ref<CFBFriendNode> m_node;
};

/// The lobby's tab of friends. It slides a panel up from the bottom: an invitation to log in, or the friends by level
/// with the buttons for gifts, invitations and the friend bonus.
class CFacebookPanelLayer : public engine::Layer, public engine::SceneOwner, public engine::TableSource {
public:
    // Tags the autoShow sequence on m_spriteBg so that onDownPanel can cancel it without stopping
    // other actions there.
    static constexpr int kAutoShowTag = 100;

    static CFacebookPanelLayer* createLayer() { return engine::create<CFacebookPanelLayer>(); }

    CFacebookPanelLayer();
    ~CFacebookPanelLayer() override;

    int getCellCount() override;
    engine::Size getCellSize() override;
    engine::Node* createCell() override { return engine::create<CFBFriendCell>(); }
    void fillCell(engine::Node* cell, int index) override;

    // Returns true only for a touch on the raised panel.
    bool onTouchBegan(const engine::Touch& touch) override;

    void onLoginFacebook();
    void onRefresh();
    void onInviteFriend();
    void onGift();
    void onUpPanel();
    void onDownPanel();
    // Shows the panel for a few seconds and lowers it again; closing it by hand cancels the rest.
    void autoShow();

    // True from the start of the slide up until the start of the slide down, so it can be true
    // while the panel is still moving.
    bool isShown() const { return m_shown; }
    bool isMoving() const { return m_moving; }
    engine::TableView* getTable() const { return m_table; }

private:
    void bind(engine::SceneBindings& scene) override;
    void initLayer();
    void showInfo_ByFBState();
    void showMsgInfo();
    void onFriendList();
    void onFriendListFailed();
    void onNoFriends();
    void moveOver();
    void setStateText(std::string_view text, float shift);

    // The sprite that slides, and the one on which all the panel's actions run.
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spriteLoginPanel;
    engine::Ref<engine::Sprite> m_spriteFacebookPanel;
    engine::Ref<engine::Sprite> m_spriteGiftNumBg;
    engine::Ref<engine::Label> m_labelGiftNum;
    engine::Ref<engine::MenuItem> m_btnLogin;
    engine::Ref<engine::MenuItem> m_btnRefresh;
    engine::Ref<engine::MenuItem> m_btnInviteFriend;
    engine::Ref<engine::MenuItem> m_btnGift;
    engine::Ref<engine::MenuItem> m_btnUpPanel;
    engine::Ref<engine::ControlButton> m_bntDownPanel;
    // Its content size sets the size of the table, which becomes its child.
    engine::Ref<engine::Node> m_layerTableRect;
    engine::Ref<engine::Label> m_labelStateTxt;
    engine::Ref<engine::Label> m_labelUpPanelTip;
    engine::Ref<engine::Label> m_labelPlayTip;
    engine::Ref<engine::Label> m_labelPlayTip2;

    engine::Ref<engine::TableView> m_table;
    // The state label's position as laid out in the scene, before any shift.
    engine::Vec2 m_stateTextPlace;
    // True while a slide runs. The slides are relative moves, so a second one must not start until
    // moveOver clears this.
    bool m_moving = false;
    bool m_shown = false;
};

/// A lone button that connects to the network and invites friends.
class CFBLoginLayer : public engine::Layer, public engine::SceneOwner {
public:
    // Adds the new layer to `parent` before placing it, so `parent` must not be null and the
    // position is in its coordinates.
    static CFBLoginLayer* createFBLoginLayer(engine::Node* parent, engine::Vec2 position);

    CFBLoginLayer();

    void onLoginFB();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::ControlButton> m_btn_Login;
};
