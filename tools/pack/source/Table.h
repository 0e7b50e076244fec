#pragma once

#include "tools/pack/base/SourceError.h"

#include <optional>
#include <string>
#include <vector>

namespace pack {

/// CSV text: a row of column names, then the data. Cells are trimmed unless quoted. Empty lines and lines that
/// start with "# " are skipped.
struct Table {
    struct Row {
        std::vector<std::string> cells;
        int line = 0;
    };

    std::string file;
    std::vector<std::string> columns;
    /// Every row has a cell for every column; missing ones are empty.
    std::vector<Row> rows;

    static Table parse(std::string_view csv, const Location& start);

    std::optional<size_t> findColumn(std::string_view name) const;
};

} // namespace pack
