// A GoogleTest program for the check of cmake/run-unit-tests.sh: one case always passes,
// one skips when ZOVA_SKIP_A_CASE is set, one fails when ZOVA_FAIL_A_CASE is set; with
// ZOVA_FAIL_AT_EXIT set, the program fails as it ends, after its cases passed; with
// ZOVA_END_BEFORE_CASES set, it ends with status 0 before running any.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct FailAtExit {
    ~FailAtExit() {
        if (std::getenv("ZOVA_FAIL_AT_EXIT"))
            std::_Exit(3);
    }
} failAtExit;

struct EndBeforeCases {
    EndBeforeCases() {
        if (std::getenv("ZOVA_END_BEFORE_CASES"))
            std::_Exit(0);
    }
} endBeforeCases;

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
