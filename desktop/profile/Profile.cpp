/*
 * Loads a player's entries into memory, replaces a damaged file and passes changes on to the
 * writer. Loading needs the folder's lock first. A damaged file is set aside and the backup takes
 * its place, or a new file if the backup is damaged or absent. The backup is renewed after a good
 * load, so it holds the state from the start of a visit. Changes gather in m_changes until a
 * commit hands them over.
 */
#include "desktop/profile/Profile.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/resources/Files.h"

namespace fs = std::filesystem;
using namespace engine;

namespace desktop {

namespace {

using Status = ProfileFile::Status;

bool isPresent(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool copyInOneStep(const fs::path& from, const fs::path& to)
{
    // The source is read in full before the target is touched, so an unreadable source leaves the
    // target as it was.
    const std::optional<std::string> bytes = readFile(from);
    return bytes && writeFile(to, *bytes);
}

} // namespace

std::unique_ptr<Profile> Profile::open(const fs::path& home, std::string& problem)
{
    std::unique_ptr<Profile> profile(new Profile(home));
    return profile->load(problem) ? std::move(profile) : nullptr;
}

Profile::Profile(const fs::path& home)
    : m_path(home / "profile.db"), m_copyPath(home / "profile.backup.db"), m_lock(home)
{
}

bool Profile::load(std::string& problem)
{
    if (m_lock.isHeldElsewhere()) {
        problem = fmt::format("Plowreel is already running on the profile in {}. Close it, or choose another profile "
                              "with --home.",
                              m_path.parent_path().string());
        return false;
    }

    ProfileFile file;
    Status status = read(file);
    if (status == Status::Damaged)
        status = recover(file);
    if (status != Status::Ok) {
        problem = fmt::format("The profile {} cannot be opened ({}). Is the disk full, or the folder read-only?",
                              m_path.string(), file.error());
        return false;
    }

    // A profile without a save must not overwrite an older copy that has one. The copy is made
    // before the writer exists, so no write of this run can be halfway through.
    if (has(kSaveKey) && !copyInOneStep(m_path, m_copyPath))
        log::warning("Cannot keep a copy of the profile as {}", m_copyPath.string());
    // The writer takes over the open file. Until then flush and writeFailure must not be called,
    // as they use m_writer unchecked.
    m_writer.emplace(std::move(file));
    return true;
}

Status Profile::read(ProfileFile& file)
{
    // To SQLite a file that has been cut to nothing is a new database, but a copy shows that there was more.
    std::error_code error;
    // For a missing file file_size gives the largest value, not 0, so that case goes on to be
    // opened as new.
    if (fs::file_size(m_path, error) == 0 && isPresent(m_copyPath))
        return Status::Damaged;

    const Status status = file.open(m_path, m_entries);
    // A sound database still counts as damaged if its save is not valid JSON. A profile with no
    // save yet is fine.
    return status == Status::Ok && has(kSaveKey) && !json::parse(get(kSaveKey)) ? Status::Damaged : status;
}

/// The damaged file is copied aside and then replaced in one step, so that being killed in between loses neither.
Status Profile::recover(ProfileFile& file)
{
    file.close();
    const std::optional<fs::path> damaged = setAside();
    // If the damaged file cannot be kept, recovery stops here and does not overwrite it.
    if (!damaged)
        return Status::Unreachable;
    const std::string kept = fmt::format("The damaged file is kept as {}.", damaged->filename().string());

    if (isPresent(m_copyPath)) {
        const Status status = copyInOneStep(m_copyPath, m_path) ? read(file) : Status::Unreachable;
        m_recoveryNote = "Your saved game was damaged, so you go on from where your last visit began. " + kept;
        if (status != Status::Damaged)
            return status;
        // The backup was damaged as well. It now lies at m_path and is set aside under the next
        // free number, while the note still names the first file.
        file.close();
        if (!setAside())
            return Status::Unreachable;
    }

    std::error_code error;
    fs::remove(m_path, error);
    m_recoveryNote = "Your saved game was damaged and has no good copy, so a new game begins. " + kept;
    return file.open(m_path, m_entries);
}

std::optional<fs::path> Profile::setAside() const
{
    fs::path place;
    // Earlier damaged files are never overwritten: if profile.damaged-1.db exists, the next is
    // profile.damaged-2.db.
    for (int number = 1; place.empty() || isPresent(place); ++number)
        place = m_path.parent_path() / fmt::format("profile.damaged-{}.db", number);
    if (!copyInOneStep(m_path, place))
        return std::nullopt;

    // A journal that stayed behind would be played back into the next file of that name.
    std::error_code usuallyNone;
    fs::rename(m_path.string() + "-journal", place.string() + "-journal", usuallyNone);
    return place;
}

const std::string& Profile::get(std::string_view key) const
{
    static const std::string nothing;
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? nothing : entry->second;
}

int Profile::getInt(std::string_view key) const { return parseInt(get(key)); }

void Profile::set(std::string_view key, std::string_view value)
{
    // Without the test by `has`, an empty value for a new key would look unchanged, since `get`
    // gives an empty text for both.
    if (has(key) && get(key) == value)
        return;
    const std::string name(key);
    // Setting a key twice before a commit leaves one change, with the later value.
    m_entries[name] = m_changes[name] = value;
}

void Profile::commit()
{
    if (!m_changes.empty())
        m_writer->submit(std::exchange(m_changes, {}));
}

bool Profile::flush()
{
    commit();
    return m_writer->flush();
}

} // namespace desktop
