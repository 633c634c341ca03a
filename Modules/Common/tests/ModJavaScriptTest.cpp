/*
 * Table-driven checks of the module's text predicates: IsNumeric, IsValidName, IsNotReservedWord
 * and NeedsQuotes. Each Case pairs an input with its expected result, and show converts the input
 * to UTF-8 so a failure names the case.
 */
#include "Modules/Common/ModJavaScript.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::common;

namespace {

struct Case {
    const char16_t* text;
    bool expected;
};

std::string show(const char16_t* t) {
    return toUtf8(t);
}

} // namespace

TEST(ModJavaScript, IsNumeric) {
    // Surrounding spaces are accepted but a leading tab is not. Signs, a leading or trailing dot,
    // exponents and commas between digits pass. Hex forms, currency signs, inf, nan and dangling
    // commas fail.
    const Case cases[] = {
        {u"0", true},      {u"2.5", true},   {u" 3 ", true},      {u"-4", true},
        {u"+4", true},     {u".5", true},    {u"5.", true},       {u"1e5", true},
        {u"1E-5", true},   {u"1,000", true}, {u"12,345.5", true}, {u"", false},
        {u"   ", false},   {u"-", false},    {u".", false},       {u"1e", false},
        {u"e5", false},    {u"inf", false},  {u"nan", false},     {u"Infinity", false},
        {u"0x1F", false},  {u"&H1F", false}, {u"$5", false},      {u"1,", false},
        {u",1", false},    {u"1..2", false}, {u"1 2", false},     {u"abc", false},
        {u"1.2.3", false}, {u"\t1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNumeric(c.text), c.expected) << show(c.text);
}

TEST(ModJavaScript, IsValidName) {
    // 255 characters is the longest accepted name and 256 is refused. The empty string counts as
    // valid.
    const String longName(256, u'a');
    const String longestName(255, u'a');
    EXPECT_FALSE(IsValidName(longName));
    EXPECT_TRUE(IsValidName(longestName));
    // Dots, brackets, parentheses and quotes inside a name are accepted. A leading digit, a blank,
    // a hyphen, a dollar sign or a reserved word in any case is refused, while export and labeled
    // are allowed.
    const Case cases[] = {
        {u"total", true},
        {u"my_var", true},
        {u"document.forms[0]", true},
        {u"\u00C9l\u00E9ment", true},
        {u"f(x)='a'", true},
        {u"export", true},
        {u"labeled", true},
        {u"", true},
        {u"inf", true},
        {u"nan", true},
        {u"2abc", false},
        {u"1e5", false},
        {u".5", false},
        {u"my var", false},
        {u"a-b", false},
        {u"$x", false},
        {u"\"word\"", false},
        {u" x", false},
        {u"class", false},
        {u"CLASS", false},
        {u"Typeof", false},
        {u"short", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidName(c.text), c.expected) << show(c.text);
    // Each listed character, placed between two letters, must make the name invalid.
    for (char16_t refused : StringView(u"^+?@%*#$!-,&/\\"))
        EXPECT_FALSE(IsValidName(String(u"a") + refused + u"b")) << char(refused);
}

TEST(ModJavaScript, IsNotReservedWord) {
    // NULL being refused shows the match ignores case. " null" and "nulls" being accepted show it
    // compares the whole text without trimming.
    const Case cases[] = {
        {u"null", false},   {u" null", true},      {u"NULL", false},  {u"instanceof", false},
        {u"delete", false}, {u"protected", false}, {u"export", true}, {u"labeled", true},
        {u"nulls", true},   {u"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNotReservedWord(c.text), c.expected) << show(c.text);
}

TEST(ModJavaScript, NeedsQuotes) {
    // Text with a blank needs quotes unless it already starts or ends with a double quote. Empty
    // text needs none.
    const Case cases[] = {
        {u"hello world", true},
        {u"hello", false},
        {u"\"hello world\"", false},
        {u"\"hello world", false},
        {u"hello world\"", false},
        {u"", false},
        {u" ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeedsQuotes(c.text), c.expected) << show(c.text);
}
