#pragma once

#include "desktop/profile/FolderLock.h"
#include "desktop/profile/ProfileWriter.h"

namespace desktop {

/// All that the host keeps for a player, as texts by key. It is read and changed in memory; `commit` sends the changes
/// to "profile.db".
class Profile {
public:
    static constexpr std::string_view kSaveKey = "save";

    /// Null when the folder is in use or the file cannot be reached; `problem` then says so, in words for the player.
    /// A damaged file is set aside, and the copy of the last one that loaded takes its place.
    static std::unique_ptr<Profile> open(const std::filesystem::path& home, std::string& problem);

    /// What the player should know about a damaged file; empty when there was none.
    const std::string& recoveryNote() const { return m_recoveryNote; }

    bool has(std::string_view key) const { return m_entries.contains(key); }

    /// Empty, or 0, for a key that was never set.
    const std::string& get(std::string_view key) const;
    int getInt(std::string_view key) const;
    void set(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value) { set(key, std::to_string(value)); }

    /// Has the changes so far written in one transaction, and does not wait for that.
    void commit();

    /// Commits and waits. True when everything is on the disk.
    bool flush();

    /// Why the last write failed; nothing when it succeeded.
    std::optional<std::string> writeFailure() const { return m_writer->failure(); }

private:
    explicit Profile(const std::filesystem::path& home);

    bool load(std::string& problem);
    ProfileFile::Status read(ProfileFile& file);
    ProfileFile::Status recover(ProfileFile& file);
    std::optional<std::filesystem::path> setAside() const;

    const std::filesystem::path m_path;
    const std::filesystem::path m_copyPath;
    FolderLock m_lock;
    ProfileFile::Entries m_entries;
    ProfileFile::Entries m_changes;
    std::string m_recoveryNote;
    std::optional<ProfileWriter> m_writer;
};

} // namespace desktop
