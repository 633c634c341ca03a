// Every wizard method of ZoJScript, in French and in English, against golden-sweep.table:
// the dialog's captions and labels, the text written, the selection left and the tag.
#include "Modules/Common/tests/GoldenSweep.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::testing;

namespace {

constexpr const char* progId = "ZovaJScript.ZoJScript";

const SweepTable& table() {
    static const SweepTable t = loadSweepTable(ZOVA_JSC_GOLDEN_SWEEP);
    return t;
}

} // namespace

TEST(JscGoldenSweep, EveryMethodInBothLanguages) {
    std::map<std::string, std::set<int32_t>> languages;
    for (const auto& row : table().rows)
        languages[row.method].insert(row.language);
    for (const auto& method : sweepMethods(progId))
        EXPECT_EQ(languages[method], (std::set<int32_t>{1, 2})) << method;
    EXPECT_EQ(languages.size(), 218u);
}

TEST(JscGoldenSweep, EachRowAsTheTableSays) {
    for (const auto& row : table().rows) {
        std::vector<std::string> trouble;
        const auto found = runSweepRow(progId, table(), row, trouble);
        EXPECT_EQ(found, row.expected) << "golden-sweep.table:" << row.lineNumber;
        for (const auto& t : trouble)
            ADD_FAILURE() << "golden-sweep.table:" << row.lineNumber << ": " << t;
    }
}
