/*
 * Checks the statement texts the JScript wizards insert and the comment boxes they read. break,
 * return, var and new put the answer after their keyword exactly as typed, and an empty label or
 * return value leaves the bare keyword. selectionLead adds CRLF only to a nonempty selection. The
 * tests also check which line counts a comment box accepts, and how the comment texts pick their
 * language.
 */
#include "Modules/Engines/TavJs/StatementText.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::jsc;

namespace {

// Spaces are never trimmed: " a b " after "break " gives two spaces before a, and returnText(u" ")
// ends in two spaces.
TEST(StatementText, TextsKeepTheAnswersAsTyped) {
    const std::pair<String, const char*> cases[] = {
        {breakWithSelection(u"outer"), "break outer"},
        {breakWithSelection(u" a b "), "break  a b "},
        {breakWithLabel(u""), "break"},
        {breakWithLabel(u"loop1"), "break loop1"},
        {returnText(u""), "return"},
        {returnText(u"x"), "return x"},
        {returnText(u" "), "return  "},
        {varText(u"total", u"0"), "var total = 0"},
        {varText(u"s", u"a b"), "var s = a b"},
        {newText(u"Array()"), "new Array()"},
        {newText(u"MyType(1)"), "new MyType(1)"},
        {selectionLead(u""), ""},
        {selectionLead(u"x++;"), "x++;\r\n"},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(toUtf8(got), expected);
    // Language 1 gives the French text; 2 and 0 both give the English one.
    EXPECT_EQ(commentSingleText(1), StringView(u"// Inserez votre commentaire ici"));
    EXPECT_EQ(commentSingleText(2), StringView(u"// Insert Comment Here"));
    EXPECT_EQ(commentSingleText(0), StringView(u"// Insert Comment Here"));
}

TEST(StatementText, CommentLineCountIsReadAndChecked) {
    // Accepted counts run from 1 to 32767, the int16_t maximum, and surrounding spaces are
    // allowed; zero, negatives, 32768, an empty box and trailing letters give nullopt.
    const std::pair<const char16_t*, std::optional<int16_t>> cases[] = {
        {u"2", 2},
        {u"3", 3},
        {u"15000", 15000},
        {u"15001", 15001},
        {u"20000", 20000},
        {u"32767", 32767},
        {u" 5 ", 5},
        {u"1", 1},
        {u"0", std::nullopt},
        {u"-4", std::nullopt},
        {u"32768", std::nullopt},
        {u"40000", std::nullopt},
        {u"", std::nullopt},
        {u"12abc", std::nullopt},
        {u"abc", std::nullopt},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(commentLineCount(typed), expected) << toUtf8(typed);
}

TEST(StatementText, CommentBlocksByCountAndLanguage) {
    // Two lines fit in one write, with the opening and closing marks in the same string and CRLF
    // between them.
    const auto two = commentMultipleWrites(2, 2);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(toUtf8(two[0]), "/* Insert Comment Here\r\nInsert Comment Here */\r\n");

    const auto three = commentMultipleWrites(3, 2);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(toUtf8(three[0]), "/* Insert Comment Here\r\n");
    EXPECT_EQ(toUtf8(three[1]), "* Insert Comment Here\r\n");
    EXPECT_EQ(toUtf8(three[2]), "Insert Comment Here */\r\n");

    // Five lines give three middle lines, checked in the loop from index 1 to 3.
    const auto five = commentMultipleWrites(5, 1);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(toUtf8(five[0]), "/* Inserez votre commentaire ici\r\n");
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(toUtf8(five[i]), "* Inserez votre commentaire ici\r\n");
    EXPECT_EQ(toUtf8(five[4]), "Inserez votre commentaire ici */\r\n");
}

} // namespace
