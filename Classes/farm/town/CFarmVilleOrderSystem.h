#pragma once

#include "core/Record.h"

#include <optional>

/// What the customer of one town building asks for: a product of the home farm, and some of the building's own.
struct TownOrder {
    int slotsMachineFID = 0;
    int normalProductFID = 0;
    int normalProductNum = 0;
    int villeProductFID = 0;
    int villeProductNum = 0;
    int64_t refreshTime = 0;

    bool operator==(const TownOrder&) const = default;
};

/// The town's orders, one for each opened slot machine, kept in "farmVilleData" and renewed every four hours.
class CFarmVilleOrderSystem {
public:
    /// Posted for every new order, with a dictionary of "productFID" and "slotsMachineFID".
    static constexpr std::string_view kCreateOrderNotification = "farmVilleOrderCreateOrder";

    static CFarmVilleOrderSystem* config();
    CFarmVilleOrderSystem();

    /// Nothing is ignored.
    void updateSavedDict(Record save);
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    std::vector<TownOrder> getOrders() const;
    std::optional<TownOrder> getOrder(int slotsMachineFID) const;
    Record getOrderDict(int slotsMachineFID) const;

    /// -1 without an order.
    int getOrderNeededNormalProductFID(int slotsMachineFID) const;
    int getOrderRefreshRemainTime(int slotsMachineFID) const;
    int64_t getOrderAwardedCoins(int slotsMachineFID) const;

    /// Draws a new order in place of any old one, and saves.
    void createOrder(int slotsMachineFID);

    /// Draws the machine's first order.
    void initOrder(int slotsMachineFID);

    void updateOnTimer();

private:
    Record m_save;
};
