#pragma once

#include "core/Record.h"

/// A view of one order in the save: a quantity of one good. Copies are the same order; a view of none is false.
class CargoOrder {
public:
    CargoOrder() = default;
    explicit CargoOrder(Record record) : m_record(std::move(record)) {}

    explicit operator bool() const { return static_cast<bool>(m_record); }
    bool operator==(const CargoOrder& other) const { return dictionary() == other.dictionary(); }
    engine::Dictionary* dictionary() const { return m_record.dictionary(); }

    int getProductFID() const { return m_record.getInt("productFID"); }
    int getProductNum() const { return m_record.getInt("productNum"); }

protected:
    CargoOrder(int productFID, int productNum) : m_record(Record::create())
    {
        m_record.setInt("productFID", productFID);
        m_record.setInt("productNum", productNum);
    }

    Record m_record;
};
