#include "engine/resources/Files.h"

#include "core/bridge/SNSGameHelper.h"
#include "core/csv/CSVParser.h"
#include "desktop/Host.h"
#include "desktop/services/Services.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

using namespace engine;

namespace desktop {

namespace {

constexpr size_t kLargestInflated = 64 << 20;
constexpr int kDeflateLevel = 6;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A downloaded or packaged file, by its name there or by its full path.
std::optional<std::string> readGameFile(const Folders& folders, std::string_view name)
{
    for (const auto& folder : {folders.downloads(), folders.resources(), folders.resources() / "data"}) {
        if (const auto path = pathInside(folder, name); isFile(path))
            return readFile(*path);
    }
    return std::nullopt;
}

/// {"<path>": [{"<column>": "<text>", ...}, ...]}. An encoded table is the same text, deflated.
std::optional<std::string> tableAsJson(const Folders& folders, std::string_view path, bool encoded)
{
    std::optional<std::string> text = readGameFile(folders, path);
    if (text && encoded)
        text = encoding::inflate(*text, kLargestInflated);
    if (!text)
        return std::nullopt;
    if (text->starts_with(kByteOrderMark))
        text->erase(0, kByteOrderMark.size());

    Record answer = Record::create();
    Array* rows = answer.ensureArray(path);
    for (const Record& row : CSVParser::parseTextToArray(*text))
        rows->add(row.dictionary());
    return json::print(answer.dictionary());
}

/// Answers the document's path.
std::optional<std::string> writeDocument(const Folders& folders, std::string_view name, std::string_view text)
{
    const auto path = pathInside(folders.documents(), name);
    if (path && writeFile(*path, text))
        return path->string();
    log::warning("Cannot write the document \"{}\"", name);
    return std::nullopt;
}

HostBytes compress(const HostBytes& data) { return {encoding::deflate(data.bytes, kDeflateLevel)}; }
HostBytes decompress(const HostBytes& data) { return {encoding::inflate(data.bytes, kLargestInflated).value_or("")}; }

} // namespace

void serveFiles(Host& host)
{
    const auto folders = std::cref(host.folders);
    host.methods.on(SNSGameHelper_readCSVFile, std::bind_front(readGameFile, folders));
    host.methods.on(SNSGameHelper_parseCSVToJSON, std::bind_front(tableAsJson, folders));
    host.methods.on(SNSGameHelper_writeToDocumentsFile, std::bind_front(writeDocument, folders));
    host.methods.on(SNSGameHelper_compressZipData, compress);
    host.methods.on(SNSGameHelper_decompressZipData, decompress);
}

} // namespace desktop
