/*
 * Draws the town's orders, keeps them in the save record and renews them when their time is up.
 * The record is the only store: readOrder makes copies for callers, and writeOrder puts a new
 * order over the old entry. The timer, initOrder and outside callers all reach createOrder, which
 * writes first, then saves the game and posts the news last, so listeners that ask back already
 * find the new order. Until a save has been handed over, createOrder does nothing.
 */
#include "farm/town/CFarmVilleOrderSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/base/Immortal.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/shop/CPlayerShopSystem.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kTickSeconds = 0.1f;
constexpr int kRefreshSeconds = 4 * kSecondsPerHour;
constexpr int kGoodsAwardFactor = 2;

// One size is drawn for the whole order, so both amounts rise together: 100 raw products or 10
// goods come with 4 town products.
struct OrderSize {
    int rawProducts;
    int goods;
    int townProducts;
};
constexpr OrderSize kOrderSizes[] = {{50, 5, 2}, {100, 10, 4}, {150, 15, 6}};

// The choices must not be empty, or the range would run from 0 to -1.
const auto& pickOne(const auto& choices)
{
    return choices[GameUtils::getRandValue(0, static_cast<int>(std::size(choices)) - 1)];
}

// A negative saved time is read as 0, which makes the order due at once.
TownOrder readOrder(const Record& saved)
{
    return {.slotsMachineFID = saved.getInt("slotsMachineFID"),
            .normalProductFID = saved.getInt("neededNormalProductFID"),
            .normalProductNum = saved.getInt("neededNormalProductNum"),
            .villeProductFID = saved.getInt("neededVilleProductFID"),
            .villeProductNum = saved.getInt("neededVilleProductNum"),
            .refreshTime = std::max<int64_t>(saved.getInt64("refreshTime"), 0)};
}

void writeOrder(Record saved, const TownOrder& order)
{
    saved.setInt("slotsMachineFID", order.slotsMachineFID);
    saved.setInt("neededNormalProductFID", order.normalProductFID);
    saved.setInt("neededNormalProductNum", order.normalProductNum);
    saved.setInt("neededVilleProductFID", order.villeProductFID);
    saved.setInt("neededVilleProductNum", order.villeProductNum);
    saved.setInt("refreshTime", order.refreshTime);
}

/// Whatever the player's level allows, whether or not its building stands.
std::vector<int> farmProductCandidates()
{
    CFarmBuildSystem* buildings = CFarmBuildSystem::config();
    std::vector<int> candidates;
    for (const int machineFID : buildings->getAllOpenedMachiningFID(false)) {
        std::ranges::copy(CFarmMachineSystem::config()->getUnlockedProductFIDArrayWithMachineFID(machineFID),
                          std::back_inserter(candidates));
    }
    std::ranges::copy(buildings->getHomeFarmProducts(false), std::back_inserter(candidates));
    return candidates;
}

int townProductOf(int slotsMachineFID)
{
    const std::string_view world = slotsMachineFID == kBorderSlotMachineFID ? "all" : "ville";
    return CDataConfig::config()->getMachineProductWithFID(slotsMachineFID, world);
}

/// An order that ran out keeps its rhythm, however late the game notices; one replaced early starts a new rhythm.
int64_t nextRefreshTime(const Record& previous)
{
    const int64_t now = CGameConfig::getCurrentTime();
    // Capped at the present, so an order replaced early, like a new one without a time, leaves no
    // remainder below and gets four full hours.
    const int64_t due = previous.has("refreshTime") ? std::min(readOrder(previous).refreshTime, now) : now;
    // Steps on from the old due time in whole periods to the first one after now. Due at 1000 and
    // noticed at 40000, it is 39000 late; the remainder by 14400 is 10200, so the next time is
    // 44200, three periods after 1000. The result lies after now, so the timer does not renew the
    // order again at once.
    return now - (now - due) % kRefreshSeconds + kRefreshSeconds;
}
} // namespace

CFarmVilleOrderSystem* CFarmVilleOrderSystem::config() { return &immortal<CFarmVilleOrderSystem>(); }

// The timer starts with the object and may tick before a save arrives, which is why updateOnTimer
// checks for a missing array.
CFarmVilleOrderSystem::CFarmVilleOrderSystem()
{
    scheduler().schedule(this, &CFarmVilleOrderSystem::updateOnTimer, kTickSeconds);
}

void CFarmVilleOrderSystem::updateSavedDict(Record save)
{
    // An empty record leaves the present save in place.
    if (!save)
        return;
    m_save = std::move(save);
    m_save.ensureArray("orders");
}

std::vector<TownOrder> CFarmVilleOrderSystem::getOrders() const
{
    std::vector<TownOrder> orders;
    if (const Array* saved = m_save.getArray("orders")) {
        for (const Value& order : *saved) {
            if (order.asDictionary())
                orders.push_back(readOrder(Record(order)));
        }
    }
    return orders;
}

