// The part of COrderSystem that draws a new set. Replays depend on the order of the draws.

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/base/Text.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/orders/COrderSystem.h"

#include <algorithm>

using namespace engine;
using GameUtils::getRandValue;

namespace {
// Sets come in a cycle of 2, 2, 3, 2, 2 and 4 orders. The longer ones ask for more and pay a higher bonus.
constexpr int kOrdersInCycle[] = {2, 2, 3, 2, 2, 4};
constexpr int kShortSetOrders = 2;
constexpr int kShortSetFactor = 2;
constexpr int kMinLongSetFactor = 4;
constexpr int kMaxLongSetFactor = 6;

// A set is measured in units, each worth some five items.
constexpr int kCapacityPerStep = 10;
constexpr int kItemsPerUnit = 5;
constexpr double kGoodsShareOfUnits = 0.2;

// An order's units are scaled by a random number of halves.
constexpr int kMinHalves = 2;
constexpr int kMaxHalvesOfCrops = 8;
constexpr int kMaxHalvesOfOthers = 4;
constexpr int kLastCropFID = 999;
constexpr double kMaxShareOfCapacity = 0.8;

constexpr double kBonusShareOfValue = 0.5;
constexpr double kBonusPerFactor = 0.05;

/// What the tutorial has the player deliver.
constexpr COrder::Place kFirstSet[] = {{1, 2}, {1, 15}};

/// Hands out what is left of a kind's units once each of its orders has one. With no such order, the first takes all.
void spreadUnits(std::vector<int>& units, const std::vector<int>& products, bool toGoods, int total)
{
    std::vector<size_t> takers;
    for (size_t order = 0; order < products.size(); ++order) {
        if ((products[order] >= kFirstGoodsFID) == toGoods)
            takers.push_back(order);
    }
    const int takerCount = static_cast<int>(takers.size());
    for (int left = total - takerCount; left > 0; --left)
        ++units[takers.empty() ? 0 : takers[getRandValue(0, takerCount - 1)]];
}

std::vector<int> drawUnits(const std::vector<int>& products, int capacity, int factor)
{
    const int total = factor * (capacity / kCapacityPerStep) / kItemsPerUnit;
    const bool canMakeGoods = !CFarmBuildSystem::config()->getAllOpenedMachiningFID(true).empty();
    const int goodsUnits = canMakeGoods ? std::max(static_cast<int>(total * kGoodsShareOfUnits), 1) : 0;

    std::vector<int> units(products.size(), 1);
    spreadUnits(units, products, false, total - goodsUnits);
    spreadUnits(units, products, true, goodsUnits);
    return units;
}

int drawQuantity(int productFID, int units, int capacity)
{
    const int halves = getRandValue(kMinHalves, productFID <= kLastCropFID ? kMaxHalvesOfCrops : kMaxHalvesOfOthers);
    const float quantity = static_cast<float>(units * kItemsPerUnit) * (static_cast<float>(halves) * 0.5f);
    return std::min(saturate<int>(quantity), static_cast<int>(capacity * kMaxShareOfCapacity));
}

/// Each order pays half of what its goods are worth. Answers the bonus for the whole set.
int64_t priceOrders(std::vector<COrder>& orders, int factor)
{
    double total = 0;
    for (COrder& order : orders) {
        const auto [productFID, quantity] = order.places.front();
        const int64_t value = int64_t{CDataConfig::config()->getProductPriceValueWithFID(productFID)} * quantity;
        order.rewardCoins = value / 2;
        total += static_cast<double>(value);
    }
    return saturate<int64_t>(total * kBonusShareOfValue * (1 + kBonusPerFactor * factor));
}
} // namespace

void COrderSystem::autoGenerateOrder()
{
    const CDataConfig* tables = CDataConfig::config();
    const int level = CGameData::data()->getLevel();
    autoGenerateOrder(tables->getOrderCapacityWithLevel(level), level, tables->getSubOrderNumWithLevel(level));
}

void COrderSystem::autoGenerateOrder(int capacity, int level, int /*subOrderNum*/)
{
    const int64_t earlierSets = std::max(m_save.getInt("orderCount"), 0);
    const int orderCount = kOrdersInCycle[earlierSets % std::ssize(kOrdersInCycle)];
    const int factor =
        orderCount == kShortSetOrders ? kShortSetFactor : getRandValue(kMinLongSetFactor, kMaxLongSetFactor);
    const std::vector<int> products = drawProducts(orderCount, level);
    if (products.empty())
        return;

    const std::vector<int> units = drawUnits(products, capacity, factor);
    std::vector<COrder> orders;
    for (int i = 0; i < orderCount; ++i) {
        const COrder::Place drawn{products[i], drawQuantity(products[i], units[i], capacity)};
        setOrderOwendProductWithFID(drawn.productFID);
        orders.push_back({.orderIndex = i + 1, .places = {earlierSets == 0 ? kFirstSet[i] : drawn}});
    }

    m_save.setInt("rewardCoins", priceOrders(orders, factor));
    m_save.setInt("orderCount", earlierSets + 1);
    Array* saved = Array::create();
    for (const COrder& order : orders)
        saved->add(order.toRecord().dictionary());
    m_save.set("orderData", saved);
}

std::vector<int> COrderSystem::drawProducts(int orderCount, int level) const
{
    const std::vector<int> crops = CFarmBuildSystem::config()->getHomeFarmProducts(true);
    std::vector<int> candidates = crops;
    for (const Record& goods : CFarmMachineSystem::config()->getCanProcessedProductArray(level))
        candidates.push_back(goods.getInt("FID"));
    if (candidates.empty())
        return {};

    // The first order sends the player to a slot machine that no order has asked for yet.
    const auto fresh = std::ranges::find_if(crops, [this](int fid) { return !checkOrderOwnedProductWithFID(fid); });
    const auto first =
        fresh != crops.end() ? fresh - crops.begin() : getRandValue(0, static_cast<int>(crops.size()) - 1);
    std::swap(candidates.front(), candidates[first]);

    const int last = static_cast<int>(candidates.size()) - 1;
    for (int i = 1; i <= last; ++i)
        std::swap(candidates[i], candidates[getRandValue(1, last)]);

    std::vector<int> products;
    products.reserve(std::max(orderCount, 0));
    for (int i = 0; i < orderCount; ++i)
        products.push_back(candidates[i <= last ? i : getRandValue(0, last)]);
    return products;
}
