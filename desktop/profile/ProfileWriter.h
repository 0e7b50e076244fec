#pragma once

#include "desktop/profile/ProfileFile.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace desktop {

/// Writes a profile's changes on a thread of its own, so that no frame waits for the disk. Changes that could not be
/// written go out again with the next ones.
class ProfileWriter {
public:
    explicit ProfileWriter(ProfileFile file);
    ~ProfileWriter();

    /// They reach the disk together or not at all.
    void submit(ProfileFile::Entries changes);

    /// Waits until all that was submitted has been tried once more. True when it is on the disk.
    bool flush();

    /// Why the last write failed; nothing when it succeeded.
    std::optional<std::string> failure() const;

private:
    void run();

    ProfileFile m_file;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    ProfileFile::Entries m_waiting;
    std::optional<std::string> m_failure;
    bool m_isDue = false;
    bool m_isWriting = false;
    bool m_isClosing = false;
    std::thread m_thread{&ProfileWriter::run, this};
};

} // namespace desktop
