#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace desktop {

/// Claims a folder for one holder. The system ends the claim with the process, so a crash leaves no stale lock.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : m_folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          m_isHeldElsewhere(flock(m_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(m_folder); }

    bool isHeldElsewhere() const { return m_isHeldElsewhere; }

private:
    int m_folder;
    bool m_isHeldElsewhere;
};

} // namespace desktop
