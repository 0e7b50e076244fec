/*
 * Declares the friend bonus popup with its row node, and the popup that invites players without
 * friends. All three classes build themselves from a scene file in their constructors and get
 * their widgets through `bind`, so the widget members are usable only after the scene is created.
 * The bonus popup creates its rows and keeps them for later redraws.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// One of the friend-count bonuses: collected, ready, or still to earn.
class CFBFriendBounsNode : public engine::Node, public engine::SceneOwner {
public:
    static CFBFriendBounsNode* create() { return engine::create<CFBFriendBounsNode>(); }

    CFBFriendBounsNode();

    void setBounsInfo(int index);
    // Can be called again at any time after `setBounsInfo`, and must be once the collected index
    // or the number of friends has changed.
    void setBounsShowState();

    void onCollect();

    engine::Sprite* getCompleted() const { return m_spr_completed; }
    engine::MenuItem* getCollect() const { return m_btn_collect; }
    engine::Sprite* getInProgress() const { return m_spr_inProgress; }

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> m_spr_bounsIcon;
    engine::Ref<engine::Sprite> m_spr_completed;
    engine::Ref<engine::Sprite> m_spr_inProgress;
    engine::Ref<engine::MenuItem> m_btn_collect;
    // Counts from 0 and also stands for the place in the order of collecting.
    int m_index = 0;
};

/// The five bonuses for having friends, taken one after the other.
class CFacebookFriendBounsLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    // The distance between the left positions of two neighbouring rows, in design units before
    // scaling to the screen.
    static constexpr float kRowStep = 162;

    static CFacebookFriendBounsLayer* create() { return engine::create<CFacebookFriendBounsLayer>(); }

    CFacebookFriendBounsLayer();
    ~CFacebookFriendBounsLayer() override;

    // The index must be 0 to 4; it is not checked.
    CFBFriendBounsNode* getRow(int index) const { return m_rows[index]; }

    // Removes the popup at once, while the invitation below closes through `disappear`.
    void onClose() { removeFromParent(); }
    void onInvite();

private:
    void bind(engine::SceneBindings& scene) override;
    void refreshAllFriendBounsNodeState();

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spr_woman;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnInvite;
    engine::Ref<engine::Label> m_bmf_FriendNum;
    // The size has to match `CFBSystem::kFriendBonusCount`, because the constructor fills one slot
    // for each bonus.
    std::array<engine::Ref<CFBFriendBounsNode>, 5> m_rows;
};

/// Tells a player without friends to invite some.
class CAddFBFriendsLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CAddFBFriendsLayer* createLayer() { return engine::create<CAddFBFriendsLayer>(); }
    static CAddFBFriendsLayer* showAddFacebookFriendsLayer();

    CAddFBFriendsLayer();

    void onAddFriends();
    void onClose() { disappear(); }

private:
    void bind(engine::SceneBindings& scene) override;
    void initShow();

    engine::Ref<engine::Node> m_nodeMsgRect;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::ControlButton> m_btnAdd;
};
