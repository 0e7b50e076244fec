/*
 * Declares the offer's popup, which is its own scene owner: the nodes from the scene file are held
 * beside those that the code creates when the popup is prepared.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/ScaleInLayer.h"

/// The timed offer: its pack, the old and the new price, and the time left. The host credits the reward.
class CIapActivityLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CIapActivityLayer* create() { return engine::create<CIapActivityLayer>(); }

    /// "2 days", "1 day" or "05:04:03".
    static std::string timeLeftText(int64_t seconds);

    CIapActivityLayer();
    ~CIapActivityLayer() override;

private:
    // Ties the names in the scene file to the members and taps, so a renamed node has to be
    // changed in both places.
    void bind(engine::SceneBindings& scene) override;
    void prepareToShow() override;
    void updateTimeLeft();
    void strikeOldPrice();
    void onBought();
    void onBuy();
    void onClose();

    engine::Ref<engine::LayerColor> _layerBg;
    engine::Ref<engine::Sprite> _spriteBg;
    engine::Ref<engine::Node> _nodePosClock;
    engine::Ref<engine::Node> _nodePosTimeLeft;
    engine::Ref<engine::Sprite> _itemIcon;
    engine::Ref<engine::Label> _labelCount;
    engine::Ref<engine::Label> _labelDesc;
    engine::Ref<engine::Label> _labelCost;
    engine::Ref<engine::MenuItem> _btnBuy;
    engine::Ref<engine::MenuItem> _btnClose;

    // Created by the first updateTimeLeft and reused by the later ones.
    engine::Ref<engine::Label> m_timeLeft;
    // Empty until prepareToShow, and after it too if the animation could not be created.
    engine::Ref<neanim::NEAnimNode> m_clock;
    engine::Ref<neanim::NEAnimNode> m_star;
    // True for half a second after a tap on buy, during which further taps are dropped.
    bool m_isAsking = false;
};
