/*
 * Builds a shop popup from one of three scene files, fills its six slots from the global pack
 * tables and passes purchases to the host. setIapShopType() is the centre: it loads the scene,
 * which sets the members through bind(), refreshes the table from the host, fills the slots and
 * starts the opening animation. A tap then runs from onSelectBuy() to onBuy(), which finds the
 * pack through the same slot-to-row mapping that filled the labels. The discounted shop is a chip
 * shop with m_discounted set, so m_shopType alone does not tell the two apart.
 */
#include "store/shop/CIapLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "store/wheel/CIapWheelSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/ScaleInLayer.h"

using namespace engine;
using namespace engine::action;

namespace {
// Out of 255, so the shade ends at about 61% opacity.
constexpr uint8_t kShadeOpacity = 156;
constexpr float kShadeSeconds = 0.5f;
constexpr float kStartScale = 0.4f;
constexpr float kSpringSeconds = 1;
constexpr float kSpringPeriod = 1;
constexpr float kShownScale = 1.1f;
constexpr float kSmallScreenScale = 0.95f;

/// A second tap on a buy button within this time is the same tap.
constexpr float kBuyGuardSeconds = 0.5f;

// The discounted shop shows its two cheaper packs in the places of the $100 and $20 ones.
constexpr int kDiscountedRowOfSlot0 = 6;
// Both rows lie past the six slots, so the full chip shop, which maps slot to row directly, does
// not show them.
constexpr int kDiscountedRowOfSlot2 = 7;

constexpr std::string_view kDiscountText = "Get back into the action with these massively discounted chips, and "
                                           "you’ll get back the ones you lost in no time!";

std::string_view sceneOf(int type)
{
    switch (type) {
    case kIapShopGems: return "ccb/ui_iap_gems_supersonic.ccbi";
    case kIapShopDiscountedChips: return "ccb/ui_iap_tiny.ccbi";
    default: return "ccb/ui_iap_supersonic.ccbi";
    }
}

/// The row of the pack table behind a slot.
int rowOfSlot(int slot, bool discounted)
{
    // With the discount, slots 0 to 5 read rows 6, 1, 7, 3, 4 and 5; without it, each slot reads
    // the row of its own number.
    if (discounted && slot == 0)
        return kDiscountedRowOfSlot0;
    if (discounted && slot == 2)
        return kDiscountedRowOfSlot2;
    return slot;
}

// Writes into the shared table itself, so the new amounts are seen by every reader of it. The
// price is the key for asking the host and is left untouched. With a unit of 1000, a quantity of
// 50 becomes an amount of 50000.
template <size_t N>
void refresh(std::array<IapPackRecord, N>& packs, int kind, int64_t unit)
{
    for (IapPackRecord& pack : packs) {
        const int quantity = SNSFunction_getIAPCoin(pack.price, kind);
        pack.isForSale = quantity > 0;
        // A pack the host does not list keeps its earlier amount and bonus; only the flag changes,
        // and setValueWithType() disables its button.
        if (!pack.isForSale)
            continue;
        pack.amount = quantity * unit;
        pack.bonusPercent = SNSFunction_getIAPAddRate(pack.price, kind);
    }
}
} // namespace

// Returns null when no scene is running. The shop is fully built before it joins the scene.
CIapLayer* CIapLayer::showWithIapType(tIapShopType type, CIapLayerDelegate* delegate)
{
    Scene* scene = director().getRunningScene();
    if (!scene)
        return nullptr;
    CIapLayer* shop = createLayer();
    shop->setIapShopType(type);
    shop->setDelegate(delegate);
    scene->addChild(shop);
    return shop;
}

// Covers a shop that is destroyed without going through hide(); the notification centre must not
// keep an observer that no longer exists.
CIapLayer::~CIapLayer() { notifications().removeAllObservers(this); }

// Does nothing for the discounted type, which is why setIapShopType() turns that type into the
// chip type before calling this.
void CIapLayer::resetIapInfoWithType(int shopType)
{
    if (shopType == kIapShopChips)
        refresh(Conis_Iap_Info, kIapItemChips, Base_Bet_Coins_Num);
    else if (shopType == kIapShopGems)
        refresh(Gems_Iap_Info, kIapItemGems, 1);
}

void CIapLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_btnClose", m_btnClose);
    // The offer walls belong to the full shops, and the way back to them to the discounted one.
    scene.member("m_btnOfferWallShow", m_btnOfferWallShow).optional();
    scene.member("m_btnGetOfferWallScore", m_btnGetOfferWallScore).optional();
    scene.member("m_btnToCoinsIap", m_btnToCoinsIap).optional();
    scene.member("m_labelDesc", m_labelDesc).optional();
    scene.member("m_spriteGemsTip", m_spriteGemsTip).optional();
    scene.member("m_spriteCoinsTip", m_spriteCoinsTip).optional();
    scene.members("m_labelNum{}", m_labelNum, 0);
    scene.members("m_labelFree{}", m_labelFree, 0);
    scene.members("m_labelTotal{}", m_labelTotal, 0);
    scene.members("m_labelPrice{}", m_labelPrice, 0);
    scene.members("m_btnBuy{}", m_btnBuy, 0);
    scene.onTap("onSelectBuy", this, &CIapLayer::onSelectBuy);
    scene.onTap("onClose", this, &CIapLayer::hide);
    // Each shop has the buttons of its own kind.
    scene.onTap("onBuy", this, &CIapLayer::onBuy).optional();
    scene.onTap("onSelectGems", this, &CIapLayer::onSelectGems).optional();
    scene.onTap("onSelectCoins", this, &CIapLayer::onSelectCoins).optional();
    scene.onTap("onToCoinsIap", this, &CIapLayer::onToCoinsIap).optional();
    scene.onTap("onOfferWallShow", this, &CIapLayer::onOfferWallShow).optional();
    scene.onTap("onGetOfferWallScore", this, &CIapLayer::onGetOfferWallScore).optional();
    scene.onTap("onSupersonicOfferWall", [] { SNSFunction_showSupersonicOfferwall(); }).optional();
    scene.onTap("onSupersonicRewardedVideo", [] { SNSFunction_showSupersonicRewardedVideo(); }).optional();
}

void CIapLayer::setIapShopType(int type)
{
    // Compares with the stored type, in which a discounted shop counts as a chip shop.
    // onToCoinsIap() has to work around this test.
    if (type == m_shopType)
        return;
    m_discounted = false;
    if (m_content)
        m_content->removeFromParent();
    // These nodes are optional in the scene files. Without the reset, a member that the next scene
    // lacks would still point to a node of the removed one.
    m_btnOfferWallShow = nullptr;
    m_btnGetOfferWallScore = nullptr;
    m_btnToCoinsIap = nullptr;
    m_labelDesc = nullptr;

    m_content = CGameConfig::createNode(sceneOf(type), this);
    addChild(m_content);
    if (type == kIapShopDiscountedChips) {
        m_discounted = true;
        if (m_labelDesc)
            m_labelDesc->setText(CGameConfig::getLocalizedString(kDiscountText));
        // From here on the discounted shop uses the chip table and chip products; m_discounted
        // keeps the difference.
        type = kIapShopChips;
    }

    GameUtils::setButtonSelectImage(m_btnClose);
    GameUtils::setButtonSelectImage(m_btnToCoinsIap);
    if (!m_discounted) {
        // Either button may be null, as the scene need not contain it.
        for (MenuItem* wall : {m_btnOfferWallShow.get(), m_btnGetOfferWallScore.get()}) {
            GameUtils::setButtonSelectImage(wall);
            if (wall)
                wall->setVisible(false);
        }
    }

    // The widths and scales are taken from slot 0 and serve all slots. They must be read before
    // fillSlots() writes and fits the texts, or the fitted size would become the limit.
    m_totalWidth = m_labelTotal[0]->getContentSize().width;
    m_totalScale = m_labelTotal[0]->getScale();
    m_numWidth = m_labelNum[0]->getContentSize().width;
    m_numScale = m_labelNum[0]->getScale();
    // The slot that onBuy() uses when it is tapped directly, without a slot's own button.
    m_selectedSlot = 2;

    resetIapInfoWithType(type);
    m_shopType = type;
    fillSlots();
    show();
}

void CIapLayer::fillSlots()
{
    if (m_shopType == kIapShopGems) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            setValueWithType(slot, Gems_Iap_Info[slot]);
        return;
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
        setValueWithType(slot, Conis_Iap_Info[rowOfSlot(slot, m_discounted)]);
}

