/*
 * Turns delimited text into rows of strings, and rows into records keyed by the header row.
 * `openFile` fills `m_file`; `parseFile` reads it from the start in chunks, unscrambles each one
 * and hands the text to `takeRecords`, which splits it and answers how much it used, so that an
 * unfinished record is carried into the next chunk. Each raw field goes through `parseString`.
 * Text in memory joins the same path at `takeRecords`.
 */
#include "core/csv/CSVParser.h"

#include "engine/resources/Files.h"

using namespace engine;

namespace {
constexpr char kQuote = '"';

bool isLineBreak(char character) { return character == '\n' || character == '\r'; }

// The first separator wins: "a;b,c" gives the semicolon, while "a\n1,2" gives 0, because the line
// ends before the comma.
char findDelimiter(std::string_view text)
{
    const size_t found = text.find_first_of(",;\t\n\r");
    return found == text.npos || isLineBreak(text[found]) ? 0 : text[found];
}

Record nameFields(const CSVParser::Row& names, const CSVParser::Row& fields)
{
    Record record = Record::create();
    // A short row leaves the later columns out of its record, and fields beyond the last name are
    // dropped.
    for (size_t i = 0; i < std::min(names.size(), fields.size()); ++i)
        record.setString(names[i], fields[i]);
    return record;
}

std::vector<Record> nameRows(const std::vector<CSVParser::Row>& rows)
{
    std::vector<Record> records;
    // With no rows the loop never runs, so `front()` is not called on an empty vector.
    for (size_t i = 1; i < rows.size(); ++i)
        records.push_back(nameFields(rows.front(), rows[i]));
    return records;
}

/// Memory whose size a caller chooses, so that running out of it is an answer and not the end of the game.
class Buffer {
public:
    Buffer() = default;
    Buffer(const Buffer&) = delete;
    ~Buffer() { std::free(m_bytes); }

    char* data() const { return m_bytes; }

    bool resize(size_t size)
    {
        // Keeps the bytes already held, which `parseFile` needs for its carried tail. On failure
        // the old block stays valid and owned.
        void* moved = std::realloc(m_bytes, size);
        if (moved)
            m_bytes = static_cast<char*>(moved);
        return moved != nullptr;
    }

private:
    char* m_bytes = nullptr;
};
} // namespace

char CSVParser::scramble(char byte) { return static_cast<char>(byte ^ PLOWREEL_CSV_KEY); }

bool CSVParser::openFile(std::string_view path, bool scrambled)
{
    closeFile();
    m_isScrambled = scrambled;

    std::filesystem::path file = path;
    if (file.is_relative()) {
        const std::optional<std::string> bytes = files().read(path);
        // Folders are dropped: "data/shop.csv" is copied to "shop.csv", so resources with the same
        // file name share one place.
        file = files().writableFolder() / file.filename();
        if (!bytes || !writeFile(file, *bytes))
            return false;
    }
    m_file.reset(std::fopen(file.c_str(), "rb"));
    return m_file != nullptr;
}

char CSVParser::autodetectDelimiter()
{
    Buffer buffer;
    if (!m_file || !buffer.resize(m_bufferSize))
        return 0;
    std::rewind(m_file.get());
    const char found = findDelimiter({buffer.data(), std::fread(buffer.data(), 1, m_bufferSize, m_file.get())});
    if (found)
        m_delimiter = found;
    return found;
}

std::vector<CSVParser::Row> CSVParser::parseFile()
{
    std::vector<Row> rows;
    if (!m_file)
        return rows;
    std::rewind(m_file.get());

    Buffer buffer;
    size_t carried = 0;
    for (bool isFirstRead = true;; isFirstRead = false) {
        if (!buffer.resize(carried + m_bufferSize))
            return {{"ERROR: Could not allocate bytes for buffer"}};
        char* fresh = buffer.data() + carried;
        const size_t count = std::fread(fresh, 1, m_bufferSize, m_file.get());
        // Only the new bytes: the carried ones are plain already, and a second XOR would scramble
        // them again.
        if (m_isScrambled)
            std::transform(fresh, fresh + count, fresh, scramble);

        const std::string_view text(buffer.data(), carried + count);
        if (isFirstRead && !m_delimiter)
            m_delimiter = findDelimiter(text);

        // A short read marks the end. A file of exactly two buffers takes a third read of 0 bytes,
        // which then completes the carried record.
        const bool isEndOfFile = count < m_bufferSize;
        const size_t taken = takeRecords(text, isEndOfFile, rows);
        if (isEndOfFile)
            return rows;
        if (taken == 0)
            return {{"ERROR: Buffer too small"}};
        carried = text.size() - taken;
        // With a 10-byte buffer, "a,b\nccc,dd" gives up 4 bytes; the other 6 move to the front,
        // and the next read lands behind them in a block of 16.
        std::copy_n(text.data() + taken, carried, buffer.data());
    }
}

/// Adds the text's whole records to `rows`, and answers how many bytes they took.
size_t CSVParser::takeRecords(std::string_view text, bool isEndOfFile, std::vector<Row>& rows) const
{
    Row row;
    size_t recordStart = 0;
    size_t fieldStart = 0;
    const auto endField = [&](size_t end) {
        row.push_back(parseString(text.substr(fieldStart, end - fieldStart)));
        fieldStart = end + 1;
    };
    const auto endRecord = [&](size_t end) {
        // Blank lines add no row. This also makes "\r\n" end one record, not two: at the \n, `end`
        // equals `recordStart`.
        if (end > recordStart) {
            endField(end);
            rows.push_back(std::exchange(row, {}));
        }
        recordStart = fieldStart = end + 1;
    };

    // A doubled quote toggles twice, and so changes nothing.
    bool isQuoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kQuote)
            isQuoted = !isQuoted;
        else if (!isQuoted && isLineBreak(text[i]))
            endRecord(i);
        else if (!isQuoted && m_delimiter && text[i] == m_delimiter)
            endField(i);
    }
    // The half-built row is discarded. Its bytes are split again with the next chunk, from the
    // record's start, where no quote is open.
    if (!isEndOfFile)
        return recordStart;
    endRecord(text.size());
    return text.size();
}

std::vector<Record> CSVParser::parseFileToArray() { return nameRows(parseFile()); }

std::vector<Record> CSVParser::parseTextToArray(std::string_view text)
{
    const Ref<CSVParser> parser = makeRef<CSVParser>();
    parser->setDelimiter(',');
    std::vector<Row> rows;
    parser->takeRecords(text, true, rows);
    return nameRows(rows);
}

Record CSVParser::parseArrayToDictionary(const std::vector<Row>& rows)
{
    Record records = Record::create();
    for (size_t i = 1; i < rows.size(); ++i) {
        // Under names id,name the row 7,hat is stored at "7" as id = 7, name = hat.
        if (!rows[i].empty())
            records.setRecord(rows[i].front(), nameFields(rows.front(), rows[i]));
    }
    return records;
}

std::string CSVParser::parseString(std::string_view field)
{
    // Stripped before the doubled quotes are halved, or an empty quoted field would shrink to one
    // quote and keep it.
    if (field.size() >= 2 && field.front() == kQuote && field.back() == kQuote)
        field = field.substr(1, field.size() - 2);
    return replace_all(std::string(field), "\"\"", "\"");
}

std::string CSVParser::replace_all(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return text;
    // The search resumes behind the inserted text, so four quotes become two and not one.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
