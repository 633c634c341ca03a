// Counts the heap allocations of a benchmark: the global allocation functions are replaced
// by ones that count, so include this in exactly one file of a benchmark executable.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace zova::bench {

inline std::atomic<long> allocations{0};

} // namespace zova::bench

void* operator new(std::size_t size) {
    zova::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
