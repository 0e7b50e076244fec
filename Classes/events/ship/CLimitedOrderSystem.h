#pragma once

#include "events/cargo/CargoOrderSystem.h"
#include "events/ship/ShipOrder.h"

/// The weekly ship: two orders a week, one at a time, paid in tickets for the prize wheel. The week ends on Saturday
/// at 00:10, and takes unspent tickets with it. The very first order is a fixed one without a time limit.
class CLimitedOrderSystem : public CargoOrderSystem {
public:
    /// Posted at every tick of the clock while the week has an open order.
    static constexpr std::string_view kBeginNotification = "limitedOrderBegin";
    static constexpr std::string_view kEndNotification = "limitedOrderEnd";
    static constexpr std::string_view kCompleteAllNotification = "limitedOrderCompleteAll";

    static CLimitedOrderSystem* config();

    /// `oldSave` is what an earlier weekly system left in the save, if anything.
    void updateSavedDict(Record save, Record oldSave);
    Record getOldSavedDict() const { return m_oldSave; }
    void setOldSavedDict(Record oldSave) { m_oldSave = std::move(oldSave); }
    bool isOldUser() const { return static_cast<bool>(m_oldSave); }
    bool isOpenOldLimitedOrder() const { return m_oldSave.getInt64("beginTime") > 0; }

    bool isOpenLimitedOrder() const { return hasOpened(); }
    bool isCompleteFirstOrder() const { return m_save.getBool("isCompleteFirstOrder"); }

    /// Starts a new week, and saves.
    void refreshSystem();

    std::vector<ShipOrder> getOrders() const { return readOrders<ShipOrder>(); }

    /// The current order.
    ShipOrder getOrderDict() const;

    /// False once the week has ended, the order was replaced or another save was loaded.
    bool isCurrentOrder(const ShipOrder& order) const { return order && order == getOrderDict(); }
    int getOrderNeedProductFID() const { return getOrderDict().getProductFID(); }
    bool isCompleteAllOrders() const;

    /// The tickets that a delivery pays now.
    int getRewardLotteries() const;
    int getCompleteOrderNeedGems(const ShipOrder& order) const;

    /// Delivers the current order, pays its tickets, brings the next one and saves. Any other order is ignored.
    void completeOrder(ShipOrder order);

    /// Replaces the current order; the caller takes the gems.
    void refreshOrder();
    int getRefreshOrderNum();

    void addOrder(bool reset);
    ShipOrder createOrder() const;
    ShipOrder createOrder(int productFID, int amount) const { return {productFID, amount}; }
    int getOrderProductRandomNum(int productFID, bool isLater) const;

    // Each of these is set once its popup needs no more showing.
    int isShowNews() const { return m_save.getInt("isShowNews"); }
    void setIsShowNews(int shown) { m_save.setInt("isShowNews", shown); }
    int isShowRemainTimeAlert() const { return m_save.getInt("isShowRemainTimeAlert"); }
    void setIsShowRemainTimeAlert(int shown) { m_save.setInt("isShowRemainTimeAlert", shown); }
    void setHasShowRemainTimeAlert() { setIsShowRemainTimeAlert(1); }
    int isShowNewLimitedOrderAlert() const { return m_save.getInt("isShowNewLimitedOrderAlert"); }
    void setIsShowNewLimitedOrderAlert(int shown) { m_save.setInt("isShowNewLimitedOrderAlert", shown); }

    enum class Announcement { None, NewSystem, LeavesSoon, News };

    /// The popup that the lobby and the farm owe the player.
    Announcement getDueAnnouncement() const;

    /// The ship sends no local notices on this platform.
    void addNotificationWithBody(std::string_view /*text*/, std::string_view /*actionLabel*/,
                                 std::string_view /*sound*/, int64_t /*delay*/)
    {
    }

private:
    void updateOnTimer() override;
    int getOrderCount() const;
    void startFirstWeek();
    void convertOldTickets();

    Record m_oldSave;
};
