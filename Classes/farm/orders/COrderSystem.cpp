/*
 * Keeps the current set of orders inside the save record and answers questions about delivery,
 * stock and demand. Readers go through getSavedOrder and get COrder copies, while the writers
 * change the saved entries themselves. An index outside the set yields an empty record or nullopt,
 * which the queries treat as not delivered and not deliverable. setOrderDict has to run first,
 * since the rest reads the record it stores.
 */
#include "farm/orders/COrderSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "farm/warehouse/CWarehouseSystem.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr double kMaxShareOfCapacityAtLoad = 0.9;

bool isInStock(const COrder::Place& place)
{
    return CWarehouseSystem::config()->hasResWithFID(place.productFID, place.productNum);
}
} // namespace

COrderSystem* COrderSystem::config() { return &immortal<COrderSystem>(); }

void COrderSystem::setOrderDict(Record save)
{
    m_save = std::move(save);
    // A first set is drawn before the amounts are checked, so the limit below applies to new and
    // stored orders alike.
    if (m_save.getInt("orderCount") < 1)
        autoGenerateOrder();
    checkOrderProductNum();
}

void COrderSystem::checkOrderProductNum()
{
    const int capacity = CDataConfig::config()->getOrderCapacityWithLevel(CGameData::data()->getLevel());
    // The cast drops the fraction: a capacity of 55 gives 49.5 and so a limit of 49.
    const int limit = static_cast<int>(capacity * kMaxShareOfCapacityAtLoad);
    for (int index = 1; index <= getOrderCount(); ++index) {
        if (Record order = getSavedOrder(index); order.getInt("ProductNum1") > limit)
            order.setInt("ProductNum1", limit);
    }
}

int COrderSystem::getOrderCount() const
{
    const Array* orders = m_save.getArray("orderData");
    return orders ? orders->size() : 0;
}

Record COrderSystem::getSavedOrder(int index) const
{
    // Index 1 reads element 0. The range test comes first, so a missing array, which counts as 0
    // orders, is never dereferenced.
    return index >= 1 && index <= getOrderCount() ? Record(m_save.getArray("orderData")->get(index - 1)) : Record();
}

std::optional<COrder> COrderSystem::getOrderDataWithIndex(int index) const
{
    const Record saved = getSavedOrder(index);
    if (!saved)
        return std::nullopt;
    COrder order = COrder::fromRecord(saved);
    order.orderIndex = index; // Callers come back with it, so it must be the true place whatever the save says.
    return order;
}

std::vector<COrder> COrderSystem::getCurrentOrderArray() const
{
    std::vector<COrder> orders;
    for (int index = 1; index <= getOrderCount(); ++index) {
        if (const std::optional<COrder> order = getOrderDataWithIndex(index))
            orders.push_back(*order);
    }
    return orders;
}

int64_t COrderSystem::getReawrdCoins() const { return m_save.getInt64("rewardCoins"); }

bool COrderSystem::isOrderCompleteWithIndex(int index) const
{
    const std::optional<COrder> order = getOrderDataWithIndex(index);
    return order && order->isDelivered;
}

bool COrderSystem::isCompleteAllOrder() const
{
    // True for an empty set as well, since all_of holds when there is nothing to test.
    return std::ranges::all_of(getCurrentOrderArray(), &COrder::isDelivered);
}

void COrderSystem::setOrderCompleteWithIndex(int index)
{
    Record order = getSavedOrder(index);
    if (!order)
        return;
    // Neither stock nor an earlier delivery is checked here. Call it once per order, because each
    // call also adds 1 to the task counts below.
    order.setBool("state", true);
    CTaskDailySystem::getInstance()->updateCounts(kTaskCountOrders, 1);
    CTasksActivitySystem::config()->checkTaskCompletedValue(kActivityTaskOrders, 1, 0);
}

bool COrderSystem::checkOrderCompleteWithIndex(int index) const
{
    const std::optional<COrder> order = getOrderDataWithIndex(index);
    return order && !order->isDelivered && std::ranges::all_of(order->getGoods(), isInStock);
}

bool COrderSystem::hasCompleteOrder() const
{
    // Runs to the largest set size, not the present one. Indexes past the end have no order and
    // simply fail the check.
    for (int index = 1; index <= getMaxOrdesNum(); ++index) {
        if (checkOrderCompleteWithIndex(index))
            return true;
    }
    return false;
}

int COrderSystem::getOrderNeedProductWithFID(int productFID) const
{
    // Summed as double so that large amounts cannot overflow int before saturate narrows the
    // result. Open orders for 10 and 15 units give 25; a delivered one adds nothing.
    double needed = 0;
    for (const COrder& order : getCurrentOrderArray()) {
        const auto place = std::ranges::find(order.places, productFID, &COrder::Place::productFID);
        if (!order.isDelivered && place != order.places.end())
            needed += place->productNum;
    }
    return saturate<int>(needed);
}

bool COrderSystem::checkIsCompleteOrderNeedProductWithFIDs(const std::vector<int>& productFIDs) const
{
    return std::ranges::all_of(productFIDs, [this](int fid) {
        // Each product is held against the sum over the open orders, so stock that fills just one
        // of two orders is not enough.
        return isInStock({fid, getOrderNeedProductWithFID(fid)});
    });
}

bool COrderSystem::checkArrayHasValueWithArray(const std::vector<int>& available, const std::vector<int>& wanted)
{
    // Amounts play no part: a single 3 in `available` satisfies {3, 3}, and an empty `wanted` is
    // always satisfied.
    return std::ranges::all_of(wanted, [&](int fid) { return std::ranges::count(available, fid) > 0; });
}

bool COrderSystem::checkOrderOwnedProductWithFID(int productFID) const
{
    return m_save.getRecord("OwendProduct").has(productFID);
}

void COrderSystem::setOrderOwendProductWithFID(int productFID)
{
    m_save.ensureRecord("OwendProduct").setBool(productFID, true);
}

int COrderSystem::canAddOrderScoreNum() const { return getOrderCount(); }

int64_t COrderSystem::getOrderScore() const { return m_save.getInt64("OrderScore"); }

// The score grows by the size of the set now stored, 4 for four orders, so call this before a new
// set replaces the finished one.
void COrderSystem::addOrderScore() { m_save.addInt("OrderScore", canAddOrderScoreNum()); }