void CIapLayer::setValueWithType(int slot, const IapPackRecord& pack)
{
    // The stored amount includes the bonus, so the base is worked back from it: 1500 with a 50%
    // bonus gives 150000 / 150 = 1000. The division drops any fraction, so 1000 with 30% gives
    // 769.
    const int64_t base = pack.amount * 100 / (100 + pack.bonusPercent);
    GameUtils::setFormatValueWithLabel(m_labelNum[slot], base, m_numWidth, m_numScale, true);
    GameUtils::setFormatValueWithLabel(m_labelTotal[slot], pack.amount, m_totalWidth, m_totalScale, true);
    GameUtils::setRateValueWithLabel(m_labelFree[slot], static_cast<int>(pack.bonusPercent));
    const std::string price =
        SNSFunction_getIAPItemLocalPrice(SNSFunction_getIAPItemID(pack.price, getIapTypeWithShopType(m_shopType)));
    m_labelPrice[slot]->setText(price.empty() ? "NULL" : price);
    m_btnBuy[slot]->setEnabled(pack.isForSale);
}

// Must use the same row mapping as fillSlots(), or the player would be sold a different pack from
// the one on the label. Null means the type has no table.
const IapPackRecord* CIapLayer::selectedPack() const
{
    if (m_shopType == kIapShopGems)
        return &Gems_Iap_Info.at(m_selectedSlot);
    if (m_shopType == kIapShopChips)
        return &Conis_Iap_Info.at(rowOfSlot(m_selectedSlot, m_discounted));
    return nullptr;
}

void CIapLayer::onSelectBuy(Node* sender)
{
    // The button's tag is its slot number; any tag outside 0 to 5 is ignored.
    const int slot = sender->getTag();
    if (slot < 0 || slot >= kSlotCount)
        return;
    m_selectedSlot = slot;
    onBuy();
    // From the first purchase on, the wheel's notification closes the shop.
    notifications().addObserver(this, CIapWheelSystem::kCloseShopNotification, &CIapLayer::hide);
}

void CIapLayer::onBuy()
{
    // One tap, one purchase: a second tap that lands before the host has opened its store must not ask again.
    if (std::exchange(m_isAsking, true))
        return;
    // The guard opens again by time, not by the outcome of the purchase.
    scheduleOnce("buyGuard", kBuyGuardSeconds, [this] { m_isAsking = false; });

    const IapPackRecord* pack = selectedPack();
    const IapPackRecord fallback{.amount = 1, .price = 1};
    if (!pack)
        pack = &fallback;
    const bool gems = m_shopType == kIapShopGems;

    // In this mode the pack is credited at once; neither the host's store nor the wheel is told.
    if (CGameConfig::canDebugAddIap()) {
        if (gems) {
            CGameData::data()->addGems(pack->amount);
            CGameConfig::updateGems(true);
        } else {
            CGameData::data()->addCoinsAndCheckBet(pack->amount);
            CGameConfig::updateCoins(true);
        }
        return;
    }

    const std::string productId = SNSFunction_getIAPItemID(pack->price, getIapTypeWithShopType(m_shopType));
    SNSFunction_buyIAPItem(productId);
    // The wheel gets the product, price and amount now, since the host call above returns no
    // result here.
    CIapWheelSystem::config()->setIapInfo(productId, pack->price, pack->amount);
}

void CIapLayer::onToCoinsIap()
{
    // The discounted shop is stored as kIapShopChips, so asking for that type would return early.
    // Setting another type first lets the rebuild go through.
    m_shopType = kIapShopDiscountedChips;
    setIapShopType(kIapShopChips);
}

void CIapLayer::onOfferWallShow() { SNSFunction_openTWHtml5Offer(offerWall()); }

void CIapLayer::onGetOfferWallScore() { SNSFunction_getTWHtml5OfferScore(offerWall()); }

void CIapLayer::show()
{
    // Starts from fixed values rather than the current ones, so the opening plays in full again
    // after a switch between shops.
    m_layerBg->setOpacity(0);
    m_layerBg->runAction(fadeTo(kShadeSeconds, kShadeOpacity));
    m_spriteBg->setScale(kStartScale);
    const float scale = CGameConfig::isSmallDevice() ? kSmallScreenScale : kShownScale;
    m_spriteBg->runAction(easeElasticOut(scaleTo(kSpringSeconds, scale), kSpringPeriod));
    CGameConfig::playSoundWithName("carte.mp3");
}

void CIapLayer::hide()
{
    CGameConfig::onGameIapSuccess();
    // Closing can be asked for by the button and by the wheel; only the first call starts the fade
    // and the removal.
    if (std::exchange(m_isHiding, true))
        return;
    notifications().removeAllObservers(this);
    fadeAway(m_layerBg, m_spriteBg, [this] { removeFromParent(); });
}
