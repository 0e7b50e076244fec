#pragma once

#include "tools/pack/source/Table.h"

#include <map>

namespace pack {

/// A row of a design table. It remembers the line it was written on or worked out from, and every accessor fails
/// there when the cell is missing or malformed.
struct Record {
    Location where;
    std::map<std::string, std::string, std::less<>> cells;

    const std::string& text(std::string_view column) const;
    int64_t number(std::string_view column) const;
    /// A list joined by '#'.
    std::vector<int64_t> numbers(std::string_view column) const;
    /// Like `numbers`, but a lone 0 stands for the empty list.
    std::vector<int64_t> ids(std::string_view column) const;
    /// Lists joined by '#', their numbers by ',' and with or without braces: "{-1,500}#{-2,3}".
    std::vector<std::vector<int64_t>> numberLists(std::string_view column) const;

    template <typename Value>
    void set(const std::string& column, const Value& value)
    {
        cells[column] = fmt::to_string(value);
    }

    template <typename... Args>
    void require(bool holds, fmt::format_string<Args...> message, Args&&... args) const
    {
        if (!holds)
            fail(where, message, std::forward<Args>(args)...);
    }
};

/// A table as the game will get it.
struct DesignTable {
    /// Where a fault of the table as a whole is reported.
    Location where;
    std::vector<std::string> columns;
    std::vector<Record> rows;

    static DesignTable from(const Table& source);

    const Record* find(std::string_view column, int64_t value) const;
    std::vector<const Record*> select(std::string_view column, std::string_view text) const;

    /// Plain CSV, without the comments and padding that a source may have.
    std::string toCsv() const;
};

/// All tables, by their file name without folder and ending.
using DesignTables = std::map<std::string, DesignTable>;

} // namespace pack
