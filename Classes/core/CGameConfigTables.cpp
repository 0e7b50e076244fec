// Loading a design table. The game only picks the file; the host turns it into JSON.

#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"

using namespace engine;

namespace {
using Rows = std::vector<Record>;

/// The host's download that replaces a table, or the empty text.
std::string findDownload(std::string_view table, std::string_view fileName, std::string_view path)
{
    // The tutorial is tied to the screens of this version, and the town's list is published under its whole path.
    if (table == "gameguide")
        return {};
    return CGameConfig::getAndCheckDownloadFilePath(table == "open_machine_ville" ? path : fileName);
}

/// With a key column, rows that have no key are left out.
Rows readRows(const std::string& file, bool encoded, std::string_view keyColumn)
{
    const Record answer = json::parse(SNSFunction_parseCSVToJSON(file, encoded));
    const Array* values = answer.getArray(file);
    if (!values)
        return {};

    Rows rows;
    rows.reserve(values->size());
    for (const Value& value : *values) {
        if (Record row(value); row && (keyColumn.empty() || !row.getString(keyColumn).empty()))
            rows.push_back(std::move(row));
    }
    if (const auto skipped = values->size() - std::ssize(rows))
        log::warning("{}: skipped {} rows without a key", file, skipped);
    return rows;
}

Rows loadTable(std::string_view table, std::string_view keyColumn)
{
    const bool encoded = !CGameConfig::canDebugUseCsv();
    const std::string fileName = fmt::format("{}.{}", table, encoded ? "cnf" : "csv");
    const std::string path = "data/" + fileName;

    // A bad download must not stop the game from starting, so the packaged file is always tried last.
    std::vector<std::string> candidates{findDownload(table, fileName, path), files().find(path),
                                        (files().packageRoot() / path).string()};
    std::erase(candidates, "");
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    for (const std::string& file : candidates) {
        if (Rows rows = readRows(file, encoded, keyColumn); !rows.empty())
            return rows;
        log::warning("{} holds no table", file);
    }
    diagnostics::reportBadResource(path, "no rows can be read");
    return {};
}
} // namespace

Rows CGameConfig::parserArrayWithCSVFile(std::string_view table) { return loadTable(table, {}); }

Record CGameConfig::parserDictionaryWithCSVFile(std::string_view table, std::string_view keyColumn)
{
    Record rowsByKey = Record::create();
    for (const Record& row : loadTable(table, keyColumn))
        rowsByKey.setRecord(row.getString(keyColumn), row);
    return rowsByKey;
}
