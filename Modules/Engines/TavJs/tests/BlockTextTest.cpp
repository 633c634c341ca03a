/*
 * Checks the BlockText helpers: the opening line of each block kind, the placeholder chosen by
 * language, and the whole block that blockWrite builds. That block is assembled from the kept
 * selection, the opening, the placeholder and an optional else block. Language 1 gives French, and
 * the other values tried here give English.
 */
#include "Modules/Engines/TavJs/BlockText.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::jsc;

namespace {

struct OpeningCase {
    String got;
    String expected;
};

// Answers are pasted exactly as given. The padded " a " keeps its blanks, so two spaces come
// before the first semicolon. An empty parameter list still leaves a space before "()".
TEST(BlockText, OpeningLinesKeepTheAnswersAsTyped) {
    const OpeningCase cases[] = {
        {forOpening(u"i = 0", u"i < 10", u"i++"), u"for (i = 0 ; i < 10 ; i++) {"},
        {forOpening(u" a ", u"b", u"c"), u"for ( a  ; b ; c) {"},
        {forInOpening(u"p", u"document"), u"for (p in document) {"},
        {functionOpening(u"init", u""), u"function init () {"},
        {functionOpening(u"add", u"a, b"), u"function add (a, b) {"},
        {ifOpening(u"x == \"a b\""), u"if (x == \"a b\") {"},
        {whileOpening(u"n > 0"), u"while (n > 0) {"},
        {withOpening(u"Math"), u"with (Math) {"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toUtf8(c.got), toUtf8(c.expected));
}

struct PlaceholderCase {
    BlockKind kind;
    int32_t language;
    const char16_t* text;
    size_t length;
};

TEST(BlockText, PlaceholdersFollowTheLanguage) {
    const PlaceholderCase cases[] = {
        {BlockKind::For, 2, u"Insert statements here", 22},
        {BlockKind::ForIn, 2, u"Insert statements here", 22},
        {BlockKind::Function, 1, u"Placez vos routines ici", 23},
        {BlockKind::IfElse, 2, u"Insert If statements here", 25},
        {BlockKind::IfElse, 1, u"Placez vos routines If ici", 26},
        {BlockKind::While, 2, u"Insert While statements here", 28},
        {BlockKind::While, 1, u"Placez vos routines While ici", 29},
        {BlockKind::With, 2, u"Insert With statements here", 27},
        {BlockKind::With, 1, u"Placez vos routines With ici", 28},
        // Any language but 1 is English.
        {BlockKind::For, 0, u"Insert statements here", 22},
        {BlockKind::With, 7, u"Insert With statements here", 27},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(blockPlaceholder(c.kind, c.language), StringView(c.text));
        // placeholderLength must equal the placeholder's length, for example 22 for "Insert
        // statements here", whatever the opening and selection are.
        EXPECT_EQ(blockWrite(c.kind, u"", u"x", c.language).placeholderLength,
                  static_cast<int32_t>(c.length));
    }
    EXPECT_EQ(elsePlaceholder(2), StringView(u"Insert Else statements here"));
    EXPECT_EQ(elsePlaceholder(1), StringView(u"Placez vos routines Else ici"));
}

TEST(BlockText, WholeBlockWithAndWithoutSelection) {
    // With no selection, lead stays empty and whole() joins the opening, the placeholder and "}"
    // with CRLF. A selection such as "x = 1;" comes first and is followed by its own CRLF.
    const auto plain = blockWrite(BlockKind::For, u"", forOpening(u"i = 0", u"i < 10", u"i++"), 2);
    EXPECT_EQ(plain.lead, u"");
    EXPECT_EQ(toUtf8(plain.whole()), "for (i = 0 ; i < 10 ; i++) {\r\nInsert statements here\r\n}");

    const auto selected = blockWrite(BlockKind::While, u"x = 1;", whileOpening(u"go"), 1);
    EXPECT_EQ(toUtf8(selected.whole()),
              "x = 1;\r\nwhile (go) {\r\nPlacez vos routines While ici\r\n}");
}

// The else block is built only for IfElse when the flag is true, and While ignores the flag. The
// else text starts with CRLF, so it follows the closing brace on a new line.
TEST(BlockText, ElseBlockOnlyForIfElseWhenAsked) {
    const auto without = blockWrite(BlockKind::IfElse, u"", ifOpening(u"a"), 2, false);
    EXPECT_EQ(without.elseBlock, u"");
    const auto with = blockWrite(BlockKind::IfElse, u"", ifOpening(u"a"), 2, true);
    EXPECT_EQ(toUtf8(with.whole()), "if (a) {\r\nInsert If statements here\r\n}\r\nelse {\r\n"
                                    "Insert Else statements here\r\n}");
    const auto french = blockWrite(BlockKind::IfElse, u"", ifOpening(u"a"), 1, true);
    EXPECT_EQ(toUtf8(french.elseBlock), "\r\nelse {\r\nPlacez vos routines Else ici\r\n}");
    EXPECT_EQ(blockWrite(BlockKind::While, u"", u"w", 2, true).elseBlock, u"");
}

} // namespace
