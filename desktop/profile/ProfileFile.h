#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace desktop {

/// A profile on disk: one SQLite table of texts by key, which only its owner may read.
class ProfileFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    enum class Status {
        Ok,
        Damaged,     ///< Its bytes are no profile.
        Unreachable, ///< The system refuses; the bytes may be fine.
    };

    /// Opens the file, or makes it, and reads all of it.
    Status open(const std::filesystem::path& path, Entries& entries);
    void close() { m_database.reset(); }

    /// In one transaction, which is on the disk when this returns true.
    bool write(const Entries& changes);

    /// What went wrong last.
    const std::string& error() const { return m_error; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    bool execute(const char* sql);
    bool checkIntegrity();
    bool readAll(Entries& entries);
    bool writeAll(const Entries& changes);
    bool expect(int result, int expected);

    std::unique_ptr<sqlite3, Closer> m_database;
    int m_errorCode = 0;
    std::string m_error;
};

} // namespace desktop
