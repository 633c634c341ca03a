/*
 * Converts line ends by deleting one character: for example, "a\r\nb" becomes "a\nb" for Unix and
 * "a\rb" for Mac.
 */
#include "ModConvert.h"

#include "ScrPadProperties.h"

namespace zova::scrpad {

String ConvertLineEnds(StringView text, int32_t format) {
    char16_t dropped;
    if (format == sfUnix)
        dropped = u'\r';
    else if (format == sfMac)
        dropped = u'\n';
    else
        return String(text);
    String out;
    // The output is never longer than the input, so one reservation is enough.
    out.reserve(text.size());
    for (char16_t c : text)
        if (c != dropped)
            out += c;
    return out;
}

} // namespace zova::scrpad
