// The program's allocation functions (LargeBlocks.cpp, linked into this test as into zova):
// a large block given back serves the next large block, and no block is ever handed out
// while it is still in use.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <malloc.h>
#include <memory>

namespace {

constexpr std::size_t MiB = std::size_t(1) << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ownAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ownAllocator = false;
#else
constexpr bool ownAllocator = true;
#endif
#else
constexpr bool ownAllocator = true;
#endif

// Where a block lies, kept as a number: the block may be given back meanwhile.
std::uintptr_t placeOf(const std::unique_ptr<char[]>& b) {
    return reinterpret_cast<std::uintptr_t>(b.get());
}

std::unique_ptr<char[]> block(std::size_t size) {
    std::unique_ptr<char[]> b(new char[size]);
    // Every byte written: a block handed out twice, or too small, would show here.
    std::memset(b.get(), 0x5A, size);
    return b;
}

TEST(LargeBlocks, ABlockGivenBackServesTheNextLargeBlockThatFitsInIt) {
    if (!ownAllocator)
        GTEST_SKIP() << "the address sanitizer's allocation functions are in use";
    auto first = block(64 * MiB);
    const std::uintptr_t at = placeOf(first);
    first.reset();
    auto smaller = block(48 * MiB);
    EXPECT_EQ(placeOf(smaller), at);
    EXPECT_GE(::malloc_usable_size(smaller.get()), 48 * MiB);
}

TEST(LargeBlocks, ALargerBlockThanTheOneKeptIsAFreshOneOfItsSize) {
    if (!ownAllocator)
        GTEST_SKIP() << "the address sanitizer's allocation functions are in use";
    block(8 * MiB).reset();
    auto larger = block(80 * MiB);
    EXPECT_GE(::malloc_usable_size(larger.get()), 80 * MiB);
    // Small blocks are the C library's alone, whatever is kept.
    block(4 * MiB).reset();
    auto small = block(64);
    EXPECT_NE(small.get(), nullptr);
}

TEST(LargeBlocks, OnlyOneBlockIsKeptAndNeverOneStillInUse) {
    if (!ownAllocator)
        GTEST_SKIP() << "the address sanitizer's allocation functions are in use";
    auto a = block(16 * MiB);
    auto b = block(16 * MiB);
    const std::uintptr_t second = placeOf(b);
    a.reset();
    b.reset();
    auto c = block(16 * MiB);
    auto d = block(16 * MiB);
    EXPECT_EQ(placeOf(c), second);
    EXPECT_NE(c.get(), d.get());
    EXPECT_TRUE(d.get() + 16 * MiB <= c.get() || c.get() + 16 * MiB <= d.get());
    std::memset(d.get(), 0x11, 16 * MiB);
    EXPECT_EQ(c[0], 0x5A);
    EXPECT_EQ(c[16 * MiB - 1], 0x5A);
}

} // namespace
