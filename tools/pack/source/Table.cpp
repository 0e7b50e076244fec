/*
 * Reads CSV text into columns and rows. Table::parse passes over blank and comment lines and calls
 * takeRow for the rest, which removes one row from the text and advances the location, so line
 * numbers stay right across quoted cells that span lines. The first row taken names the columns.
 */
#include "tools/pack/source/Table.h"

#include "tools/pack/base/Text.h"

namespace pack {
namespace {
/// Takes one row off the front of the text, and moves the location past it.
std::vector<std::string> takeRow(std::string_view& csv, Location& where)
{
    const Location start = where;
    std::vector<std::string> cells(1);
    bool quoted = false;
    // Holds cell numbers counted from one, as cells.size() gives them.
    std::set<size_t> quotedCells;
    while (!csv.empty()) {
        const char c = csv.front();
        csv.remove_prefix(1);
        where.line += c == '\n';
        // A doubled quote inside quotes stands for one. Elsewhere a quote opens only a cell that
        // is blank so far, so the mark in `5" pipe` stays.
        if (quoted && c == '"' && csv.starts_with('"')) {
            cells.back() += c;
            csv.remove_prefix(1);
        } else if (c == '"' && (quoted || trim(cells.back()).empty())) {
            quoted = !quoted;
            if (quotedCells.insert(cells.size()).second)
                cells.back().clear();
        } else if (!quoted && c == '\n') {
            break;
        } else if (!quoted && c == ',') {
            cells.emplace_back();
        } else if (quoted || !quotedCells.contains(cells.size()) || !trim({&c, 1}).empty()) {
            cells.back() += c;
        }
    }
    if (quoted)
        fail(start, "a quote is never closed");
    // Quoted cells keep their outer spaces.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!quotedCells.contains(i + 1))
            cells[i] = std::string(trim(cells[i]));
    }
    return cells;
}
} // namespace

Table Table::parse(std::string_view csv, const Location& start)
{
    Table table{start.file};
    for (Location where = start; !csv.empty();) {
        const std::string_view line = csv.substr(0, csv.find('\n'));
        // The space after the mark matters: `#ff0000` is data, not a comment.
        if (const std::string_view text = trim(line); text.empty() || text == "#" || text.starts_with("# ")) {
            csv.remove_prefix(std::min(line.size() + 1, csv.size()));
            ++where.line;
            continue;
        }
        Row row{.line = where.line};
        row.cells = takeRow(csv, where);
        if (table.columns.empty()) {
            table.columns = std::move(row.cells);
            continue;
        }
        if (row.cells.size() > table.columns.size())
            fail({table.file, row.line}, "{} cells for {} columns", row.cells.size(), table.columns.size());
        // Short rows are filled up with empty cells, so each row has one for each column.
        row.cells.resize(table.columns.size());
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::optional<size_t> Table::findColumn(std::string_view name) const
{
    const auto found = std::ranges::find(columns, name);
    return found == columns.end() ? std::nullopt : std::optional<size_t>(found - columns.begin());
}

} // namespace pack
