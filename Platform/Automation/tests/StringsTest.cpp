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

// Runs of ASCII are converted several characters at a time and in blocks: a character
// beyond ASCII, an invalid byte or a lone surrogate reads the same at every offset from
// an edge of either.
TEST(Strings, ACharacterBeyondAsciiConvertsTheSameAtEveryEdgeOfARun) {
    const std::pair<std::string, String> characters[] = {
        {"\xC3\xA9", u"\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xFF", u"\uFFFD"},         // not a lead byte
        {"\xC3", u"\uFFFD"},         // a lead byte without its follower
        {"\xE0\x80\xAF", u"\uFFFD"}, // overlong
    };
    for (const size_t at : {0, 1, 3, 4, 7, 8, 9, 4095, 4096, 4097, 8191, 8192}) {
        for (const auto& [utf8, utf16] : characters) {
            SCOPED_TRACE(::testing::Message() << "at " << at << ": " << toUtf8(utf16));
            const std::string bytes = std::string(at, 'a') + utf8 + std::string(at % 5, 'b');
            const String text = String(at, u'a') + utf16 + String(at % 5, u'b');
            EXPECT_EQ(fromUtf8(bytes), text);
            if (utf16 != u"\uFFFD") {
                EXPECT_EQ(toUtf8(text), bytes);
            }
        }
        SCOPED_TRACE(::testing::Message() << "a lone surrogate at " << at);
        const String lone = String(at, u'a') + char16_t(0xDC00) + String(at % 5, u'b');
        EXPECT_EQ(toUtf8(lone), std::string(at, 'a') + "\xEF\xBF\xBD" + std::string(at % 5, 'b'));
    }
    // Appended to what is there, the same.
    String into = u"x";
    appendFromUtf8(into, std::string(5000, 'a') + "\xC3\xA9");
    EXPECT_EQ(into, u"x" + String(5000, u'a') + u"\u00E9");
    std::string back = "y";
    appendToUtf8(back, into);
    EXPECT_EQ(back, "yx" + std::string(5000, 'a') + "\xC3\xA9");
    EXPECT_EQ(fromUtf8(""), u"");
    EXPECT_EQ(toUtf8(u""), "");
}

TEST(Strings, NamesCompareWithoutRegardToAsciiCase) {
    EXPECT_TRUE(equalsNoCase(u"UrlFilename", u"URLFILENAME"));
    EXPECT_TRUE(equalsNoCase("SelText", u"seltext"));
    EXPECT_FALSE(equalsNoCase(u"SelText", u"SelTex"));
    EXPECT_FALSE(equalsNoCase(u"\u00E9", u"\u00C9"));
    // Two UTF-8 names: ASCII letters fold, the bytes of other characters do not.
    EXPECT_TRUE(equalsNoCase(std::string_view("PicG\xC3\xA9n\xC3\xA9ral"),
                             std::string_view("picg\xC3\xA9N\xC3\xA9RAL")));
    EXPECT_FALSE(equalsNoCase(std::string_view("\xC3\xA9"), std::string_view("\xC3\x89")));
    EXPECT_FALSE(equalsNoCase(std::string_view("ScriptView"), std::string_view("ScriptVie")));
}

} // namespace
} // namespace zova
