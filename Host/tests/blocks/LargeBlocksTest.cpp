// The program's allocation functions (LargeBlocks.cpp, linked into this test as into zova): a
// block of 4 MiB or more is advised to use huge pages, and a block given back leaves the
// process's memory at once.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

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

std::unique_ptr<char[]> block(std::size_t size) {
    std::unique_ptr<char[]> b(new char[size]);
    std::memset(b.get(), 0x5A, size);
    return b;
}

// The process's resident memory in bytes.
long long resident() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, residentPages = 0;
    statm >> pages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE);
}

// Whether every mapping that holds a byte of [begin, end) is advised to use huge pages (its
// VmFlags name "hg").
bool advisedHugePages(std::uintptr_t begin, std::uintptr_t end) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false, covered = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        if (std::istringstream range(line);
            range >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > 8) {
            inside = from < end && begin < to;
            covered = covered || inside;
        } else if (inside && line.rfind("VmFlags:", 0) == 0 &&
                   line.find(" hg") == std::string::npos)
            return false;
    }
    return covered;
}

// The pages wholly inside a block, where advice can reach.
bool blockAdvised(const char* b, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(b) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(b) + size) & ~(page - 1);
    return advisedHugePages(begin, end);
}

TEST(LargeBlocks, ABlockOfFourMebibytesOrMoreIsAdvisedToUseHugePages) {
    if (!ownAllocator)
        GTEST_SKIP() << "the address sanitizer's allocation functions are in use";
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "the kernel has no transparent huge pages";
    for (const std::size_t size : {4 * MiB, 64 * MiB}) {
        auto b = block(size);
        EXPECT_TRUE(blockAdvised(b.get(), size)) << size / MiB << " MiB";
    }
}

TEST(LargeBlocks, ALargeBlockGivenBackLeavesTheProcessMemory) {
    if (!ownAllocator)
        GTEST_SKIP() << "the address sanitizer's allocation functions are in use";
    auto b = block(64 * MiB);
    const long long held = resident();
    b.reset();
    EXPECT_GE(held - resident(), static_cast<long long>(60 * MiB));
}

} // namespace
