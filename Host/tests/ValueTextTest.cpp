// How the host prints values and reads the literals of its scripts.
#include "Host/ValueText.h"

#include "Platform/Automation/Dispatch.h"

#include <gtest/gtest.h>

namespace zova::host {
namespace {

TEST(ValueText, QuoteEscapesAsTheOutputFormatSays) {
    const std::pair<String, std::string> rows[] = {
        {u"", R"("")"},
        {u"plain text", R"("plain text")"},
        {u"a\r\nb\tc", R"("a\r\nb\tc")"},
        {u"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {u"caf\u00E9", R"("caf\u00E9")"},
        {u"\u20AC\u4E2D", R"("\u20AC\u4E2D")"},
        {u"\U0001F600", R"("\uD83D\uDE00")"}, // one escape per UTF-16 unit
        {String(1, u'\0') + u"\x1F\x7F", R"("\u0000\u001F\u007F")"},
        {u"~ #", R"("~ #")"},
    };
    for (const auto& [text, printed] : rows) {
        SCOPED_TRACE(printed);
        EXPECT_EQ(quote(text), printed);
    }
}

// Values with no text are printed in angle brackets, 1e15 prints as 1E+15, and strings go through
// quote.
TEST(ValueText, FormatValuePrintsEveryKind) {
    const std::pair<Variant, std::string> rows[] = {
        {Variant(), "<empty>"},
        {Variant::null(), "<null>"},
        {Variant::missing(), "<missing>"},
        {Variant(int16_t(-7)), "-7"},
        {Variant(int32_t(2147483647)), "2147483647"},
        {Variant(1.5), "1.5"},
        {Variant(1e15), "1E+15"},
        {Variant(true), "true"},
        {Variant(false), "false"},
        {Variant(u"x\ny"), R"("x\ny")"},
        {Variant(ObjectRef{}), "<object>"},
    };
    for (const auto& [value, printed] : rows) {
        SCOPED_TRACE(printed);
        EXPECT_EQ(formatValue(value), printed);
    }
}

TEST(ValueText, ParseLiteralReadsWhatAScriptMayWrite) {
    const std::pair<const char*, Variant> rows[] = {
        {R"("caf\u00E9")", Variant(u"caf\u00E9")},
        {R"("caf\u00e9")", Variant(u"caf\u00E9")},
        {"\"caf\xC3\xA9\"", Variant(u"caf\u00E9")}, // UTF-8 as written
        {R"("a\r\n\tb")", Variant(u"a\r\n\tb")},
        {R"("\"\\")", Variant(u"\"\\")},
        {R"("")", Variant(u"")},
        {"0", Variant(int32_t(0))},
        {"42", Variant(int32_t(42))},
        {"-42", Variant(int32_t(-42))},
        {"-2147483648", Variant(int32_t(INT32_MIN))},
        {"2147483648", Variant(2147483648.0)},
        {"0x60030002", Variant(int32_t(0x60030002))},
        {"0Xff", Variant(int32_t(255))},
        {"0xFFFFFFFF", Variant(int32_t(-1))},
        {"0x80000005", Variant(static_cast<int32_t>(0x80000005u))},
        {"-0x10", Variant(int32_t(-16))},
        {"-0x80000000", Variant(int32_t(INT32_MIN))},
        {"1.5", Variant(1.5)},
        {"-0.25", Variant(-0.25)},
        {"true", Variant(true)},
        {"false", Variant(false)},
    };
    for (const auto& [text, value] : rows) {
        SCOPED_TRACE(text);
        auto got = parseLiteral(text);
        ASSERT_TRUE(got);
        // Checked apart from the value, so that reading 2147483648 as an int32 rather than a
        // double fails on type.
        EXPECT_EQ(got->type(), value.type());
        EXPECT_TRUE(*got == value) << formatValue(*got);
    }
}

TEST(ValueText, ParseLiteralRefusesWhatIsNoLiteral) {
    for (const char* text :
         {"", "abc", "True", "-", "-x", "12abc", "0x", "0x1G", "0x100000000", "-0xFFFFFFFF", "&HFF",
          "\"open", R"("bad \q")", R"("\u12")", R"("a" b)"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseLiteral(text));
    }
}

TEST(ValueText, WhatIsPrintedReadsBackTheSame) {
    for (const String& s :
         {String(u"a\"b\\c\r\n\t\u00E9\u20AC"), String(u"\U0001F600"), String()}) {
        auto back = parseLiteral(quote(s));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->toString(), s);
    }
}

} // namespace
} // namespace zova::host
