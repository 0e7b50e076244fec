#pragma once

#include "events/cargo/CFarmCargoVehicle.h"

/// The ship of the weekly orders: it lies at the wharf while the week has an open order, sails out when the orders
/// are done or the week ends, and sails in again with new orders. A tap on the docked ship opens its order board.
class CFarmShip : public CFarmCargoVehicle {
public:
    static CFarmShip* create(const Record& mapInfo);

    CFarmShip();
    ~CFarmShip() override;

    bool initWithMapInfo(const Record& mapInfo) override;
    void executeFunc(engine::Vec2 point) override;

    void runIn();
    void runOut();

private:
    void runInComplete();
    void runOutComplete();
};
