#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

#include <array>

class CProductNode;

/// The friends' event: what it gives, the friends' pictures, and by the player's state a way to log in, to collect,
/// or the time until the next collection. Collected products go into the warehouse at once and fly there when the
/// popup closes.
class CFriendsActivityLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static constexpr int kMostPictures = 10;

    /// Nothing while no event runs.
    static CFriendsActivityLayer* showFriendsActivityLayer();
    static CFriendsActivityLayer* create() { return engine::create<CFriendsActivityLayer>(); }

    CFriendsActivityLayer();
    ~CFriendsActivityLayer() override;

    void refresh();

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void initShow();
    void refreshState();
    void refreshIcons();
    void updateCountDown();
    void placeCountDownLabels();

    void onCollectReward();
    void onConfirm() { close(); }
    void onLoginFacebook();
    void onClose() { close(); }
    void close();

    /// Whether the event that the popup was opened for still runs.
    bool isEventRunning() const;

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::ControlButton> m_btnCollect;
    engine::Ref<engine::ControlButton> m_btnConfirm;
    engine::Ref<engine::ControlButton> m_btnLogin;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Node> m_nodeDescRect;
    engine::Ref<engine::Node> m_nodeCountDownRect;
    engine::Ref<engine::Label> m_labelFriendsCnt;
    engine::Ref<engine::Node> m_nodePos;
    engine::Ref<engine::Sprite> m_spriteProduct;
    std::array<engine::Ref<engine::Sprite>, kMostPictures> m_icons;
    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Sprite> m_friends_activity_bg;

    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Label> m_labelBefore;
    engine::Ref<engine::Label> m_labelCountDown;
    engine::Ref<engine::Label> m_labelAfter;
    engine::Ref<CProductNode> m_product;
    int m_eventFID = 0;
    int m_rewardType = 0;
    /// What has been collected since the popup opened, and flies to the warehouse when it closes.
    int64_t m_toFly = 0;
};
