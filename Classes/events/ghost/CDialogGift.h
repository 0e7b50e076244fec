#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// The offer to open the treasure chest, for farm coins or gems, while its fifteen minutes run. The first offer starts
/// the countdown and the wait for the next chest.
class CDialogGift : public ScaleInLayer, public engine::SceneOwner {
public:
    static constexpr int kOfferSeconds = 900;

    /// `kind` is a `CGhostActivity::GiftType`; `price` is in the chest's currency.
    static CDialogGift* showDialogRewardBag(int kind, int price);
    static CDialogGift* create(int kind, int price);

    CDialogGift(int kind, int price);

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void updateTime();
    void onCollect();
    void onClose() { disappear(); }

    /// Whether the chest that was offered is still there, unchanged, and may be bought.
    bool isOfferValid() const;
    void sayNotEnoughCoins();

    engine::Ref<engine::ControlButton> m_btnOpen;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Label> m_labelDes;
    engine::Ref<engine::Label> m_labelTimeRe;
    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Sprite> m_spriteCostIcon;
    int64_t m_closeTime = -1;
    int m_kind = -1;
    int m_price = -1;
};

/// What the chest held. Its gems or chips are the player's already; collecting flies them to their counter.
class CDialogOpenGift : public ScaleInLayer, public engine::SceneOwner {
public:
    /// `rewardKind` is a `CGhostActivity::RewardType`.
    static CDialogOpenGift* showDialogOpenGift(int rewardKind, int amount);
    static CDialogOpenGift* create(int rewardKind, int amount);

    CDialogOpenGift(int rewardKind, int amount);

private:
    void bind(engine::SceneBindings& scene) override;
    void onCollect();
    void onClose() { disappear(); }

    engine::Ref<engine::MenuItem> m_btnCollect;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Label> m_labelNum;
    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Sprite> m_spriteOpenIcon;
    engine::Ref<engine::Node> m_nodeOpenBag;
    engine::Ref<engine::Node> m_nodeClose;
    int m_rewardKind = -1;
    int m_amount = -1;
};
