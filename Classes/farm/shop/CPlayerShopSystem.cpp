/*
 * Keeps the shop's eight stalls in the array handed over by setSavedArray and moves goods between
 * them and the warehouse. A stall's status is not stored but worked out from its open flag, its
 * product and the end of its sale, so goods turn from on sale to sold simply as time passes.
 * Without an array, stalls read as closed. Coins and gems are not touched here: callers charge or
 * pay them around these calls.
 */
#include "farm/shop/CPlayerShopSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/base/Immortal.h"
#include "farm/warehouse/CWarehouseSystem.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {
constexpr int kStallCount = 8;
constexpr int kNoProduct = -1;
constexpr int kNoSaleTime = -1;
constexpr int kMinSaleHours = 3;
constexpr int kMaxSaleHours = 6;
constexpr int kGemsPerOpenStall = 5;

int64_t priceOf(int productFID, int num, std::string_view column)
{
    // Widened before multiplying, so large totals do not overflow int; a negative number counts as
    // 0.
    return int64_t{std::max(num, 0)} * CDataConfig::config()->getProductDataWithFID(productFID).getInt(column);
}
} // namespace

CPlayerShopSystem* CPlayerShopSystem::config() { return &immortal<CPlayerShopSystem>(); }

void CPlayerShopSystem::setSavedArray(Array* stalls)
{
    m_stalls = stalls;
    // A null array is kept as it is, and a full one is left alone. A shorter one, say with 5
    // entries, is emptied and refilled with eight stalls, of which stall 0 alone is open.
    if (!stalls || stalls->size() >= kStallCount)
        return;
    stalls->clear();
    for (int stall = 0; stall < kStallCount; ++stall) {
        Record saved = Record::create();
        saved.setBool("isOpened", stall == 0);
        clearSlotData(saved);
        stalls->add(saved.dictionary());
    }
}

Record CPlayerShopSystem::getSavedSlot(int stall) const { return m_stalls ? Record(m_stalls->get(stall)) : Record(); }

// The Record is passed by value but writes to the same dictionary, which setSavedArray and
// removeGoods count on.
void CPlayerShopSystem::clearSlotData(Record stall)
{
    stall.setInt("productFID", kNoProduct);
    stall.setInt("productNum", 0);
    stall.setInt("saleTime", kNoSaleTime);
}

CPlayerShopSystem::Goods CPlayerShopSystem::getGoods(int stall) const
{
    const Record saved = getSavedSlot(stall);
    return {.productFID = saved.getInt("productFID", kNoProduct),
            .productNum = saved.getInt("productNum"),
            .saleTime = saved.getInt("saleTime", kNoSaleTime)};
}

_tPlayerShopSlotStatus CPlayerShopSystem::getSlotStatus(int stall) const
{
    if (!getSavedSlot(stall).getBool("isOpened"))
        return kShopSlotClosed;
    const Goods goods = getGoods(stall);
    if (goods.productFID == kNoProduct)
        return kShopSlotEmpty;
    // A sale ending at 500 is still on sale at 499 and sold at 500.
    return CGameConfig::getCurrentTime() < goods.saleTime ? kShopSlotOnSale : kShopSlotSold;
}

bool CPlayerShopSystem::hasGoodsIsSaled() const
{
    for (int stall = 0; stall < getSlotCount(); ++stall) {
        if (getSlotStatus(stall) == kShopSlotSold)
            return true;
    }
    return false;
}

bool CPlayerShopSystem::addGoods(int stall, int productFID, int num)
{
    Record saved = getSavedSlot(stall);
    if (!saved || getGoods(stall).productFID != kNoProduct)
        return false;
    // Taken from the warehouse only after the stall proved free, and a refusal there leaves the
    // stall as it was.
    if (!CWarehouseSystem::config()->delectResWithFID(productFID, num, true))
        return false;

    const int64_t hours = GameUtils::getRandValue(kMinSaleHours, kMaxSaleHours);
    saved.setInt("productFID", productFID);
    saved.setInt("productNum", num);
    saved.setInt("saleTime", CGameConfig::getCurrentTime() + hours * kSecondsPerHour);
    return true;
}

bool CPlayerShopSystem::removeGoods(int stall)
{
    const Record saved = getSavedSlot(stall);
    clearSlotData(saved);
    return static_cast<bool>(saved);
}

bool CPlayerShopSystem::returnGoods(int stall)
{
    const Goods goods = getGoods(stall);
    if (goods.productFID == kNoProduct)
        return false;
    CWarehouseSystem::config()->addResWithFID(goods.productFID, goods.productNum, false, true);
    return removeGoods(stall);
}

int64_t CPlayerShopSystem::getGoodsFarmCoinsMinPrice(int productFID, int num)
{
    return priceOf(productFID, num, "MinPrice");
}

int64_t CPlayerShopSystem::getGoodsFarmCoinsPriceValue(int productFID, int num)
{
    return priceOf(productFID, num, "PriceValue");
}

int CPlayerShopSystem::getIncreaseSlotGemsCost() const
{
    int gems = 0;
    for (int stall = 0; stall < getSlotCount(); ++stall) {
        // 5 gems for each stall already open: 15 with three open.
        if (getSlotStatus(stall) != kShopSlotClosed)
            gems += kGemsPerOpenStall;
    }
    return gems;
}

void CPlayerShopSystem::increaseSlot()
{
    for (int stall = 0; stall < getSlotCount(); ++stall) {
        if (getSlotStatus(stall) != kShopSlotClosed)
            continue;
        // A damaged entry reads as closed too, and the player has paid for it.
        if (!getSavedSlot(stall))
            m_stalls->set(stall, Dictionary::create());
        getSavedSlot(stall).setBool("isOpened", true);
        // Clears whatever goods the entry held, so that the stall starts empty.
        removeGoods(stall);
        return;
    }
}

void CPlayerShopSystem::addNotificationWithBody(std::string_view body, std::string_view action,
                                                std::string_view sound) const
{
    std::optional<int64_t> earliest;
    for (int stall = 0; stall < getSlotCount(); ++stall) {
        // Ended sales count too: with ends at 50 and 300 and the time at 100, earliest is 50 and
        // no notification is set.
        if (const Goods goods = getGoods(stall); goods.productFID != kNoProduct)
            earliest = std::min(goods.saleTime, earliest.value_or(goods.saleTime));
    }
    const int now = CGameConfig::getCurrentTime();
    // False as well when no stall holds goods, since an empty optional compares less than a value.
    if (earliest > now)
        CGameConfig::addNotificationWithBody(body, action, sound, *earliest - now);
}
