/*
 * Converts an order to and from its saved record and lists the goods it asks for. Reading and
 * writing share one key table, so both directions use the same names for each place.
 */
#include "farm/orders/COrder.h"

#include <algorithm>

namespace {
struct PlaceKeys {
    std::string_view product;
    std::string_view quantity;
};

// Indexed in step with places, so it needs at least as many entries as that array.
constexpr PlaceKeys kPlaceKeys[] = {
    {"Product1", "ProductNum1"}, {"Product2", "ProductNum2"}, {"Product3", "ProductNum3"}, {"Product4", "ProductNum4"}};
} // namespace

COrder COrder::fromRecord(const Record& saved)
{
    COrder order{.orderIndex = saved.getInt("orderIndex"),
                 .isDelivered = saved.getInt("state") >= 1,
                 .rewardCoins = saved.getInt64("RewardCoins")};
    for (size_t i = 0; i < order.places.size(); ++i)
        order.places[i] = {saved.getInt(kPlaceKeys[i].product), saved.getInt(kPlaceKeys[i].quantity)};
    return order;
}

Record COrder::toRecord() const
{
    Record saved = Record::create();
    saved.setInt("orderIndex", orderIndex);
    saved.setBool("state", isDelivered);
    for (size_t i = 0; i < places.size(); ++i) {
        saved.setInt(kPlaceKeys[i].product, places[i].productFID);
        saved.setInt(kPlaceKeys[i].quantity, places[i].productNum);
    }
    saved.setInt("RewardCoins", rewardCoins);
    return saved;
}

// The first place is taken even when its product id is 0, so the result is never empty; later ones
// need an id above 0. Ids 5, 0, 7 give 5 and 7.
std::vector<COrder::Place> COrder::getGoods() const
{
    std::vector<Place> goods{places.front()};
    std::copy_if(places.begin() + 1, places.end(), std::back_inserter(goods),
                 [](const Place& place) { return place.productFID > 0; });
    return goods;
}
