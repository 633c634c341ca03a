#include "PagesMadeReady.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace zova {

namespace {

// More helpers gain little: the faults then wait on each other.
constexpr unsigned mostHelpers = 3;

std::uintptr_t pageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

std::uintptr_t pageUp(std::uintptr_t at) {
    return (at + pageSize() - 1) & ~(pageSize() - 1);
}

std::uintptr_t pageDown(std::uintptr_t at) {
    return at & ~(pageSize() - 1);
}

} // namespace

PagesMadeReady::PagesMadeReady(void* begin, std::size_t bytes) : block_(begin) {
#ifdef MADV_POPULATE_WRITE
    if (bytes < smallestBlock)
        return;
    static const unsigned processors = std::thread::hardware_concurrency();
    if (processors < 2)
        return;
    const unsigned helpers = std::min(mostHelpers, processors - 1);
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::size_t part = bytes / (helpers + 1);
    readyBegin_ = pageUp(start + part);
    readyEnd_ = pageDown(start + bytes);
    if (readyEnd_ <= readyBegin_)
        return;
    // Helper h takes the part that begins h + 1 parts into the block, the last one to its end.
    for (unsigned h = 0; h < helpers; ++h) {
        const std::uintptr_t first = std::max(readyBegin_, pageDown(start + part * (h + 1)));
        const std::uintptr_t last = h + 1 == helpers ? readyEnd_ : pageDown(start + part * (h + 2));
        if (last <= first)
            continue;
        try {
            helpers_.emplace_back([first, last] {
                // A kernel that cannot populate refuses, and the caller's faults do it.
                ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
            });
        } catch (const std::system_error&) {
            // No thread: the caller's own faults do that part.
            break;
        }
    }
#else
    (void)begin;
    (void)bytes;
#endif
}

PagesMadeReady::~PagesMadeReady() {
    join();
}

void PagesMadeReady::join() {
    for (std::thread& helper : helpers_)
        helper.join();
    helpers_.clear();
}

void PagesMadeReady::giveBackPast(const void* begin, const void* usedEnd) {
    join();
    if (begin != block_)
        return;
    const std::uintptr_t from =
        std::max(pageUp(reinterpret_cast<std::uintptr_t>(usedEnd)), readyBegin_);
    if (from < readyEnd_)
        ::madvise(reinterpret_cast<void*>(from), readyEnd_ - from, MADV_DONTNEED);
    readyEnd_ = std::min(readyEnd_, from);
}

} // namespace zova
