/*
 * Builds one offer a day as JSON, derived from the date alone, and declines requests for offer
 * walls and videos with a dialog. Nothing is stored, so asking again on the same day gives the
 * same offer.
 */
#include "desktop/sandbox/Offers.h"

#include "core/bridge/GameConfig.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Json.h"

using namespace engine;

namespace desktop::sandbox {

namespace {

struct Deal {
    tHostResourceType reward;
    int count;
    std::string_view usualPrice;
    std::string_view price; ///< Rounded, it must be that of a product.
};

// Prices round to the whole dollars of the store's products: 4.99 to 5, 9.99 to 10 and 1.99 to 2.
constexpr Deal kDeals[] = {
    {kHostResourceChips, 1'500'000, "9.99", "4.99"},
    {kHostResourceGems, 130, "19.99", "9.99"},
    {kHostResourceChips, 600'000, "4.99", "1.99"},
};

/// The first levels belong to the tutorial.
constexpr std::string_view kLevels = "{8,999}";

std::string todaysOffer()
{
    const int day = SNSGameHelper_getTodayDate();
    // The day is one number, year, month and day in turn: one that ends in 0307 gives month 03 and
    // day 07.
    const std::string date = fmt::format("{}-{:02}-{:02}", day / 10000, day / 100 % 100, day % 100);
    // The remainder picks the deal, so consecutive days of a month go through the table in turn.
    const Deal& deal = kDeals[day % std::size(kDeals)];

    Record offers = Record::create();
    Record offer = offers.ensureRecord(day);
    offer.setInt("FID", day);
    offer.setString("IapRange", "{0,1000000}");
    offer.setString("LevelRange", kLevels);
    offer.setString("StartTime", date + " 00:00:00");
    offer.setString("EndTime", date + " 23:59:59");
    offer.setInt("RewardType", deal.reward);
    offer.setInt("RewardCount", deal.count);
    offer.setString("OriginalCost", deal.usualPrice);
    offer.setString("CurrentCost", deal.price);
    return json::print(offers.dictionary());
}

} // namespace

Offers::Offers(Host& host)
{
    host.methods.on(SNSGameHelper_getIapActivityData, todaysOffer);

    const auto decline = [&host] {
        host.dialogs.tell("Sandbox", "This version shows no advertisements or offer walls.");
    };
    host.methods.on(SnsGameHelper_showOfferWall, decline);
    host.methods.on(SNSGameHelper_showSupersonicOfferwall, decline);
    host.methods.on(SNSGameHelper_showSupersonicRewardedVideo, decline);
}

} // namespace desktop::sandbox
