// Windows-1252 at the file boundary.
#include "Platform/Win32/CodePage.h"

#include <gtest/gtest.h>

namespace zova::win32 {
namespace {

struct Row {
    const char* what;
    String text;
    std::string bytes;
};

TEST(CodePage, ConvertsBothWaysAsATable) {
    const Row rows[] = {
        {"ASCII", u"a<b>\r\n", "a<b>\r\n"},
        {"e acute", u"caf\u00E9", "caf\xE9"},
        {"euro", u"\u20AC 5", "\x80 5"},
        {"oe", u"\u0153uvre", "\x9Cuvre"},
        {"quotes and dash", u"\u201Cx\u201D \u2014", "\x93x\x94 \x97"},
        {"y diaeresis", u"\u00FF", "\xFF"},
        {"nul", String(1, u'\0'), std::string(1, '\0')},
        {"undefined byte", u"\u0081\u009D", "\x81\x9D"},
        {"empty", u"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(toCodePage(row.text), row.bytes);
        EXPECT_EQ(fromCodePage(row.bytes), row.text);
    }
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const std::pair<String, std::string> rows[] = {
        {u"\u4E2D", "?"},
        {u"a\u4E2Db\u0416c", "a?b?c"},
        {u"x\U0001F600y", "x?y"},                        // a surrogate pair is one character
        {u"\U0001F600\U0001F600", "??"},                 // ... at the start and end
        {String(u"a") + char16_t(0xD800) + u"b", "a?b"}, // a lone high surrogate
        {String(u"a") + char16_t(0xDC00), "a?"},         // a lone low surrogate at the end
        {String(1, char16_t(0xD800)), "?"},
        {u"\u0152\u4E2D\u0081", "\x8C?\x81"},
    };
    for (const auto& [text, bytes] : rows) {
        SCOPED_TRACE(toUtf8(text));
        EXPECT_EQ(toCodePage(text), bytes);
    }
}

// Long texts are converted a block at a time: a character at either side of a block's
// edge, and a surrogate pair across it, convert as anywhere else.
TEST(CodePage, ACharacterAtABlocksEdgeConvertsAsAnywhereElse) {
    for (const size_t at : {0, 4094, 4095, 4096, 4097, 8191, 8192}) {
        SCOPED_TRACE(at);
        const std::string bytes = std::string(at, 'a') + "\xE9\x80\x81" + std::string(3, 'b');
        const String text = String(at, u'a') + u"\u00E9\u20AC\u0081" + String(3, u'b');
        EXPECT_EQ(fromCodePage(bytes), text);
        EXPECT_EQ(toCodePage(text), bytes);
        EXPECT_EQ(toCodePage(String(at, u'a') + u"\U0001F600" + u"b"), std::string(at, 'a') + "?b");
    }
    String into = u"x";
    appendFromCodePage(into, "\xE9");
    EXPECT_EQ(into, u"x\u00E9");
    std::string back = "y";
    appendToCodePage(back, into);
    EXPECT_EQ(back, "yx\xE9");
}

TEST(CodePage, EveryByteReadsAndWritesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    String text = fromCodePage(all);
    EXPECT_EQ(text.size(), 256u);
    EXPECT_EQ(toCodePage(text), all);
}

} // namespace
} // namespace zova::win32
