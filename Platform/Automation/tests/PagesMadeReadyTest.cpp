// The pages of a large block are made ready beside the caller's filling, change nothing in
// it, and the room the caller did not fill is given back.
#include "Platform/Automation/PagesMadeReady.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zova {
namespace {

// Fresh pages of the system's own, none of them touched yet.
class FreshBlock {
public:
    explicit FreshBlock(size_t bytes)
        : bytes_(bytes), begin_(::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    ~FreshBlock() {
        if (begin_ != MAP_FAILED)
            ::munmap(begin_, bytes_);
    }
    FreshBlock(const FreshBlock&) = delete;
    FreshBlock& operator=(const FreshBlock&) = delete;
    char* begin() const { return static_cast<char*>(begin_); }
    size_t size() const { return bytes_; }
    // How many of the pages in [from, to) (page offsets of the block) are resident.
    size_t residentPages(size_t from, size_t to) const {
        const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> in(bytes_ / page);
        if (::mincore(begin_, bytes_, in.data()) != 0)
            return 0;
        size_t n = 0;
        for (size_t i = from; i < to && i < in.size(); ++i)
            n += in[i] & 1;
        return n;
    }
    size_t pages() const { return bytes_ / static_cast<size_t>(::sysconf(_SC_PAGESIZE)); }

private:
    size_t bytes_;
    void* begin_;
};

bool helpersPossible() {
    return std::thread::hardware_concurrency() >= 2;
}

TEST(PagesMadeReady, TheFarPartOfALargeBlockIsReadyAndNothingInItChanges) {
    if (!helpersPossible())
        GTEST_SKIP() << "one processor: no helper is started";
    const FreshBlock block(PagesMadeReady::smallestBlock * 2);
    ASSERT_NE(block.begin(), MAP_FAILED);
    {
        const PagesMadeReady ready(block.begin(), block.size());
        // The caller fills the whole block while the helpers run, its far part included.
        for (size_t i = 0; i < block.size(); ++i)
            block.begin()[i] = static_cast<char>(i * 7 + 1);
    }
    for (size_t i = 0; i < block.size(); ++i)
        if (block.begin()[i] != static_cast<char>(i * 7 + 1))
            FAIL() << "byte " << i << " changed";
    EXPECT_EQ(block.residentPages(0, block.pages()), block.pages());

    // Left to themselves, the helpers make the far part resident, and it reads as zeros.
    const FreshBlock untouched(PagesMadeReady::smallestBlock * 2);
    { const PagesMadeReady ready(untouched.begin(), untouched.size()); }
    EXPECT_GE(untouched.residentPages(untouched.pages() / 2, untouched.pages()),
              untouched.pages() / 2);
    for (size_t i = untouched.size() / 2; i < untouched.size(); ++i)
        if (untouched.begin()[i] != 0)
            FAIL() << "byte " << i << " is not zero";
}

TEST(PagesMadeReady, ASmallBlockIsLeftToTheCaller) {
    const FreshBlock block(PagesMadeReady::smallestBlock / 2);
    ASSERT_NE(block.begin(), MAP_FAILED);
    { const PagesMadeReady ready(block.begin(), block.size()); }
    EXPECT_EQ(block.residentPages(0, block.pages()), 0u);
}

TEST(PagesMadeReady, TheRoomPastWhatWasFilledIsGivenBackUnlessTheBlockMoved) {
    if (!helpersPossible())
        GTEST_SKIP() << "one processor: no helper is started";
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const FreshBlock block(PagesMadeReady::smallestBlock * 2);
    ASSERT_NE(block.begin(), MAP_FAILED);
    // Filled to the middle of a page: that page stays, with what was written.
    const size_t used = block.size() / 4 * 3 + page / 2;
    {
        PagesMadeReady ready(block.begin(), block.size());
        std::memset(block.begin(), 'x', used);
        ready.giveBackPast(block.begin(), block.begin() + used);
    }
    const size_t keptPages = (used + page - 1) / page;
    EXPECT_EQ(block.residentPages(0, keptPages), keptPages);
    EXPECT_EQ(block.residentPages(keptPages, block.pages()), 0u);
    for (size_t i = 0; i < used; ++i)
        if (block.begin()[i] != 'x')
            FAIL() << "byte " << i << " was given back";

    // A block that moved meanwhile is another's: nothing of the first is given back.
    const FreshBlock moved(PagesMadeReady::smallestBlock * 2);
    {
        PagesMadeReady ready(moved.begin(), moved.size());
        std::memset(moved.begin(), 'y', moved.size());
        ready.giveBackPast(block.begin(), moved.begin() + page);
    }
    EXPECT_EQ(moved.residentPages(0, moved.pages()), moved.pages());
    EXPECT_EQ(moved.begin()[moved.size() - 1], 'y');
}

} // namespace
} // namespace zova
