/*
 * Collects changes from callers under a mutex and writes them in batches on one background thread.
 * A batch that fails goes back to the waiting entries and is tried again with the next submit or
 * flush.
 */
#include "desktop/profile/ProfileWriter.h"

namespace desktop {

ProfileWriter::ProfileWriter(ProfileFile file) : m_file(std::move(file)) {}

ProfileWriter::~ProfileWriter()
{
    {
        // The thread still writes a batch that is due before it leaves, so the join may wait for
        // the disk.
        const std::lock_guard lock(m_mutex);
        m_isClosing = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ProfileWriter::submit(ProfileFile::Entries changes)
{
    const std::lock_guard lock(m_mutex);
    changes.merge(m_waiting); // Of two values for a key, this keeps the newer.
    m_waiting = std::move(changes);
    m_isDue = !m_waiting.empty();
    m_changed.notify_all();
}

bool ProfileWriter::flush()
{
    // Even an empty submit makes entries left from a failed write due again.
    submit({});
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_isDue && !m_isWriting; });
    return !m_failure;
}

std::optional<std::string> ProfileWriter::failure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

void ProfileWriter::run()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_isDue || m_isClosing; });
        if (!m_isDue)
            return;
        ProfileFile::Entries batch = std::exchange(m_waiting, {});
        m_isDue = false;
        m_isWriting = true;

        lock.unlock();
        const bool written = m_file.write(batch);
        lock.lock();

        m_isWriting = false;
        m_failure = written ? std::nullopt : std::optional(m_file.error());
        // Keys submitted during the write keep their newer values; merge adds only the missing
        // ones.
        if (!written)
            m_waiting.merge(batch);
        m_changed.notify_all();
    }
}

} // namespace desktop
