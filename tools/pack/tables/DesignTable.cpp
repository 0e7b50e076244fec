/*
 * Holds tables as named text cells and parses them on each access, so a malformed cell is reported
 * at its own row when somebody reads it. DesignTable::from() builds the records from a parsed
 * source, find() and select() look rows up, and toCsv() writes them out again. The list accessors
 * split a cell and pass each piece through the same strict number parser.
 */
#include "tools/pack/tables/DesignTable.h"

#include "tools/pack/base/Text.h"

#include <charconv>

namespace pack {
namespace {
int64_t wholeNumber(const Record& row, std::string_view column, std::string_view text)
{
    int64_t number = 0;
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // would otherwise pass as 12. An empty text is an error as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    row.require(error == std::errc() && end == text.data() + text.size(), "{}: \"{}\" is not a whole number", column,
                text);
    return number;
}

std::vector<int64_t> wholeNumbers(const Record& row, std::string_view column, std::string_view text,
                                  std::string_view separators)
{
    std::vector<int64_t> numbers;
    for (const std::string& piece : split(text, separators))
        numbers.push_back(wholeNumber(row, column, piece));
    return numbers;
}

// Quotes a cell when a reader would otherwise split it or trim its outer blanks. Quotes inside are
// doubled, so a"b becomes "a""b".
std::string csvCell(std::string_view text)
{
    if (text.find_first_of(",\"\n") == std::string_view::npos && text == trim(text))
        return std::string(text);
    std::string cell = "\"";
    for (const char c : text)
        cell.append(c == '"' ? 2 : 1, c);
    return cell + '"';
}
} // namespace

const std::string& Record::text(std::string_view column) const
{
    const auto cell = cells.find(column);
    require(cell != cells.end(), "the column {} is missing", column);
    return cell->second;
}

int64_t Record::number(std::string_view column) const { return wholeNumber(*this, column, text(column)); }

std::vector<int64_t> Record::numbers(std::string_view column) const
{
    return wholeNumbers(*this, column, text(column), "#");
}

std::vector<int64_t> Record::ids(std::string_view column) const
{
    return text(column) == "0" ? std::vector<int64_t>() : numbers(column);
}

std::vector<std::vector<int64_t>> Record::numberLists(std::string_view column) const
{
    std::vector<std::vector<int64_t>> lists;
    // Braces separate just like commas, so "{-1,500}" and "-1,500" both give -1 and 500.
    for (const std::string& list : split(text(column), "#"))
        lists.push_back(wholeNumbers(*this, column, list, "{,}"));
    return lists;
}

DesignTable DesignTable::from(const Table& source)
{
    DesignTable table{{source.file, 1}, source.columns};
    for (const Table::Row& row : source.rows) {
        Record& record = table.rows.emplace_back(Record{{source.file, row.line}});
        // Relies on the promise of Table that each row has a cell for every column.
        for (size_t i = 0; i < source.columns.size(); ++i)
            record.cells[source.columns[i]] = row.cells[i];
    }
    return table;
}

const Record* DesignTable::find(std::string_view column, int64_t value) const
{
    // The search parses the column row by row up to the first match, so a malformed cell on the
    // way fails even if a later row would match. The pointer it gives lasts until `rows` is
    // changed.
    const auto found = std::ranges::find(rows, value, [&](const Record& row) { return row.number(column); });
    return found == rows.end() ? nullptr : &*found;
}

std::vector<const Record*> DesignTable::select(std::string_view column, std::string_view text) const
{
    std::vector<const Record*> selected;
    for (const Record& row : rows) {
        if (row.text(column) == text)
            selected.push_back(&row);
    }
    return selected;
}

std::string DesignTable::toCsv() const
{
    std::string csv = fmt::format("{}\n", fmt::join(columns, ","));
    for (const Record& row : rows) {
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        // The column list decides what is written and in which order. Other cells of a record stay
        // out, such as the "Starts" that expandCalendar leaves in its copies.
        for (const std::string& column : columns)
            cells.push_back(csvCell(row.text(column)));
        csv += fmt::format("{}\n", fmt::join(cells, ","));
    }
    return csv;
}

} // namespace pack
