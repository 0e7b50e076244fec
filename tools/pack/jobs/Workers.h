#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace pack {

/// A budget of threads, shared by loops that may run inside one another.
class Workers {
public:
    /// 0 means one for each core.
    explicit Workers(int threads);

    /// Calls `work` for 0 to count - 1, on this thread and on as many more as are or become free. If any call throws,
    /// the exception of the lowest index is thrown on once all have ended.
    void forEach(size_t count, const std::function<void(size_t)>& work);

private:
    bool takeThread();

    std::atomic<int> m_free;
};

} // namespace pack
