// The runtime's conversion rules, one row per input: the exact result or the error number.
#include "Platform/Automation/Variant.h"
#include "Platform/Automation/AutomationError.h"

#include <gtest/gtest.h>

#include <limits>

namespace zova {
namespace {

// Conv names the five conversions under test; convName labels a row in the trace and convert calls
// the matching Variant method.
enum class Conv { CLng, CInt, CDbl, CBool, CStr };

const char* convName(Conv c) {
    switch (c) {
    case Conv::CLng:
        return "CLng";
    case Conv::CInt:
        return "CInt";
    case Conv::CDbl:
        return "CDbl";
    case Conv::CBool:
        return "CBool";
    case Conv::CStr:
        return "CStr";
    }
    return "?";
}

// The result is wrapped back in a Variant so that the row can check its type as well as its value;
// the final return is reached only for a value outside the enum.
Variant convert(const Variant& v, Conv c) {
    switch (c) {
    case Conv::CLng:
        return v.toLong();
    case Conv::CInt:
        return v.toInteger();
    case Conv::CDbl:
        return v.toDouble();
    case Conv::CBool:
        return v.toBool();
    case Conv::CStr:
        return v.toString();
    }
    return {};
}

// A row with a nonzero error must make the conversion throw an AutomationError with that number,
// and its expected value is then unused.
struct Row {
    const char* input;
    Variant value;
    Conv conv;
    Variant expected; // exact type and value
    int32_t error = 0;
};

Row ok(const char* input, Variant value, Conv conv, Variant expected) {
    return {input, std::move(value), conv, std::move(expected), 0};
}
Row fails(const char* input, Variant value, Conv conv, int32_t error) {
    return {input, std::move(value), conv, Variant(), error};
}

// These helpers fix the width of a value: lng(7) is a 32-bit Long and integer(7) a 16-bit Integer,
// which the type check below tells apart.
Variant lng(int32_t v) {
    return Variant(v);
}
Variant integer(int16_t v) {
    return Variant(v);
}
Variant str(const char16_t* s) {
    return Variant(s);
}

TEST(VariantConversion, ConformanceTable) {
    using C = Conv;
    // Empty converts to 0, 0.0, False or an empty string, whereas Null makes every conversion fail
    // with error 94.
    const Variant empty, null = Variant::null();
    // Doubles round half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives 0.
    // Rounding comes before the range check, so 2147483646.5 gives 2147483646, but 2147483647.5
    // rounds to 2147483648 and fails with 6. Likewise Long 40000 and "40000" fail with 6 as CInt.
    // True is -1. Strings are trimmed, and "&H" and "&O" prefixes read hex and octal, so "&HFFFF"
    // gives -1 both as CInt and as CLng while "&H10000" gives 65536. Unparsable strings, the empty
    // string and Missing fail with 13.
    const std::vector<Row> rows = {
        ok("Empty", empty, C::CLng, lng(0)),
        ok("Empty", empty, C::CInt, integer(0)),
        ok("Empty", empty, C::CDbl, 0.0),
        ok("Empty", empty, C::CBool, false),
        ok("Empty", empty, C::CStr, str(u"")),
        fails("Null", null, C::CLng, 94),
        fails("Null", null, C::CInt, 94),
        fails("Null", null, C::CDbl, 94),
        fails("Null", null, C::CBool, 94),
        fails("Null", null, C::CStr, 94),
        ok("Integer 7", integer(7), C::CLng, lng(7)),
        ok("Integer 7", integer(7), C::CInt, integer(7)),
        ok("Integer 7", integer(7), C::CDbl, 7.0),
        ok("Integer 7", integer(7), C::CBool, true),
        ok("Integer -32768", integer(-32768), C::CStr, str(u"-32768")),
        ok("Integer 0", integer(0), C::CBool, false),
        ok("Long 40000", lng(40000), C::CLng, lng(40000)),
        fails("Long 40000", lng(40000), C::CInt, 6),
        ok("Long -32768", lng(-32768), C::CInt, integer(-32768)),
        fails("Long -32769", lng(-32769), C::CInt, 6),
        ok("Long 40000", lng(40000), C::CStr, str(u"40000")),
        ok("Long 0", lng(0), C::CBool, false),
        ok("Double 2.5", 2.5, C::CLng, lng(2)),
        ok("Double 3.5", 3.5, C::CLng, lng(4)),
        ok("Double -2.5", -2.5, C::CLng, lng(-2)),
        ok("Double -3.5", -3.5, C::CLng, lng(-4)),
        ok("Double 2.5", 2.5, C::CInt, integer(2)),
        ok("Double 0.5", 0.5, C::CInt, integer(0)),
        ok("Double 1.5", 1.5, C::CInt, integer(2)),
        ok("Double 2.6", 2.6, C::CLng, lng(3)),
        ok("Double 2147483646.5", 2147483646.5, C::CLng, lng(2147483646)),
        fails("Double 2147483647.5", 2147483647.5, C::CLng, 6),
        ok("Double -2147483648.5", -2147483648.5, C::CLng, lng(INT32_MIN)),
        fails("Double -2147483649", -2147483649.0, C::CLng, 6),
        ok("Double 32766.5", 32766.5, C::CInt, integer(32766)),
        fails("Double 32767.5", 32767.5, C::CInt, 6),
        ok("Double -32768.5", -32768.5, C::CInt, integer(-32768)),
        fails("Double 1e300", 1e300, C::CLng, 6),
        ok("Double 2.5", 2.5, C::CDbl, 2.5),
        ok("Double 0.1", 0.1, C::CBool, true),
        ok("Double 0", 0.0, C::CBool, false),
        ok("Double 2.5", 2.5, C::CStr, str(u"2.5")),
        ok("True", true, C::CLng, lng(-1)),
        ok("True", true, C::CInt, integer(-1)),
        ok("True", true, C::CDbl, -1.0),
        ok("True", true, C::CStr, str(u"True")),
        ok("False", false, C::CLng, lng(0)),
        ok("False", false, C::CStr, str(u"False")),
        ok("\" 12 \"", str(u" 12 "), C::CLng, lng(12)),
        ok("\" 12 \"", str(u" 12 "), C::CInt, integer(12)),
        ok("\" 12 \"", str(u" 12 "), C::CDbl, 12.0),
        ok("\" 12 \"", str(u" 12 "), C::CBool, true),
        ok("\" 12 \"", str(u" 12 "), C::CStr, str(u" 12 ")),
        ok("\"-12\"", str(u"-12"), C::CLng, lng(-12)),
        ok("\"2.5\"", str(u"2.5"), C::CLng, lng(2)),
        ok("\"3.5\"", str(u"3.5"), C::CInt, integer(4)),
        fails("\"40000\"", str(u"40000"), C::CInt, 6),
        ok("\"&HFF\"", str(u"&HFF"), C::CLng, lng(255)),
        ok("\"&hff\"", str(u"&hff"), C::CInt, integer(255)),
        ok("\"&HFFFF\"", str(u"&HFFFF"), C::CInt, integer(-1)),
        ok("\"&HFFFF\"", str(u"&HFFFF"), C::CLng, lng(-1)),
        ok("\"&H10000\"", str(u"&H10000"), C::CLng, lng(65536)),
        ok("\"&HFFFFFFFF\"", str(u"&HFFFFFFFF"), C::CLng, lng(-1)),
        ok("\"&O17\"", str(u"&O17"), C::CLng, lng(15)),
        fails("\"&O8\"", str(u"&O8"), C::CLng, 13),
        fails("\"&H\"", str(u"&H"), C::CLng, 13),
        ok("\"1e3\"", str(u"1e3"), C::CLng, lng(1000)),
        ok("\"1e3\"", str(u"1e3"), C::CDbl, 1000.0),
        ok("\"1.5E-1\"", str(u"1.5E-1"), C::CDbl, 0.15),
        fails("\"1e\"", str(u"1e"), C::CDbl, 13),
        fails("\"1.2.3\"", str(u"1.2.3"), C::CDbl, 13),
        fails("\"abc\"", str(u"abc"), C::CLng, 13),
        fails("\"abc\"", str(u"abc"), C::CInt, 13),
        fails("\"abc\"", str(u"abc"), C::CDbl, 13),
        fails("\"abc\"", str(u"abc"), C::CBool, 13),
        ok("\"abc\"", str(u"abc"), C::CStr, str(u"abc")),
        fails("\"\"", str(u""), C::CLng, 13),
        fails("\"\"", str(u""), C::CInt, 13),
        fails("\"\"", str(u""), C::CDbl, 13),
        fails("\"\"", str(u""), C::CBool, 13),
        ok("\"True\"", str(u"True"), C::CBool, true),
        ok("\"false\"", str(u"false"), C::CBool, false),
        ok("\"0\"", str(u"0"), C::CBool, false),
        fails("\"True\"", str(u"True"), C::CLng, 13),
        fails("\"True\"", str(u"True"), C::CDbl, 13),
        fails("Missing", Variant::missing(), C::CLng, 13),
        fails("Missing", Variant::missing(), C::CStr, 13),
    };
    for (const auto& row : rows) {
        // The trace reads like "CInt(Long 40000)", so a failing row can be found in the table.
        SCOPED_TRACE(std::string(convName(row.conv)) + "(" + row.input + ")");
        // An error row passes only when the conversion throws an AutomationError carrying the
        // row's number; reaching ADD_FAILURE means nothing was thrown.
        if (row.error) {
            try {
                convert(row.value, row.conv);
                ADD_FAILURE() << "expected error " << row.error;
            } catch (const AutomationError& e) {
                EXPECT_EQ(e.number(), row.error);
            }
        } else {
            try {
                Variant got = convert(row.value, row.conv);
                // The type is checked on its own, so a result of the wrong width shows up plainly,
                // apart from a wrong value.
                EXPECT_EQ(got.type(), row.expected.type());
                // On failure the value obtained is shown through its own string conversion.
                EXPECT_TRUE(got == row.expected) << toUtf8(got.toString());
            } catch (const AutomationError& e) {
                ADD_FAILURE() << "unexpected error " << e.number();
            }
        }
    }
}

// Empty and an empty ObjectRef both give a null object, while a number throws err::ObjectRequired.
// convertTo(Long) parses "5" into Long 5, Any leaves the value as it is, and Missing stays
// missing.
TEST(VariantConversion, ObjectsAndDeclaredTypes) {
    EXPECT_EQ(Variant().toObject(), nullptr);
    EXPECT_EQ(Variant(ObjectRef{}).toObject(), nullptr);
    try {
        Variant(int32_t(1)).toObject();
        FAIL() << "a number is no object";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::ObjectRequired);
    }
    EXPECT_EQ(Variant(u"5").convertTo(VarType::Long), Variant(int32_t(5)));
    EXPECT_EQ(Variant(u"x").convertTo(VarType::Any), Variant(u"x"));
    EXPECT_TRUE(Variant::missing().convertTo(VarType::Missing).isMissing());
}

// sameValue compares numbers by value across Integer, Long and Double, whereas == also tells
// Integer 2 from Long 2. The string "2" is never the same value as the number 2, and Empty and an
// empty ObjectRef are the same in either order.
TEST(VariantComparison, SameValueComparesNumbersAcrossWidths) {
    EXPECT_TRUE(Variant(int16_t(2)).sameValue(Variant(int32_t(2))));
    EXPECT_TRUE(Variant(2.0).sameValue(Variant(int32_t(2))));
    EXPECT_FALSE(Variant(int16_t(2)) == Variant(int32_t(2)));
    EXPECT_FALSE(Variant(u"2").sameValue(Variant(int32_t(2))));
    EXPECT_TRUE(Variant(ObjectRef{}).sameValue(Variant()));
    EXPECT_TRUE(Variant().sameValue(Variant(ObjectRef{})));
    EXPECT_TRUE(Variant::null().sameValue(Variant::null()));
}

// Values keep 15 significant digits, so 2/3 ends in 7. Plain notation holds from 0.0001 to 1e14;
// beyond that range E notation is used, with a sign and at least two exponent digits (1e15 gives
// "1E+15", 1e-5 gives "1E-05"). -0.0 prints as "0".
TEST(FormatDouble, WritesFifteenSignificantDigitsAsTheRuntime) {
    const std::pair<double, const char16_t*> rows[] = {
        {0.0, u"0"},
        {-0.0, u"0"},
        {0.1, u"0.1"},
        {100.0, u"100"},
        {-1.5, u"-1.5"},
        {1e14, u"100000000000000"},
        {1e15, u"1E+15"},
        {0.0001, u"0.0001"},
        {1e-5, u"1E-05"},
        {1.0 / 3.0, u"0.333333333333333"},
        {2.0 / 3.0, u"0.666666666666667"},
        {123456789012345678.0, u"1.23456789012346E+17"},
        {1e300, u"1E+300"},
        {std::numeric_limits<double>::max(), u"1.79769313486232E+308"},
        {-2.5e-10, u"-2.5E-10"},
    };
    for (const auto& [value, text] : rows) {
        SCOPED_TRACE(value);
        // Both sides are compared as UTF-8 so that a mismatch prints readably.
        EXPECT_EQ(toUtf8(formatDouble(value)), toUtf8(text));
    }
}

} // namespace
} // namespace zova