// The record shares the saved dictionary, so writing to it changes the save; createOrder depends
// on this. If a machine has two entries, the first one counts. A machine without table data gets
// an empty record even if the save holds an order for it.
Record CFarmVilleOrderSystem::getOrderDict(int slotsMachineFID) const
{
    const Array* orders = m_save.getArray("orders");
    if (!orders || !CDataConfig::config()->checkHasMachineDataWithFID(slotsMachineFID))
        return {};
    const auto found = std::ranges::find(*orders, slotsMachineFID,
                                         [](const Value& order) { return Record(order).getInt("slotsMachineFID"); });
    return found != orders->end() ? Record(*found) : Record();
}

std::optional<TownOrder> CFarmVilleOrderSystem::getOrder(int slotsMachineFID) const
{
    const Record saved = getOrderDict(slotsMachineFID);
    return saved ? std::optional(readOrder(saved)) : std::nullopt;
}

int CFarmVilleOrderSystem::getOrderNeededNormalProductFID(int slotsMachineFID) const
{
    const std::optional<TownOrder> order = getOrder(slotsMachineFID);
    return order ? order->normalProductFID : -1;
}

int CFarmVilleOrderSystem::getOrderRefreshRemainTime(int slotsMachineFID) const
{
    const std::optional<TownOrder> order = getOrder(slotsMachineFID);
    if (!order)
        return 0;
    // Subtracted as a double and saturated, so a huge saved time cannot overflow the int. An order
    // 20 seconds overdue gives 0.
    return std::max(saturate<int>(static_cast<double>(order->refreshTime) - CGameConfig::getCurrentTime()), 0);
}

int64_t CFarmVilleOrderSystem::getOrderAwardedCoins(int slotsMachineFID) const
{
    const TownOrder order = getOrder(slotsMachineFID).value_or(TownOrder());
    const int64_t value =
        CPlayerShopSystem::getGoodsFarmCoinsPriceValue(order.normalProductFID, order.normalProductNum) +
        CPlayerShopSystem::getGoodsFarmCoinsPriceValue(order.villeProductFID, order.villeProductNum);
    // Goods double the whole award, the town product's share included: 300 and 200 pay 1000.
    return order.normalProductFID >= kFirstGoodsFID ? value * kGoodsAwardFactor : value;
}

void CFarmVilleOrderSystem::createOrder(int slotsMachineFID)
{
    if (!m_save || !CDataConfig::config()->checkHasMachineDataWithFID(slotsMachineFID))
        return;
    const std::vector<int> candidates = farmProductCandidates();
    // The old order then stays as it is; if it is due, the timer tries again on its next tick.
    if (candidates.empty())
        return;

    const int productFID = pickOne(candidates);
    const OrderSize size = pickOne(kOrderSizes);
    Record saved = getOrderDict(slotsMachineFID);
    // The new entry joins the array while still empty and is filled through the shared dictionary
    // below.
    if (!saved) {
        saved = Record::create();
        m_save.ensureArray("orders")->add(saved.dictionary());
    }
    // nextRefreshTime is evaluated before writeOrder starts, so it still sees the old due time.
    writeOrder(saved, {.slotsMachineFID = slotsMachineFID,
                       .normalProductFID = productFID,
                       .normalProductNum = productFID >= kFirstGoodsFID ? size.goods : size.rawProducts,
                       .villeProductFID = townProductOf(slotsMachineFID),
                       .villeProductNum = size.townProducts,
                       .refreshTime = nextRefreshTime(saved)});
    CGameData::saveGameData();

    Record news = Record::create();
    news.setInt("productFID", productFID);
    news.setInt("slotsMachineFID", slotsMachineFID);
    notifications().post(kCreateOrderNotification, news.dictionary());
}

void CFarmVilleOrderSystem::initOrder(int slotsMachineFID)
{
    if (!getOrderDict(slotsMachineFID))
        createOrder(slotsMachineFID);
}

void CFarmVilleOrderSystem::updateOnTimer()
{
    // Held by a Ref and walked by index, because createOrder saves and calls listeners in the
    // middle of the loop, and the record or the array's size could change under it.
    const Ref<Array> orders = m_save.getArray("orders");
    for (int i = 0; orders && i < orders->size(); ++i) {
        // Go by the machine: a second entry for it is never renewed, and would be found due for ever.
        const int slotsMachineFID = Record(orders->get(i)).getInt("slotsMachineFID");
        const std::optional<TownOrder> order = getOrder(slotsMachineFID);
        if (order && CGameConfig::getCurrentTime() >= order->refreshTime)
            createOrder(slotsMachineFID);
    }
}
