#pragma once

#include "farm/orders/COrder.h"

#include <optional>

/// The set of orders on the farm's board, kept in "orderTaskData". It neither pays nor saves; the board does. Indexes
/// count from 1.
class COrderSystem {
public:
    static COrderSystem* config();

    /// Takes the save, and draws the first set if it has none.
    void setOrderDict(Record save);

    /// Replaces the set. It stays when the player has no building that could fill an order.
    void autoGenerateOrder();
    void autoGenerateOrder(int capacity, int level, int subOrderNum);

    /// Cuts down the orders that are too large for the player's level.
    void checkOrderProductNum();

    static constexpr int getMaxOrdesNum() { return 8; }
    std::vector<COrder> getCurrentOrderArray() const;
    std::optional<COrder> getOrderDataWithIndex(int index) const;

    /// The bonus that the car pays for the whole set.
    int64_t getReawrdCoins() const;

    // Whether orders have been delivered.
    bool isOrderCompleteWithIndex(int index) const;
    bool isCompleteAllOrder() const;
    void setOrderCompleteWithIndex(int index);

    // Whether orders could be delivered from the warehouse now.
    bool checkOrderCompleteWithIndex(int index) const;
    bool hasCompleteOrder() const;

    /// The units of a product that the open orders ask for.
    int getOrderNeedProductWithFID(int productFID) const;
    bool checkIsCompleteOrderNeedProductWithFIDs(const std::vector<int>& productFIDs) const;

    /// Whether everything `wanted` is `available`.
    static bool checkArrayHasValueWithArray(const std::vector<int>& available, const std::vector<int>& wanted);

    // The products that an order has ever been drawn for.
    bool checkOrderOwnedProductWithFID(int productFID) const;
    void setOrderOwendProductWithFID(int productFID);

    // The leaderboard counts the orders of completed sets.
    int canAddOrderScoreNum() const;
    int64_t getOrderScore() const;
    void addOrderScore();

private:
    int getOrderCount() const;
    Record getSavedOrder(int index) const;
    std::vector<int> drawProducts(int orderCount, int level) const;

    Record m_save;
};
