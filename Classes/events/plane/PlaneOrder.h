#pragma once

#include "events/cargo/CargoOrder.h"

/// An order of the plane, which is loaded in one go.
class PlaneOrder : public CargoOrder {
public:
    using CargoOrder::CargoOrder;
    PlaneOrder(int productFID, int productNum) : CargoOrder(productFID, productNum) { setCompleted(false); }

    bool isCompleted() const { return m_record.getBool("isCompleted"); }
    void setCompleted(bool completed) { m_record.setBool("isCompleted", completed); }
};
