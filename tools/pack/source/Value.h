#pragma once

#include "tools/pack/source/Table.h"

#include <string>
#include <variant>

namespace pack {

/// What an expression gives: nothing, a number, a text or a row of a table. Texts and numbers turn into each other
/// as needed, and a truth is 1 or 0.
class Value {
public:
    struct Row {
        const Table* table;
        const Table::Row* row;
    };

    Value() = default;
    Value(double number) : m_value(number) {}
    Value(std::string text) : m_value(std::move(text)) {}
    Value(Row row) : m_value(row) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isTrue() const;
    std::optional<double> asNumber() const;
    double number(const Location& where) const;
    /// A row reads as its first cell.
    std::string text() const;
    /// The row's cell in the column of that name or, failing that, of that number counted from 0.
    Value cell(const Value& column, const Location& where) const;

    /// Numbers compare as numbers even when they are held as texts.
    bool equals(const Value& other) const;

private:
    std::variant<std::monostate, double, std::string, Row> m_value;
};

} // namespace pack
