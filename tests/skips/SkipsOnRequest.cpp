// A GoogleTest program for the check of cmake/run-unit-tests.sh: one case always passes,
// one skips when ZOVA_SKIP_A_CASE is set, one fails when ZOVA_FAIL_A_CASE is set; with
// ZOVA_FAIL_AT_EXIT set, the program fails as it ends, after its cases passed.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct FailAtExit {
    ~FailAtExit() {
        if (std::getenv("ZOVA_FAIL_AT_EXIT"))
            std::_Exit(3);
    }
} failAtExit;

} // namespace

TEST(OnRequest, Passes) {
    SUCCEED();
}

TEST(OnRequest, SkipsWhenAsked) {
    if (std::getenv("ZOVA_SKIP_A_CASE"))
        GTEST_SKIP() << "asked to skip";
}

TEST(OnRequest, FailsWhenAsked) {
    EXPECT_EQ(std::getenv("ZOVA_FAIL_A_CASE"), nullptr);
}
