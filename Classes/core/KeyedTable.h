#pragma once

#include "core/Record.h"

#include <set>
#include <tuple>

/// A design table whose rows are found by a number. Reading a cell that is not there answers the fallback, and is
/// logged the first time.
class KeyedTable {
public:
    KeyedTable(std::string_view name, std::string_view keyColumn);

    int size() const { return m_rows.size(); }

    /// Asking for a whole row is quiet.
    Record getRow(int key) const { return m_rows.getRecord(key); }

    /// In the table's order.
    std::vector<Record> getRows() const;

    int getInt(int key, std::string_view column, int fallback = 0) const;
    std::string_view getText(int key, std::string_view column, std::string_view fallback = {}) const;
    std::vector<int> getIntList(int key, std::string_view column) const;

private:
    const engine::Value& getCell(int key, std::string_view column) const;
    void report(int key, std::string_view column, std::string_view problem) const;

    std::string m_name;
    Record m_rows;
    mutable std::set<std::tuple<int, std::string>, std::less<>> m_reported;
};
