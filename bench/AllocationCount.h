// Counts the heap allocations of a benchmark, and the bytes they hold (now and at most):
// the global allocation functions are replaced by ones that count, so include this in
// exactly one file of a benchmark executable.
#pragma once

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace zova::bench {

inline std::atomic<long> allocations{0};
inline std::atomic<long> liveBytes{0};
inline std::atomic<long> peakBytes{0};

// Starts the peak afresh from what is held now.
inline void resetPeak() {
    peakBytes.store(liveBytes.load());
}

} // namespace zova::bench

void* operator new(std::size_t size) {
    zova::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        const long now =
            zova::bench::liveBytes.fetch_add(static_cast<long>(malloc_usable_size(p))) +
            static_cast<long>(malloc_usable_size(p));
        long peak = zova::bench::peakBytes.load();
        while (now > peak && !zova::bench::peakBytes.compare_exchange_weak(peak, now)) {
        }
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    if (p)
        zova::bench::liveBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
