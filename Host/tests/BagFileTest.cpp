// A property bag kept as a file reads back what was saved.
#include "Host/BagFile.h"
#include "TempFolder.h"

#include "Platform/Automation/AutomationError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zova::host {
namespace {

namespace fs = std::filesystem;

using BagFile = TempFolderTest;

TEST_F(BagFile, EveryKindOfValueReadsBack) {
    MemoryPropertyBag bag;
    bag.set(u"Text", Variant(u"a \"b\"\r\n\u00E9\U0001F600"));
    bag.set(u"Long", Variant(int32_t(-7)));
    bag.set(u"Double", Variant(2.5));
    bag.set(u"Flag", Variant(true));
    bag.set(u"Nothing", Variant());
    bag.set(u"Unknown", Variant::null());
    saveBag(bag, dir / "b.bag");
    EXPECT_EQ(contents(dir / "b.bag"), "Text = \"a \\\"b\\\"\\r\\n\\u00E9\\uD83D\\uDE00\"\n"
                                       "Long = -7\nDouble = 2.5\nFlag = true\n"
                                       "Nothing = <empty>\nUnknown = <null>\n");
    auto back = loadBag(dir / "b.bag");
    ASSERT_EQ(back.entries().size(), bag.entries().size());
    for (size_t i = 0; i < bag.entries().size(); ++i) {
        SCOPED_TRACE(toUtf8(bag.entries()[i].first));
        EXPECT_EQ(back.entries()[i], bag.entries()[i]);
    }
}

TEST_F(BagFile, AMissingFileOrABadLineIsAnError) {
    try {
        loadBag(dir / "none.bag");
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
    }
    std::ofstream(dir / "bad.bag") << "# a comment\n\nName = \"x\"\nCount 5\n";
    try {
        loadBag(dir / "bad.bag");
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
        EXPECT_NE(toUtf8(e.description()).find("line 4"), std::string::npos);
    }
}

} // namespace
} // namespace zova::host
