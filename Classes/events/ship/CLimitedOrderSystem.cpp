/*
 * Runs the ship's week on the saved record. updateSavedDict takes in the saves, and the clock's
 * tick in updateOnTimer starts a new week through refreshSystem once the old one has ended.
 * addOrder puts orders on the list, whose last entry is the current one, and completeOrder pays
 * for that entry and brings the next. The flag isCompleteFirstOrder steers it all: until it is
 * set, the week has no end and the order is the fixed introductory one.
 */
#include "events/ship/CLimitedOrderSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "engine/base/Immortal.h"
#include "engine/base/NotificationCenter.h"
#include "events/Draws.h"
#include "events/wheel/CWheelSystem.h"
#include "ui/guide/CGameGuideSystem.h"

using namespace engine;

namespace {
constexpr int kSaturday = 6;
constexpr int kWeekEndMinute = 10;
constexpr int kNoTimeLimit = std::numeric_limits<int>::max();

constexpr int kFirstOrderProduct = 2001;
constexpr int kFirstOrderQuantity = 50;
constexpr int kOrdersPerWeek = 2;
constexpr int kUnitsPerHourlyBatch = 40;
constexpr float kLaterOrderFactor = 1.5f;

// Players of the earlier weekly system.
constexpr int kLastLevelWithoutShip = 6;
constexpr int kShipGuideSteps[] = {38, 49};
constexpr float kOldTicketsPerTicket = 100;

// The lower bound of 0 keeps a negative balance as it is, where negating it would add tickets.
void clearTickets() { CGameData::data()->addLotteries(-std::max<int64_t>(CGameData::data()->getLotteries(), 0)); }
} // namespace

CLimitedOrderSystem* CLimitedOrderSystem::config() { return &immortal<CLimitedOrderSystem>(); }

void CLimitedOrderSystem::updateSavedDict(Record save, Record oldSave)
{
    setSavedDict(std::move(save));
    if (!m_save)
        return;
    setOldSavedDict(std::move(oldSave));
    if (!isOldUser())
        return;

    // Above level 6 the player counts as knowing the ship, so guide steps 38 and 49 are marked
    // done. Up to level 6 the alert is marked as shown instead, and getDueAnnouncement passes over
    // NewSystem.
    if (CGameData::data()->getLevel() > kLastLevelWithoutShip) {
        for (int step : kShipGuideSteps)
            CGameGuideSystem::config()->setGameGuideStatusWithFID(step, kGuideDone);
    } else {
        setIsShowNewLimitedOrderAlert(1);
    }
    if (isOpenOldLimitedOrder() && m_save.getInt("isResetForOldSystem") != 1)
        convertOldTickets();
}

void CLimitedOrderSystem::convertOldTickets()
{
    // This mark is what updateSavedDict tests, so one save is converted once.
    m_save.setInt("isResetForOldSystem", 1);
    // The balance is read before clearTickets empties it. Every started hundred gives one ticket
    // and one more comes on top: 250 old tickets become 3 + 1 = 4, and none become 1.
    const float oldTickets = static_cast<float>(CGameData::data()->getLotteries());
    clearTickets();
    CGameData::data()->addLotteries(saturate<int64_t>(std::ceil(oldTickets / kOldTicketsPerTicket)) + 1);

    // Closed until the wharf opens the event again.
    m_save.setInt("beginTime", 0);
}

void CLimitedOrderSystem::refreshSystem()
{
    if (!m_save)
        return;
    const int64_t now = event_time::now();
    // The week is tied to the calendar, not to the moment of the refresh. Called on a Wednesday,
    // this gives a period from the past Saturday 00:10 to the coming one.
    const int64_t weekEnd = now + GameUtils::getRemainTimeToNextWeekDay(now, kSaturday, 0, kWeekEndMinute, 0);
    if (isCompleteFirstOrder()) {
        setPeriod(weekEnd - kSecondsPerWeek, weekEnd);
        setIsShowNews(0);
        setIsShowRemainTimeAlert(0);
    } else {
        setPeriod(weekEnd - kSecondsPerWeek, kNoTimeLimit);
        // Marks the news as already shown, so that the introductory order is not announced by it.
        setIsShowNews(1);
    }
    setIsArrived(0);
    addOrder(true);
    clearTickets();
    CWheelSystem::config()->resetWheelRewadData(CWheelSystem::kNoSlot, true);
    m_save.setInt("refreshOrderNum", 0);
    CGameData::saveGameData();
}

int CLimitedOrderSystem::getOrderCount() const
{
    const Array* orders = getOrderArray();
    return orders ? orders->size() : 0;
}

ShipOrder CLimitedOrderSystem::getOrderDict() const
{
    const Array* orders = getOrderArray();
    return orders ? ShipOrder(Record(orders->get(orders->size() - 1))) : ShipOrder();
}

bool CLimitedOrderSystem::isCompleteAllOrders() const
{
    // The count is tested as well, because an empty list, or one with just the first order
    // delivered, would also pass all_of.
    return getOrderCount() >= kOrdersPerWeek && std::ranges::all_of(getOrders(), &ShipOrder::isComplete);
}

