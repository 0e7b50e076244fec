/*
 * Decides when offers are shown and what a purchase is worth, using values asked from the host
 * through SNSFunction and SNSGameHelper calls. The popup rules look at what the player has paid
 * before they show an offer. The purchase lookups share one product table, which is filled on
 * first need and must be filled before a product is looked up in it.
 */
#include "core/bridge/SNSFunction.h"
#include "core/bridge/SNSGameHelper.h"
#include "core/bridge/ServiceSettings.h"
#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

using namespace engine;

namespace {

constexpr int kChipPack = 1;
constexpr int kGemPack = 2;
// Price 8 is in this list and not in the gem list, so kind 1 gives "coin8" and kind 2 gives an
// empty text.
constexpr std::array kChipPackPrices{2, 5, 8, 10, 20, 40, 50, 100};
constexpr std::array kGemPackPrices{2, 5, 10, 20, 50, 100};

constexpr int kUsualSpinsPerOffer = 50;
constexpr int kMostSpinsPerOffer = 9999;
constexpr double kDuskmereExpDivisor = 100;

/// The host's items by product id, asked for once a run.
struct StoreItems {
    Record byId;
};

Record& storeItems() { return immortal<StoreItems>().byId; }

bool hasEverPaid() { return SNSFunction_getTotalPayment() > 0; }

bool contains(std::span<const int> prices, int price) { return std::ranges::count(prices, price) > 0; }

} // namespace

void SNSFunction_showInGamePopup()
{
    if (hasEverPaid())
        return;
    SNSFunction_showPopupOffer();
    SNSFunction_saveGameData();
}

void SNSFunction_showSpin5Popup()
{
    constexpr std::string_view kLastShownDay = "kPopupOfferSpin5Time";
    if (hasEverPaid() || SNSFunction_getRemoteConfigInt("kPopupOfferSpin5") != 1)
        return;
    const int today = SNSFunction_getTodayDate();
    if (SNSGameHelper_getConfigInt(kLastShownDay) == today)
        return;
    // The day is stored before the popup opens, so a second call on the same day already returns
    // above.
    SNSGameHelper_setConfigInt(kLastShownDay, today);
    SNSGameHelper_showSpin5PopupOffer();
}

int SNSFunction_getPopupOfferSpinTimes()
{
    const int spins = SNSFunction_getRemoteConfigInt("kPopupOfferSpinTimes");
    // 0 and 10000 both give 50, while 9999 is kept.
    return spins >= 1 && spins <= kMostSpinsPerOffer ? spins : kUsualSpinsPerOffer;
}

bool SNSFunction_hasDailyBonus()
{
    return SNSFunction_getTotalPayment() != 0 &&
           SNSGameHelper_getExtraInfoInt("kSlotDailyBonusDate") != SNSFunction_getTodayDate();
}

bool SNSFunction_openTapjoyOffer()
{
    if (const std::string wall = serviceSettings::offerWall(); !wall.empty())
        SNSFunction_openURL(fmt::format("{}/reward/{}", wall, serviceSettings::offerWallToken()));
    return true;
}

std::string SNSFunction_getIAPItemString(int price, int kind)
{
    if (kind == kChipPack && contains(kChipPackPrices, price))
        return fmt::format("coin{}", price);
    if (kind == kGemPack && contains(kGemPackPrices, price))
        return fmt::format("gem{}", price);
    return {};
}

void SNSFunction_readIAPIitemlist()
{
    // An empty or unreadable answer leaves the size at 0, so the next call asks the host again.
    if (storeItems().size() == 0)
        storeItems() = json::parse(SNSGameHelper_readIAPIitemlist(std::nullopt));
}

int SNSFunction_getIAPCoin(int price, int kind)
{
    SNSFunction_readIAPIitemlist();
    if (!storeItems())
        log::info("******java:SNSFunction_getIAPCoin21");
    const std::string productId = SNSFunction_getIAPItemID(price, kind);
    if (productId.empty())
        log::info("******java:SNSFunction_getIAPCoin22");
    return storeItems().getRecord(productId).getInt("Quantity");
}

int SNSFunction_getIAPAddRate(int price, int kind)
{
    SNSFunction_readIAPIitemlist();
    return storeItems().getRecord(SNSFunction_getIAPItemID(price, kind)).getInt("BonusRate");
}

std::optional<std::vector<CouponInfo>> SNSFunction_getValidCouponList()
{
    Record answer = json::parse(SNSGameHelper_getValidCouponList());
    // No readable answer gives std::nullopt, while a readable one without coupons gives an empty
    // list.
    if (!answer)
        return std::nullopt;
    std::vector<CouponInfo> coupons;
    for (const Value& element : *answer.ensureArray("couponsObj")) {
        const Record coupon(element);
        // 0 marks a coupon that came without an end date.
        const int endTime = coupon.has("dateEnd") ? SNSFunction_getTimeForValue(coupon.getString("dateEnd")) : 0;
        coupons.push_back({coupon.getInt("ID"), coupon.getInt("rate"), endTime});
    }
    return coupons;
}

// Adds up the levels below the given one: level 4 takes levels 1, 2 and 3, and level 1 or less
// gives 0. The sum is kept as a double and divided once at the end, so it may pass the range of
// int before saturate brings it back.
int SNSFunction_getDuskmereExpOfLevelAddup(int level)
{
    double sum = 0;
    for (int below = 1; below < level; ++below)
        sum += SNSFunction_getDuskmereExpOfLevel(below);
    return saturate<int>(sum / kDuskmereExpDivisor);
}
