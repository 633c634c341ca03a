// The text of the String calls built from the boxes of their dialogs, the number a font
// size box reads, and the tables of the String dialogs.
#include "JscMembers.h"
#include "LeadingNumber.h"
#include "OwnDialogFlow.h"

#include "Platform/Forms/Form.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::jsc;

namespace {

// One stringCall expectation: the object as typed, the member name, one or two argument texts and
// the whole call text.
struct CallCase {
    const char16_t* object;
    const char16_t* member;
    std::vector<StringView> args;
    const char16_t* expected;
};

TEST(StringCallText, ObjectQuotedOnlyWhenItNeedsQuotes) {
    // A plain name is left bare and text with spaces is quoted, but an object already starting
    // with a quote is kept as typed, even without its closing quote; two arguments are joined by a
    // comma with no space.
    const CallCase cases[] = {
        {u"s", u"charAt", {u"3"}, u"s.charAt(3)"},
        {u"myText", u"fontsize", {u"-7"}, u"myText.fontsize(-7)"},
        {u"hello world", u"charAt", {u"0"}, u"\"hello world\".charAt(0)"},
        {u"\"hello world\"", u"charAt", {u"0"}, u"\"hello world\".charAt(0)"},
        {u"\"hello world", u"charAt", {u"0"}, u"\"hello world.charAt(0)"},
        {u"   ", u"charCodeAt", {u"1"}, u"\"   \".charCodeAt(1)"},
        {u"s", u"indexOf", {u"\"abc\"", u"5"}, u"s.indexOf(\"abc\",5)"},
        {u"s", u"substring", {u"2", u"5"}, u"s.substring(2,5)"},
        {u"two words", u"substr", {u"0", u"0"}, u"\"two words\".substr(0,0)"},
        {u"s", u"link", {u"\"top\""}, u"s.link(\"top\")"},
    };
    for (const auto& c : cases) {
        // stringCall takes a braced list, so the one- and two-argument cases are spelled out
        // separately.
        const String got = c.args.size() == 1
                               ? stringCall(c.object, c.member, {c.args[0]})
                               : stringCall(c.object, c.member, {c.args[0], c.args[1]});
        EXPECT_EQ(toUtf8(got), toUtf8(c.expected)) << toUtf8(c.object);
    }
}

TEST(StringCallText, TextArgumentsAreAlwaysQuoted) {
    // quoted wraps any text in double quotes, blanks and colour values included.
    EXPECT_EQ(toUtf8(quoted(u"top")), "\"top\"");
    EXPECT_EQ(toUtf8(quoted(u"  ")), "\"  \"");
    EXPECT_EQ(toUtf8(quoted(u"#FF0000")), "\"#FF0000\"");
}

// LeadingNumber reads the number at the start of a font size box. Leading blanks and tabs are
// skipped, a sign and decimals are read, and the rest is ignored. Text with no digits, or a lone
// "-", reads as 0, and twenty nines read as 1e20 instead of failing.
TEST(FontSizeBox, LeadingNumber) {
    const std::pair<const char16_t*, double> cases[] = {
        {u"0", 0},
        {u"7", 7},
        {u"9", 9},
        {u"12abc", 12},
        {u"  8", 8},
        {u"-9", -9},
        {u"+3", 3},
        {u"2.5", 2.5},
        {u"abc", 0},
        {u"", 0},
        {u"-", 0},
        {u"\t 3x", 3},
        {u"99999999999999999999", 1e20},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << toUtf8(text);
}

} // namespace
