#include "LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace zova::jsc {

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// For a number that a double cannot hold: true when it is too large, false when it is
// too close to 0. `number` is a sign, digits with at most one ".", and an exponent.
bool beyondTheLargestDouble(const std::string& number) {
    const size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    // The power of ten of the first significant digit, before the exponent.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return false;
    long long power = first < point ? static_cast<long long>(point - first) - 1
                                    : -static_cast<long long>(first - point);
    if (e != std::string::npos) {
        // The exponent's digits, added one at a time so that no count of them overflows.
        long long exponent = 0;
        const bool negative = number[e + 1] == '-';
        for (size_t i = e + 1; i < number.size(); ++i)
            if (number[i] >= '0' && number[i] <= '9' && exponent < 1'000'000)
                exponent = exponent * 10 + (number[i] - '0');
        power += negative ? -exponent : exponent;
    }
    return power > 0;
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
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too large: above every limit a box is cut to (below every one when negative).
        if (!beyondTheLargestDouble(number))
            return 0;
        const double huge = std::numeric_limits<double>::infinity();
        return number.front() == '-' ? -huge : huge;
    }
    return value;
}

} // namespace zova::jsc
