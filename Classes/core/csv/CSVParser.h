#pragma once

#include "core/Record.h"

#include <cstdio>
#include <memory>

/// Reads a comma-, semicolon- or tab-separated file, plain or scrambled, a buffer at a time. A parse that cannot go on
/// answers a single row that says why.
class CSVParser : public engine::Object {
public:
    using Row = std::vector<std::string>;

    static CSVParser* create() { return engine::create<CSVParser>(); }

    /// A relative path names a resource, which is copied to the writable folder and opened there.
    bool openFile(std::string_view path, bool scrambled);
    void closeFile() { m_file.reset(); }

    /// 0 until one is set or detected.
    char delimiters() const { return m_delimiter; }
    void setDelimiter(char delimiter) { m_delimiter = delimiter; }

    /// Takes the first separator in the file's first line, as it is stored, for the delimiter; 0 when there is none.
    char autodetectDelimiter();

    void setBufferSize(int bytes) { m_bufferSize = std::max(bytes, 1); }
    void setEncoding(std::string_view encoding) { m_encoding = encoding; }

    std::vector<Row> parseFile();

    /// The rows after the first, which names their columns.
    std::vector<Record> parseFileToArray();

    /// The same for a comma-separated text that is in memory.
    static std::vector<Record> parseTextToArray(std::string_view text);

    /// The file's rows, each under its first field.
    Record parseFileToDictionary() { return parseArrayToDictionary(parseFile()); }
    static Record parseArrayToDictionary(const std::vector<Row>& rows);

    /// A field without its quoting.
    static std::string parseString(std::string_view field);
    static std::string replace_all(std::string text, std::string_view from, std::string_view to);

    /// Turns plain bytes into scrambled ones, and those back.
    static char scramble(char byte);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    size_t takeRecords(std::string_view text, bool isEndOfFile, std::vector<Row>& rows) const;

    std::unique_ptr<std::FILE, FileCloser> m_file;
    size_t m_bufferSize = 204800;
    char m_delimiter = 0;
    std::string m_encoding;
    bool m_isScrambled = false;
};
