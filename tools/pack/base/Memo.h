#pragma once

#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace pack {

/// Makes each named value once, however many threads ask for it, and keeps it. A failure is kept as well.
template <typename T>
class Memo {
public:
    template <typename Make>
    const T& get(const std::string& key, Make&& make)
    {
        Entry& entry = find(key);
        const std::lock_guard lock(entry.mutex);
        if (!entry.value && !entry.failure) {
            try {
                entry.value.emplace(make());
            } catch (...) {
                entry.failure = std::current_exception();
            }
        }
        if (entry.failure)
            std::rethrow_exception(entry.failure);
        return *entry.value;
    }

private:
    struct Entry {
        std::mutex mutex;
        std::optional<T> value;
        std::exception_ptr failure;
    };

    Entry& find(const std::string& key)
    {
        const std::lock_guard lock(m_mutex);
        return m_entries[key];
    }

    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
};

} // namespace pack
