// The rules that the dialogs of the Math.pow, two-box and Date wizards apply to what the
// author types: the leading number and the name key filter.
#include "LeadingNumber.h"
#include "frmJscString2.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zova;
using namespace zova::jsc;

// Blanks and tabs are skipped anywhere, so "1 2" gives 12 and "- 8" gives -8. Reading stops at the
// first character that cannot continue a number: "2x" gives 2, "1..2" gives 1, "3-4" gives 3 and
// "0x10" gives 0. Text with no digits, such as "-", "x" or "e5", gives 0.
TEST(DialogRules, LeadingNumberReadsAsFarAsTheTextFormsANumber) {
    struct Case {
        StringView text;
        double expected;
    } cases[] = {
        {u"", 0},        {u"0", 0},         {u"0.0", 0},    {u"-", 0},    {u"x", 0},    {u"2x", 2},
        {u" 12 ", 12},   {u"1 2", 12},      {u"-3", -3},    {u"+4", 4},   {u".5", 0.5}, {u"5.", 5},
        {u"1.5e2", 150}, {u"2e", 2},        {u"2e-1", 0.2}, {u"1..2", 1}, {u"0x10", 0}, {u"\t7", 7},
        {u"75", 75},     {u"12345", 12345}, {u"- 8", -8},   {u"e5", 0},   {u"3-4", 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << toUtf8(c.text);
}

// Overflow becomes infinity with the number's sign, and underflow becomes 0. Long runs of zeros,
// or an exponent that cancels a long mantissa, still give the exact value: "1", then 400 zeros,
// then "e-400" gives 1.
TEST(DialogRules, ANumberTooLargeForADoubleLiesBeyondEveryLimit) {
    const double huge = std::numeric_limits<double>::infinity();
    const String digits400(400, u'9');
    const String zeros400(400, u'0');
    struct Case {
        String text;
        double expected;
    } cases[] = {
        {digits400, huge},
        {u"-" + digits400, -huge},
        {u"1" + zeros400 + u"x", huge},
        {u"1e400", huge},
        {u"1e99999999999999999999", huge},
        {u"0.0" + zeros400 + u"1e400", 0.01},
        {u"0." + zeros400 + u"1", 0},
        {u"1e-400", 0},
        {u"-1e-400", 0},
        {u"0.1e-99999999999999999999", 0},
        {zeros400 + u"31", 31},
        {u"1" + zeros400 + u"e-400", 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << toUtf8(c.text).substr(0, 20);
}

// Only ASCII letters, digits and control codes below 32 pass. Any other key, including blank, 127
// and accented letters, is set to 0.
TEST(DialogRules, NameKeysAreAsciiLettersAndDigitsAndControlKeys) {
    struct Case {
        int16_t key;
        bool passes;
    } cases[] = {
        {'a', true},  {'z', true},  {'A', true},   {'Z', true},  {'0', true},   {'9', true},
        {8, true},    {13, true},   {31, true},    {' ', false}, {'_', false},  {'$', false},
        {'.', false}, {'"', false}, {'\'', false}, {',', false}, {0xE9, false}, {127, false},
    };
    for (const auto& c : cases) {
        int16_t key = c.key;
        filterNameKey(key);
        EXPECT_EQ(key, c.passes ? c.key : 0) << c.key;
    }
}
