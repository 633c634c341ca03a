// The program's allocation function: a block of several megabytes (a whole document, its
// text in UTF-16, its undo copy) is asked to be backed by huge pages where the kernel gives
// them on request, so that filling it takes a page fault per 2 MiB rather than per 4 KiB.
// The block is still the C library's own, returned to it by the usual deallocation.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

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
