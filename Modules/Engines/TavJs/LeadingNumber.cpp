#include "LeadingNumber.h"

#include <charconv>
#include <string>

namespace zova::jsc {

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

double LeadingNumber(StringView text) {
    std::string number;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
    };
    // Copies the digits from here on; true when there was at least one.
    auto digits = [&] {
        bool any = false;
        for (skipBlanks(); i < text.size() && isDigit(text[i]); skipBlanks()) {
            number += static_cast<char>(text[i++]);
            any = true;
        }
        return any;
    };
    auto sign = [&] {
        skipBlanks();
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            number += static_cast<char>(text[i++]);
    };

    sign();
    bool mantissa = digits();
    skipBlanks();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        number += '.';
        mantissa = digits() || mantissa;
    }
    if (!mantissa)
        return 0;
    skipBlanks();
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        const size_t before = number.size();
        const size_t at = i++;
        number += 'e';
        sign();
        if (!digits()) {
            number.resize(before);
            i = at;
        }
    }
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

} // namespace zova::jsc
