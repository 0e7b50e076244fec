/*
 * Loads a CSV table through `CGameConfig` on construction and answers look-ups by row number and
 * column name. The typed getters go through `getCell`, which reports a missing cell and hands back
 * a null value, and they turn that into the fallback or an empty list. The set of reported gaps is
 * mutable because it changes during const reads.
 */
#include "core/KeyedTable.h"

#include "core/CGameConfig.h"
#include "engine/base/Log.h"

using namespace engine;

KeyedTable::KeyedTable(std::string_view name, std::string_view keyColumn)
    : m_name(name), m_rows(CGameConfig::parserDictionaryWithCSVFile(name, keyColumn))
{
}

std::vector<Record> KeyedTable::getRows() const
{
    std::vector<Record> rows;
    rows.reserve(size());
    for (const auto& [key, row] : *m_rows.dictionary())
        rows.emplace_back(row);
    return rows;
}

int KeyedTable::getInt(int key, std::string_view column, int fallback) const
{
    const Value& cell = getCell(key, column);
    if (cell.isNull())
        return fallback;
    // Text without a single digit can't be a number, so it is reported and gives the fallback
    // instead of being converted.
    if (cell.isString() && cell.asString().find_first_of("0123456789") == std::string::npos) {
        report(key, column, "no number");
        return fallback;
    }
    return cell.asInt();
}

std::string_view KeyedTable::getText(int key, std::string_view column, std::string_view fallback) const
{
    const Value& cell = getCell(key, column);
    return cell.isString() ? cell.asString() : fallback;
}

std::vector<int> KeyedTable::getIntList(int key, std::string_view column) const
{
    // The cell is looked up first so that a gap is logged. `Record` alone would read it quietly.
    return getCell(key, column).isNull() ? std::vector<int>() : getRow(key).getIntList(column);
}

const Value& KeyedTable::getCell(int key, std::string_view column) const
{
    const Record row = getRow(key);
    const Value& cell = row.get(column);
    if (cell.isNull())
        report(key, column, row ? "no such column" : "no such row");
    // The reference stays good after the local `row` is gone, because `m_rows` still holds the
    // dictionary it points into.
    return cell;
}

void KeyedTable::report(int key, std::string_view column, std::string_view problem) const
{
    // Screens ask every frame, so each gap is logged once.
    if (m_reported.contains(std::tuple(key, column)))
        return;
    // The set stores its own copy of the column name, as the view may not outlive this call.
    m_reported.emplace(key, column);
    log::warning("Table {}, row {}, column {}: {}", m_name, key, column, problem);
}
