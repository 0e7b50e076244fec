#pragma once

#include "core/Record.h"
#include "events/EventTime.h"

/// What the ship and the plane share: a period in which the vehicle takes orders for goods, a clock that announces it,
/// and a score on the friends' leaderboard. Times are in epoch seconds. Nothing here saves.
class CargoOrderSystem {
public:
    CargoOrderSystem(const CargoOrderSystem&) = delete;

    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    int64_t getBeginOrdersTime() const { return event_time::read(m_save, "beginTime"); }
    int64_t getEndOrdersTime() const { return event_time::read(m_save, "endTime"); }
    bool isBeginOrders() const;
    bool isEndOrders() const;

    bool isArrived() const { return m_save.getBool("isArrived"); }
    void setIsArrived(int arrived) { m_save.setInt("isArrived", arrived); }

    int64_t getOrderScore() const { return m_save.getInt64("OrderScore"); }
    void addOrderScore(int64_t points) { m_save.addInt("OrderScore", points); }

protected:
    CargoOrderSystem();
    virtual ~CargoOrderSystem();

    virtual void updateOnTimer() = 0;

    bool hasOpened() const { return getBeginOrdersTime() > 0; }
    void setPeriod(int64_t begin, int64_t end);

    /// The saved orders, oldest first, each as a view of type `Order`.
    template <class Order>
    std::vector<Order> readOrders() const
    {
        std::vector<Order> orders;
        if (const engine::Array* saved = getOrderArray())
            for (const engine::Value& order : *saved)
                orders.emplace_back(Record(order));
        return orders;
    }
    engine::Array* getOrderArray() const { return m_save.getArray("orders"); }
    engine::Array* resetOrderArray();

    static std::vector<int> getUnlockedGoods();

    /// How much of a good to ask for: more of what is quick to make, and more of a player of high level.
    static int drawQuantity(int productFID, int unitsPerHourlyBatch);

    static void reportWithVipLevel(std::string_view event);

    Record m_save;
};
