#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/OpenInstance.h"
#include "ui/neanim/NEAnimCallback.h"
#include "ui/popups/ScaleInLayer.h"
#include "ui/popups/TouchBlockLayer.h"

namespace neanim {
class NEAnimNode;
}

/// Which event the waiting popup serves.
enum tLimitedOrdeType : int {
    kLimitedOrderShip = 0,
    kLimitedOrderPlane = 1,
};

/// Shown while no ship or plane order is open: the time until the next one comes, and a gem price to call it now.
class CLimitedOrderWaittingLayer : public ScaleInLayer,
                                   public engine::SceneOwner,
                                   public OpenInstance<CLimitedOrderWaittingLayer> {
public:
    /// The live popup, whatever its type, or a new one on the running scene.
    static CLimitedOrderWaittingLayer* popLayer(tLimitedOrdeType type);

    explicit CLimitedOrderWaittingLayer(tLimitedOrdeType type);

    tLimitedOrdeType getType() const { return m_type; }

    void onOK();
    void onClose();
    void onOpenWheel();
    void onRefreshOrders();

private:
    void bind(engine::SceneBindings& scene) override;
    void updateRemainTime(float seconds = 0);
    void close();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Label> m_label_ShipArriving;
    engine::Ref<engine::Label> m_labelRemainTime;
    engine::Ref<engine::MenuItem> m_btnOK;
    engine::Ref<engine::Label> m_labelNeededGems;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnOpenWheel;
    engine::Ref<engine::Sprite> m_spriteBonus;
    engine::Ref<engine::ControlButton> m_btnRefreshOrders;
    tLimitedOrdeType m_type = static_cast<tLimitedOrdeType>(-1);
};

/// The week's news: the good the ship asks for and how long it stays.
class CLimitedOrderNewsLayer : public ScaleInLayer,
                               public engine::SceneOwner,
                               public OpenInstance<CLimitedOrderNewsLayer> {
public:
    static CLimitedOrderNewsLayer* popLayer();

    CLimitedOrderNewsLayer();

    void onOK();

private:
    void bind(engine::SceneBindings& scene) override;
    void updateRemainTime(float seconds = 0);

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Label> m_labelRemainTime;
    engine::Ref<engine::Sprite> m_spriteProduct;
    engine::Ref<engine::MenuItem> m_btnOK;
};

/// Tells how the ship works when the wharf opens, and leads on to the ship's board. It can be closed once the story
/// has been played through.
class CLimitedOrderGuideLayer : public TouchBlockLayer,
                                public engine::SceneOwner,
                                public neanim::NEAnimCallback,
                                public OpenInstance<CLimitedOrderGuideLayer> {
public:
    static CLimitedOrderGuideLayer* popLayer();

    CLimitedOrderGuideLayer();

    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    void onClose();

private:
    void bind(engine::SceneBindings& scene) override;
    void play();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_spriteAni;
    engine::Ref<neanim::NEAnimNode> m_animation;
    bool m_closing = false;
};

/// Tells a player of the earlier weekly ship that it has changed; one who took part in it collects farm coins.
class CLimitedOrderAlertLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static constexpr int kCompensationFarmCoins = 10000;

    static CLimitedOrderAlertLayer* popLayer(bool withReward);

    explicit CLimitedOrderAlertLayer(bool withReward);

    void onClose();
    void onOK();
    void onCollect();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Node> m_nodeNoReward;
    engine::Ref<engine::Label> m_labelDescInNoRewardNode;
    engine::Ref<engine::MenuItem> m_btnOK;
    engine::Ref<engine::Node> m_nodeReward;
    engine::Ref<engine::Label> m_labelDescInRewardNode;
    engine::Ref<engine::Label> m_labelRewardDesc;
    engine::Ref<engine::Sprite> m_spriteCoins;
    engine::Ref<engine::Label> m_labelRewardCoins;
    engine::Ref<engine::MenuItem> m_btnCollect;
};

/// Tells what a delivered order paid, and has the ship's board show the next one.
class CLimitedOrderCompleteLayer : public ScaleInLayer,
                                   public engine::SceneOwner,
                                   public OpenInstance<CLimitedOrderCompleteLayer> {
public:
    static CLimitedOrderCompleteLayer* popLayer();

    CLimitedOrderCompleteLayer();

    void onCollect();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Label> m_labelRewardNum;
    engine::Ref<engine::MenuItem> m_btnCollect;
};
