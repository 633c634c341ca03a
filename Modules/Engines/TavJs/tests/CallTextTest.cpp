// The texts that the Math.pow, constructor and prototype, two-box, Date setter and
// Date.UTC wizards build, as tables of cases.
#include "ConstructorWizards.h"
#include "DateSetterWizards.h"
#include "DateUtcWizard.h"
#include "MathWizards.h"
#include "TwoBoxMemberFlow.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::jsc;

// A non-empty selection is followed by " = " and is not trimmed, so two blanks give three spaces
// before "=". An empty selection leaves only a leading space. The base and exponent are written
// unchecked, as "2x" shows.
TEST(CallText, MathPowJoinsTheSelectionAsTheVariable) {
    struct Case {
        StringView selection, base, exponent, expected;
    } cases[] = {
        {u"", u"2", u"1", u" Math.pow(2,1)"},
        {u"y", u"2", u"1", u"y = Math.pow(2,1)"},
        {u"  ", u"10", u"2x", u"   = Math.pow(10,2x)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mathPowText(c.selection, c.base, c.exponent), c.expected);
}

// Only the argument is trimmed: " 3 " becomes "3", and blanks alone give "new Date()". The
// constructor text already holds its opening parenthesis.
TEST(CallText, ConstructorTrimsOnlyTheArgument) {
    struct Case {
        StringView variable, constructor, argument, expected;
    } cases[] = {
        {u"list", u"new Array(", u" 3 ", u"list = new Array(3)"},
        {u"s", u"new String(", u"'abc'", u"s = new String('abc')"},
        {u"d", u"new Date(", u"   ", u"d = new Date()"},
        {u"r", u"new RegExp(", u" /a b/ ", u"r = new RegExp(/a b/)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(constructorStatement(c.variable, c.constructor, c.argument), c.expected);
}

// The property loses its blanks, but the value is written as given. So " a, b " follows "= " and
// the result has two spaces after "=".
TEST(CallText, PrototypeTrimsOnlyTheProperty) {
    struct Case {
        StringView prototype, property, value, expected;
    } cases[] = {
        {u"String.prototype.", u"shout", u"doShout", u"String.prototype.shout = doShout"},
        {u"Array.prototype.", u" p ", u" a, b ", u"Array.prototype.p =  a, b "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prototypeStatement(c.prototype, c.property, c.value), c.expected);
}

// A selection flagged reserved is written unchanged, then a space, then the call, so " Return "
// gives " Return  a.search(b)". An unflagged selection is dropped.
TEST(CallText, TwoBoxCallKeepsASelectedReservedWordInFront) {
    struct Case {
        StringView selText;
        bool reserved;
        StringView object, argument, member, expected;
    } cases[] = {
        {u"", false, u"a", u"b", u".concat(", u"a.concat(b)"},
        {u"  msg ", false, u"msg", u"re", u".match(", u"msg.match(re)"},
        {u"return", true, u"a", u"b", u".search(", u"return a.search(b)"},
        {u" Return ", true, u"a", u"b", u".search(", u" Return  a.search(b)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(twoBoxCallText(c.selText, c.reserved, c.object, c.argument, c.member),
                  c.expected);
}

// An empty or blank selection, and "today" with or without blanks, is replaced by the call. "x =
// ", "for" and "2abc" are kept in front unchanged, with no space added.
TEST(CallText, DateSetterReplacesANameAndKeepsAnythingElse) {
    EXPECT_EQ(dateSetterCall(u"today", u".setHours(", u"12"), u"today.setHours(12)");
    struct Case {
        StringView selection, expected;
    } cases[] = {
        {u"", u"d.setDate(5)"},          {u"today", u"d.setDate(5)"},
        {u"  today  ", u"d.setDate(5)"}, {u"   ", u"d.setDate(5)"},
        {u"x = ", u"x = d.setDate(5)"},  {u"for", u"ford.setDate(5)"},
        {u"2abc", u"2abcd.setDate(5)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateSetterText(c.selection, u"d.setDate(5)"), c.expected) << toUtf8(c.selection);
}

TEST(CallText, DateUtcJoinsTheSixValuesWithoutBlanks) {
    // The six fields are joined in order with commas and no blanks.
    EXPECT_EQ(dateUtcCall({u"98", u"6", u"3", u"14", u"5", u"9"}), u"Date.UTC(98,6,3,14,5,9)");
    EXPECT_EQ(dateUtcCall({u"0", u"0", u"0", u"0", u"0", u"0"}), u"Date.UTC(0,0,0,0,0,0)");
}
