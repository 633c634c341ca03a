// The pages of a large block faulted in by helper threads while the caller fills its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace zova {

// Filling a fresh block of many megabytes waits mostly on its page faults where the kernel's
// first touch of a page costs much (zeroing it, and on some machines having it backed only
// then). Threads that fault in the block's far parts meanwhile share that wait out over the
// processors: the caller fills the first part, each helper makes one of the others ready, and
// the helpers are joined at the end of the scope. Nothing in the block is read or changed by
// them. Blocks under a few megabytes, a single processor and a system that cannot do it are
// left to the caller's own faults.
class PagesMadeReady {
public:
    PagesMadeReady(void* begin, std::size_t bytes);
    ~PagesMadeReady();
    PagesMadeReady(const PagesMadeReady&) = delete;
    PagesMadeReady& operator=(const PagesMadeReady&) = delete;

    // Once the caller has filled the block that now begins at `begin` up to `usedEnd` (its
    // size was an upper bound that turned out larger than needed): waits for the helpers,
    // then gives the whole pages made ready past `usedEnd` back to the system, so that no
    // room the caller did not fill stays resident. A block that was moved meanwhile (a
    // string that grew past its room) is not the one made ready, and is left alone.
    void giveBackPast(const void* begin, const void* usedEnd);

    // The size under which a block is left alone.
    static constexpr std::size_t smallestBlock = std::size_t(8) << 20;

private:
    void join();

    std::vector<std::thread> helpers_;
    const void* block_ = nullptr;
    // The page-aligned part made ready by the helpers.
    std::uintptr_t readyBegin_ = 0, readyEnd_ = 0;
};

} // namespace zova