int CLimitedOrderSystem::getRewardLotteries() const
{
    if (!m_save)
        return 0;
    // The list still ends with the order being delivered, so the first of a week pays 1 ticket and
    // the second 2.
    return getOrderCount() < kOrdersPerWeek ? 1 : 2;
}

int CLimitedOrderSystem::getCompleteOrderNeedGems(const ShipOrder& order) const
{
    // Without an order the price is the highest an int can hold, not 0, which would read as free.
    if (!order)
        return std::numeric_limits<int>::max();
    // Only units not yet loaded are charged: with 20 of 50 on board, 30 are paid for. The floor of
    // 0 covers an overfilled order, and double with saturate keeps a large product from
    // overflowing.
    const double missing = std::max(static_cast<double>(order.getProductNum()) - order.getSubmittedNum(), 0.0);
    return saturate<int>(CDataConfig::config()->getProductPriceGemsWithFID(order.getProductFID()) * missing);
}

void CLimitedOrderSystem::completeOrder(ShipOrder order)
{
    if (!isCurrentOrder(order))
        return;
    order.setSubmittedNum(order.getProductNum());
    // Paid before addOrder, which lengthens the list: afterwards getRewardLotteries would already
    // give 2 for the week's first order.
    CGameData::data()->addLotteries(getRewardLotteries());
    if (isCompleteFirstOrder())
        addOrder(false);
    else
        startFirstWeek();
    // Saves again even after startFirstWeek, which changes tickets and flags after the save inside
    // refreshSystem.
    CGameData::saveGameData();

    if (isCompleteAllOrders()) {
        notifications().post(kCompleteAllNotification);
        reportWithVipLevel("NewLimitOrderComplete");
    }
}

void CLimitedOrderSystem::startFirstWeek()
{
    // Has to be set before refreshSystem, which would otherwise set up another endless period with
    // the introductory order.
    m_save.setBool("isCompleteFirstOrder", true);
    refreshSystem();

    // The new week took the introductory order's ticket and sent the ship away; neither is meant here.
    CGameData::data()->addLotteries(1);
    setIsArrived(1);
    setIsShowNews(1);
}

void CLimitedOrderSystem::refreshOrder()
{
    // Drawn while the old order is still listed, since createOrder looks there for the product to
    // avoid. If nothing can be drawn, the old order stays.
    const ShipOrder order = createOrder();
    if (Array* orders = getOrderArray(); orders && order) {
        orders->remove(orders->size() - 1);
        orders->add(order.dictionary());
    }
    m_save.addInt("refreshOrderNum", 1);
}

int CLimitedOrderSystem::getRefreshOrderNum()
{
    m_save.setDefault("refreshOrderNum", 0);
    return m_save.getInt("refreshOrderNum");
}

void CLimitedOrderSystem::addOrder(bool reset)
{
    Array* orders = reset || !getOrderArray() ? resetOrderArray() : getOrderArray();
    ShipOrder order;
    // With two orders already listed, neither branch applies and the order stays empty, so nothing
    // is added after the week's second delivery.
    if (!isCompleteFirstOrder())
        order = createOrder(kFirstOrderProduct, kFirstOrderQuantity);
    else if (orders->size() < kOrdersPerWeek)
        order = createOrder();
    if (order)
        orders->add(order.dictionary());
}

ShipOrder CLimitedOrderSystem::createOrder() const
{
    std::vector<int> goods = getUnlockedGoods();
    if (goods.empty())
        return {};
    // The current product is left out so that two orders in a row differ, unless it is the only
    // good unlocked.
    const auto previous = std::ranges::find(goods, getOrderNeedProductFID());
    if (previous != goods.end() && goods.size() > 1)
        goods.erase(previous);

    const int productFID = drawOneOf(goods);
    return createOrder(productFID, getOrderProductRandomNum(productFID, getOrderCount() > 0));
}

int CLimitedOrderSystem::getOrderProductRandomNum(int productFID, bool isLater) const
{
    const int quantity = drawQuantity(productFID, kUnitsPerHourlyBatch);
    // Rounded up, so a drawn 25 becomes 37.5 and then 38.
    return isLater ? saturate<int>(std::ceil(static_cast<float>(quantity) * kLaterOrderFactor)) : quantity;
}

CLimitedOrderSystem::Announcement CLimitedOrderSystem::getDueAnnouncement() const
{
    // The order of the tests is the priority: the change of system first, then the ship's last
    // day, then the news. One popup is named per call, and its flag has to be set before the next
    // can come up.
    if (isOldUser() && !isShowNewLimitedOrderAlert())
        return Announcement::NewSystem;
    if (!isOpenLimitedOrder() || isCompleteAllOrders())
        return Announcement::None;
    if (getEndOrdersTime() - event_time::now() <= kSecondsPerDay && !isShowRemainTimeAlert())
        return Announcement::LeavesSoon;
    return isShowNews() ? Announcement::None : Announcement::News;
}

void CLimitedOrderSystem::updateOnTimer()
{
    if (!hasOpened())
        return;
    if (isBeginOrders() && !isCompleteAllOrders()) {
        notifications().post(kBeginNotification);
    } else if (isEndOrders() && isCompleteFirstOrder()) {
        // The new week is in place before the notice goes out, so listeners already read the new
        // order. An unfinished introductory order does not get here.
        refreshSystem();
        notifications().post(kEndNotification);
    }
}
