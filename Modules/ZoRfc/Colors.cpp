/*
 * Converts among colour names, "#RRGGBB" texts and decimal colour numbers, where a number is red +
 * 256 x green + 65536 x blue. Names are found in any case in the sorted name table, and malformed
 * hexadecimal or decimal input raises a type mismatch.
 */
#include "Colors.h"

#include "ColorTables.h"
#include "LowerCaseKeys.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Automation/Variant.h"

namespace zova::rfc {

namespace {

// Any character outside 0-9, a-f and A-F throws, so "#12G456" fails instead of giving 0.
int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    throw AutomationError(err::TypeMismatch);
}

int32_t hexPair(StringView text, size_t at) {
    return hexDigit(text[at]) * 16 + hexDigit(text[at + 1]);
}

constexpr char16_t HexDigits[] = u"0123456789ABCDEF";

void appendHexPair(String& out, int32_t value) {
    out += HexDigits[value / 16];
    out += HexDigits[value % 16];
}

} // namespace

int32_t NamedColorToHexColor(StringView name) {
    if (name.empty())
        return ButtonTextColor;
    const NamedColor* row = findNoCase(colorNumbers, &NamedColor::name, name);
    return row ? row->number : 0;
}

// For example, "#FF8000" gives 255 + 256 x 128 + 65536 x 0 = 33023. The length checks guarantee
// six characters for the three hexPair calls.
int32_t HtmlColorToHexColor(StringView htmlColor) {
    size_t first;
    if (htmlColor.size() == 7 && htmlColor[0] == u'#')
        first = 1;
    else if (htmlColor.size() == 6)
        first = 0;
    else
        return 0;
    return rgb(hexPair(htmlColor, first), hexPair(htmlColor, first + 2),
               hexPair(htmlColor, first + 4));
}

String HexColorToHtmlColor(StringView decimalColor) {
    double number = 0;
    if (!parseNumber(decimalColor, number))
        throw AutomationError(err::TypeMismatch);
    if (number < 0 || number > 16777215)
        return String();
    // A fractional number is rounded as the runtime rounds to a whole number.
    const int32_t color = Variant(number).toLong();
    String out;
    out.reserve(7);
    out += u'#';
    // 33023 splits into 255, 128 and 0, giving "#FF8000"; the range check above keeps each pair
    // within 0 to 255.
    appendHexPair(out, color % 256);
    appendHexPair(out, color / 256 % 256);
    appendHexPair(out, color / 65536);
    return out;
}

} // namespace zova::rfc
