#pragma once

#include "events/cargo/CargoOrder.h"

/// An order of the ship, which may be loaded in several goes.
class ShipOrder : public CargoOrder {
public:
    using CargoOrder::CargoOrder;
    ShipOrder(int productFID, int productNum) : CargoOrder(productFID, productNum) { setSubmittedNum(0); }

    int getSubmittedNum() const { return m_record.getInt("productSubmittedNum"); }
    void setSubmittedNum(int units) { m_record.setInt("productSubmittedNum", units); }
    bool isComplete() const { return getSubmittedNum() >= getProductNum(); }
};
