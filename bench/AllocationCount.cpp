/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls of new
 * for each thread.
 */
#include "bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

size_t bench::countAllocations() { return allocations; }

// The array forms call these.

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    // malloc(0) may return null, which would pass for a failure.
    return std::malloc(size ? size : 1);
}

void* operator new(size_t size)
{
    // Counted in there, so not here as well.
    void* memory = operator new(size, std::nothrow);
    if (!memory)
        std::abort();
    return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }
