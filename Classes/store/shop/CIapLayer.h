#pragma once

#include "core/Delegates.h"
#include "core/GameTypes.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "store/shop/IapPacks.h"
#include "ui/OpenInstance.h"
#include "ui/popups/TouchBlockLayer.h"

#include <array>

/// The shop of chip and gem packs. It asks the host to sell a pack and tells the multiplier wheel which pack that was;
/// the host credits the purchase. It closes when the wheel opens.
class CIapLayer : public TouchBlockLayer, public engine::SceneOwner, public OpenInstance<CIapLayer> {
public:
    static constexpr int kSlotCount = 6;

    static CIapLayer* showWithIapType(tIapShopType type, CIapLayerDelegate* delegate);
    static CIapLayer* createLayer() { return engine::create<CIapLayer>(); }

    /// 2 for the gem shop, 1 for the others.
    static int getIapTypeWithShopType(int shopType) { return shopType == kIapShopGems ? kIapItemGems : kIapItemChips; }

    /// Reads the amounts and bonuses of one kind of pack from the host's store.
    static void resetIapInfoWithType(int shopType);

    ~CIapLayer() override;

    /// Builds the shop of that type, unless it is showing already.
    void setIapShopType(int type);
    int getIapShopType() const { return m_shopType; }
    bool isDiscounted() const { return m_discounted; }
    void setDelegate(CIapLayerDelegate* delegate) { m_delegate = delegate; }

    void show();
    void hide();

private:
    static constexpr int kNoShop = 3;

    void bind(engine::SceneBindings& scene) override;
    void fillSlots();
    void setValueWithType(int slot, const IapPackRecord& pack);
    const IapPackRecord* selectedPack() const;

    void onSelectBuy(engine::Node* sender);
    void onBuy();
    void onSelectCoins() { setIapShopType(kIapShopChips); }
    void onSelectGems() { setIapShopType(kIapShopGems); }
    void onToCoinsIap();
    void onOfferWallShow();
    void onGetOfferWallScore();
    int offerWall() const { return m_shopType == kIapShopGems ? 1 : 2; }

    engine::Ref<engine::Node> m_content;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnOfferWallShow;
    engine::Ref<engine::MenuItem> m_btnGetOfferWallScore;
    engine::Ref<engine::MenuItem> m_btnToCoinsIap;
    engine::Ref<engine::Sprite> m_spriteGemsTip;
    engine::Ref<engine::Sprite> m_spriteCoinsTip;
    engine::Ref<engine::Label> m_labelDesc;
    std::array<engine::Ref<engine::Label>, kSlotCount> m_labelNum;
    std::array<engine::Ref<engine::Label>, kSlotCount> m_labelFree;
    std::array<engine::Ref<engine::Label>, kSlotCount> m_labelTotal;
    std::array<engine::Ref<engine::Label>, kSlotCount> m_labelPrice;
    std::array<engine::Ref<engine::MenuItem>, kSlotCount> m_btnBuy;

    CIapLayerDelegate* m_delegate = nullptr; // Kept for the opener; the shop has nothing to tell it.
    int m_shopType = kNoShop;
    bool m_discounted = false;
    int m_selectedSlot = 2;
    float m_numWidth = 0;
    float m_numScale = 1;
    float m_totalWidth = 0;
    float m_totalScale = 1;
    bool m_isAsking = false;
    bool m_isHiding = false;
};
