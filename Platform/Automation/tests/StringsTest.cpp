// UTF-8 at the terminal and host files, UTF-16 inside.
#include "Platform/Automation/Strings.h"

#include <gtest/gtest.h>

namespace zova {
namespace {

TEST(Strings, Utf8ToUtf16AsATable) {
    const std::pair<std::string, String> rows[] = {
        {"abc", u"abc"},
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"a\xFF"
         "b",
         u"a\uFFFD"
         "b"},                           // not a lead byte
        {"a\xC3", u"a\uFFFD"},           // cut short at the end
        {"\xC3(", u"\uFFFD("},           // a lead byte without its follower
        {"\xC0\x80", u"\uFFFD"},         // an overlong NUL
        {"\xE0\x80\xAF", u"\uFFFD"},     // an overlong '/'
        {"\xED\xA0\x80", u"\uFFFD"},     // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"}, // past U+10FFFF
        {"\xF7\xBF\xBF\xBFx", u"\uFFFDx"},
    };
    for (const auto& [utf8, utf16] : rows) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(fromUtf8(utf8), utf16);
    }
}

TEST(Strings, Utf16ToUtf8KeepsPairsAndReplacesLoneSurrogates) {
    EXPECT_EQ(toUtf8(u"caf\u00E9 \U0001F600"), "caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(toUtf8(String(u"a") + char16_t(0xD800) + u"b"), "a\xEF\xBF\xBD"
                                                              "b");
    EXPECT_EQ(toUtf8(String(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

TEST(Strings, NamesCompareWithoutRegardToAsciiCase) {
    EXPECT_TRUE(equalsNoCase(u"UrlFilename", u"URLFILENAME"));
    EXPECT_TRUE(equalsNoCase("SelText", u"seltext"));
    EXPECT_FALSE(equalsNoCase(u"SelText", u"SelTex"));
    EXPECT_FALSE(equalsNoCase(u"\u00E9", u"\u00C9"));
}

} // namespace
} // namespace zova
