/*
 * Keeps the entries in one SQLite table, which is read whole on opening and changed in
 * transactions. A failed step passes through `expect`, which records SQLite's code and message.
 * Opening uses that code to tell a damaged file, which may be replaced, from one that cannot be
 * reached now and must be left alone.
 */
#include "desktop/profile/ProfileFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace desktop {

namespace {

/// For a backup tool or a curious player who is reading the file.
constexpr int kLongestWaitMilliseconds = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // On failure the statement stays null, which callers must test; the reason stays with the
    // connection.
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string column(const Statement& row, int index)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), index));
    // Taking the length from SQLite keeps texts that contain a zero byte whole.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), index)) : std::string();
}

void bindText(const Statement& statement, int index, const std::string& text)
{
    // SQLITE_STATIC makes no copy, so `text` must live until the statement has been stepped.
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// SQLite would make the file readable by all; it gives its journal the mode that it finds.
void createForOwner(const std::filesystem::path& path)
{
    // O_EXCL leaves an existing file alone. A failure here shows up in sqlite3_open_v2, which is
    // not allowed to create the file.
    if (const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR); file >= 0)
        ::close(file);
}

} // namespace

void ProfileFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

ProfileFile::Status ProfileFile::open(const std::filesystem::path& path, Entries& entries)
{
    createForOwner(path);
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually gives a handle even when opening fails. It is stored before the check because
    // `expect` reads the error from it and it must be closed.
    m_database.reset(database);
    entries.clear();
    if (expect(opened, SQLITE_OK) && expect(sqlite3_busy_timeout(database, kLongestWaitMilliseconds), SQLITE_OK) &&
        checkIntegrity() && execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)") &&
        readAll(entries))
        return Status::Ok;

    // SQLITE_ERROR covers a readable database whose table does not fit, such as one without a
    // `value` column. A busy or full disk gives other codes and so Unreachable.
    const bool damaged = m_errorCode == SQLITE_CORRUPT || m_errorCode == SQLITE_NOTADB || m_errorCode == SQLITE_ERROR;
    return damaged ? Status::Damaged : Status::Unreachable;
}

bool ProfileFile::write(const Entries& changes)
{
    // IMMEDIATE takes the write lock at once, so waiting for another user of the file happens
    // before any change is made.
    if (execute("BEGIN IMMEDIATE") && writeAll(changes) && execute("COMMIT"))
        return true;
    // This bypasses `execute` so that the rollback's own result cannot replace the recorded error.
    sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool ProfileFile::execute(const char* sql)
{
    return expect(sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
}

bool ProfileFile::checkIntegrity()
{
    const Statement check = prepare(m_database.get(), "PRAGMA integrity_check(1)");
    if (!expect(check ? sqlite3_step(check.get()) : SQLITE_ERROR, SQLITE_ROW))
        return false;
    // The check reports damage as an ordinary row, not as an error code, so the code is set by
    // hand. It means nothing when the row says "ok".
    m_errorCode = SQLITE_CORRUPT;
    m_error = column(check, 0);
    return m_error == "ok";
}

bool ProfileFile::readAll(Entries& entries)
{
    const Statement rows = prepare(m_database.get(), "SELECT key, value FROM entries");
    // This value stands if the statement could not be prepared, so that case fails below and does
    // not pass for an empty table.
    int result = SQLITE_ERROR;
    while (rows && (result = sqlite3_step(rows.get())) == SQLITE_ROW)
        entries[column(rows, 0)] = column(rows, 1);
    return expect(result, SQLITE_DONE);
}

bool ProfileFile::writeAll(const Entries& changes)
{
    const Statement replace = prepare(m_database.get(), "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)");
    // The two codes differ on purpose: `expect` then records why preparing failed and gives false.
    if (!replace)
        return expect(SQLITE_ERROR, SQLITE_OK);
    for (const auto& [key, value] : changes) {
        bindText(replace, 1, key);
        bindText(replace, 2, value);
        if (!expect(sqlite3_step(replace.get()), SQLITE_DONE))
            return false;
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(replace.get());
    }
    return true;
}

bool ProfileFile::expect(int result, int expected)
{
    if (result == expected)
        return true;
    m_errorCode = sqlite3_errcode(m_database.get());
    m_error = sqlite3_errmsg(m_database.get());
    return false;
}

} // namespace desktop
