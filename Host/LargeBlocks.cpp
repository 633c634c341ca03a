// The program's allocation function: a block of several megabytes (a whole document, its
// text in UTF-16, its undo copy) is asked to be backed by huge pages where the kernel gives
// them on request, so that filling it takes a page fault per 2 MiB rather than per 4 KiB.
// Every block is the C library's, taken with malloc and given back with free, at once: none
// is kept aside for a later one. Linked into the zova program alone. A build with the address
// sanitizer keeps the sanitizer's own allocation functions.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOVA_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZOVA_OWN_ALLOCATOR 1
#endif

#ifndef ZOVA_OWN_ALLOCATOR

namespace {

constexpr std::size_t largeBlock = std::size_t(4) << 20;

void adviseHugePages(void* block, std::size_t size) {
    static const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t last = (begin + size) & ~(pageSize - 1);
    // Advice only: a kernel without transparent huge pages refuses it, and nothing changes.
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace

void* operator new(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) {
            if (size >= largeBlock)
                adviseHugePages(block, size);
            return block;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return ::operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

#endif
