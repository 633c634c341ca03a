#include "LeadingNumber.h"

namespace zova::jsc {

namespace {
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

double leadingNumber(StringView text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        sign = text[i++] == u'-' ? -1 : 1;
    double value = 0;
    while (i < text.size() && isDigit(text[i]))
        value = value * 10 + (text[i++] - u'0');
    if (i < text.size() && text[i] == u'.') {
        double scale = 0.1;
        for (++i; i < text.size() && isDigit(text[i]); ++i, scale /= 10)
            value += (text[i] - u'0') * scale;
    }
    return sign * value;
}

} // namespace zova::jsc
