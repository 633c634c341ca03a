/*
 * Tables of cases for three text builders, where an empty optional means nothing is written.
 * dateParseText decides between quoting the text and passing it as a name. globalCallText refuses
 * an argument no longer than the given count. arrayCallText joins the kept text, the variable, the
 * member and the argument.
 */
#include "Modules/Engines/TavJs/ArrayDialogWizards.h"
#include "Modules/Engines/TavJs/DateGetterWizards.h"
#include "Modules/Engines/TavJs/GlobalFunctionWizards.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zova;
using namespace zova::jsc;

namespace {

TEST(DateParseText, SelectionOrTypedText) {
    struct Case {
        const char16_t* text;
        bool selected;
        std::optional<String> written;
    };
    // A selection is always written, and is left unquoted when, once trimmed, it is a name or
    // empty, while "12" and "while" get quotes. Typed text is tested untrimmed, so " when" is
    // quoted. Empty or blank typed text writes nothing.
    const Case cases[] = {
        {u"Dec 25, 1995", true, u"Date.parse(\"Dec 25, 1995\")"},
        {u"birthday", true, u"Date.parse(birthday)"},
        {u" birthday ", true, u"Date.parse( birthday )"}, // a name once trimmed
        {u"  ", true, u"Date.parse(  )"},                 // a selection is always written
        {u"12", true, u"Date.parse(\"12\")"},
        {u"while", true, u"Date.parse(\"while\")"},
        {u"12", false, u"Date.parse(\"12\")"},
        {u" when", false, u"Date.parse(\" when\")"}, // typed texts are tested as typed
        {u"d1", false, u"Date.parse(d1)"},
        {u"", false, std::nullopt},
        {u"   ", false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateParseText(c.text, c.selected), c.written) << toUtf8(c.text);
}

TEST(GlobalCallText, ArgumentLongEnough) {
    struct Case {
        const char16_t* function;
        const char16_t* argument;
        size_t longerThan;
        std::optional<String> written;
    };
    // The argument must be longer than longerThan. With 2, the two-character "\"\"" is refused,
    // while the three-character "\" \"" is written.
    const Case cases[] = {
        {u"escape(", u"\"a b\"", 0, u"escape(\"a b\")"},
        {u"escape(", u"", 0, std::nullopt},
        {u"eval(", u"\"\"", 2, std::nullopt}, // the quotes of an empty text only
        {u"eval(", u"\" \"", 2, u"eval(\" \")"},
        {u"parseInt(", u"\"42\"", 2, u"parseInt(\"42\")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(globalCallText(c.function, c.argument, c.longerThan), c.written)
            << toUtf8(c.argument);
}

TEST(ArrayCallText, SelectionVariableMemberArgument) {
    struct Case {
        const char16_t* kept;
        const char16_t* variable;
        const char16_t* member;
        const char16_t* argument;
        const char16_t* written;
    };
    const Case cases[] = {
        {u"", u"arr", u".sort(", u"", u"arr.sort()"},
        {u"a + b", u"x", u".push(", u"1, 2", u"a + bx.push(1, 2)"},
        {u"", u"arr", u".join(", u"\", \"", u"arr.join(\", \")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(arrayCallText(c.kept, c.variable, c.member, c.argument), String(c.written));
}

} // namespace
