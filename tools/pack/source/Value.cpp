/*
 * Turns the result of an expression into what the caller needs: a truth, a number, a text or a
 * table cell. asNumber() reads everything but a held number through text(), so a row counts as the
 * number in its first cell. number() and cell() fail at the caller's location, while asNumber()
 * leaves the decision to the caller.
 */
#include "tools/pack/source/Value.h"

#include "tools/pack/base/Text.h"

namespace pack {

// A row is true whatever its cells hold, and a none is judged as an empty text.
bool Value::isTrue() const { return std::holds_alternative<Row>(m_value) || pack::isTrue(text()); }

std::optional<double> Value::asNumber() const
{
    const double* number = std::get_if<double>(&m_value);
    return number ? *number : parseNumber(text());
}

double Value::number(const Location& where) const
{
    const auto number = asNumber();
    if (!number)
        fail(where, "\"{}\" is not a number", text());
    return *number;
}

std::string Value::text() const
{
    if (const auto* text = std::get_if<std::string>(&m_value))
        return *text;
    if (const auto* number = std::get_if<double>(&m_value))
        return formatNumber(*number);
    if (const auto* row = std::get_if<Row>(&m_value))
        return row->row->cells.front();
    return {};
}

Value Value::cell(const Value& column, const Location& where) const
{
    const Row* row = std::get_if<Row>(&m_value);
    if (!row)
        fail(where, "\"{}\" is not a row, so it has no {}", text(), column.text());
    const std::vector<std::string>& cells = row->row->cells;
    if (const auto index = row->table->findColumn(column.text()))
        return cells[*index];
    // The range is tested on the double because casting a negative or huge one would be undefined.
    // The cast drops fractions, so 1.9 picks cell 1.
    if (const auto index = column.asNumber(); index && *index >= 0 && *index < static_cast<double>(cells.size()))
        return cells[static_cast<size_t>(*index)];
    fail(where, "{} has no column {} (it has {})", row->table->file, column.text(),
         fmt::join(row->table->columns, ", "));
}

bool Value::equals(const Value& other) const
{
    const auto mine = asNumber();
    const auto theirs = other.asNumber();
    return mine && theirs ? *mine == *theirs : text() == other.text();
}

} // namespace pack
