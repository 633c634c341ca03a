#include "Variant.h"

#include "AutomationError.h"
#include "Dispatch.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace zova {

const char* varTypeName(VarType t) {
    switch (t) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Integer: return "Integer";
    case VarType::Long: return "Long";
    case VarType::Double: return "Double";
    case VarType::Boolean: return "Boolean";
    case VarType::String: return "String";
    case VarType::Object: return "Object";
    case VarType::Missing: return "Missing";
    case VarType::Any: return "Variant";
    }
    return "?";
}

Variant Variant::null() {
    Variant v;
    v.v_ = NullT{};
    return v;
}

Variant Variant::missing() {
    Variant v;
    v.v_ = MissingT{};
    return v;
}

VarType Variant::type() const {
    switch (v_.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Integer;
    case 3: return VarType::Long;
    case 4: return VarType::Double;
    case 5: return VarType::Boolean;
    case 6: return VarType::String;
    case 7: return VarType::Object;
    default: return VarType::Missing;
    }
}

bool Variant::isNumeric() const {
    auto t = type();
    return t == VarType::Integer || t == VarType::Long || t == VarType::Double;
}

bool parseNumber(StringView s, double& out) {
    size_t i = 0, n = s.size();
    auto space = [&](size_t k) { return k < n && (s[k] == u' ' || s[k] == u'\t'); };
    while (space(i))
        ++i;
    while (n > i && (s[n - 1] == u' ' || s[n - 1] == u'\t'))
        --n;
    if (i >= n)
        return false;
    if (s[i] == u'&' && i + 1 < n) {
        char16_t kind = toLowerAscii(s[i + 1]);
        if (kind != u'h' && kind != u'o')
            return false;
        unsigned base = kind == u'h' ? 16 : 8;
        size_t start = i + 2;
        if (start >= n)
            return false;
        uint64_t value = 0;
        for (size_t k = start; k < n; ++k) {
            char16_t c = toLowerAscii(s[k]);
            unsigned d;
            if (c >= u'0' && c <= u'9')
                d = c - u'0';
            else if (base == 16 && c >= u'a' && c <= u'f')
                d = c - u'a' + 10;
            else
                return false;
            if (d >= base)
                return false;
            value = value * base + d;
            if (value > 0xFFFFFFFFull)
                return false;
        }
        // Four hexadecimal digits or fewer make a 16-bit value, more a 32-bit one.
        size_t digits = n - start;
        if (base == 16 && digits <= 4)
            out = static_cast<int16_t>(static_cast<uint16_t>(value));
        else
            out = static_cast<int32_t>(static_cast<uint32_t>(value));
        return true;
    }
    std::string ascii;
    bool digits = false, dot = false, exp = false;
    size_t k = i;
    if (s[k] == u'+' || s[k] == u'-')
        ascii.push_back(static_cast<char>(s[k++]));
    for (; k < n; ++k) {
        char16_t c = s[k];
        if (c >= u'0' && c <= u'9') {
            digits = true;
            ascii.push_back(static_cast<char>(c));
        } else if (c == u'.' && !dot && !exp) {
            dot = true;
            ascii.push_back('.');
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && digits && !exp) {
            exp = true;
            ascii.push_back('e');
            if (k + 1 < n && (s[k + 1] == u'+' || s[k + 1] == u'-'))
                ascii.push_back(static_cast<char>(s[++k]));
            if (k + 1 >= n)
                return false;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    char* end = nullptr;
    out = std::strtod(ascii.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

String formatDouble(double d) {
    if (d == 0)
        return u"0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", d);
    std::string s = buf;
    // "1E+015"-style exponents differ between C libraries; the runtime writes at least two
    // digits and no leading zeros beyond that.
    auto e = s.find('E');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e);
        char sign = s[e + 1];
        std::string digits = s.substr(e + 2);
        while (digits.size() > 2 && digits[0] == '0')
            digits.erase(0, 1);
        s = mant + "E" + sign + digits;
    }
    return fromUtf8(s);
}

namespace {

[[noreturn]] void fail(int32_t number) { throw AutomationError(number); }

double roundHalfEven(double d) {
    double r = std::nearbyint(d); // the default rounding mode rounds half to even
    return r;
}

} // namespace

double Variant::toDouble() const {
    switch (type()) {
    case VarType::Empty: return 0;
    case VarType::Null: fail(err::InvalidUseOfNull);
    case VarType::Integer: return std::get<int16_t>(v_);
    case VarType::Long: return std::get<int32_t>(v_);
    case VarType::Double: return std::get<double>(v_);
    case VarType::Boolean: return std::get<bool>(v_) ? -1 : 0;
    case VarType::String: {
        double d;
        if (!parseNumber(std::get<String>(v_), d))
            fail(err::TypeMismatch);
        return d;
    }
    default: fail(err::TypeMismatch);
    }
}

int32_t Variant::toLong() const {
    switch (type()) {
    case VarType::Integer: return std::get<int16_t>(v_);
    case VarType::Long: return std::get<int32_t>(v_);
    case VarType::Boolean: return std::get<bool>(v_) ? -1 : 0;
    case VarType::Empty: return 0;
    default: break;
    }
    double d = roundHalfEven(toDouble());
    if (!(d >= -2147483648.0 && d <= 2147483647.0))
        fail(err::Overflow);
    return static_cast<int32_t>(d);
}

int16_t Variant::toInteger() const {
    double d = type() == VarType::Double || type() == VarType::String
                   ? roundHalfEven(toDouble())
                   : static_cast<double>(toLong());
    if (!(d >= -32768.0 && d <= 32767.0))
        fail(err::Overflow);
    return static_cast<int16_t>(d);
}

bool Variant::toBool() const {
    switch (type()) {
    case VarType::Empty: return false;
    case VarType::Boolean: return std::get<bool>(v_);
    case VarType::String: {
        const auto& s = std::get<String>(v_);
        if (equalsNoCase(u"True", s))
            return true;
        if (equalsNoCase(u"False", s))
            return false;
        return toDouble() != 0;
    }
    default: return toDouble() != 0;
    }
}

String Variant::toString() const& {
    switch (type()) {
    case VarType::Empty: return {};
    case VarType::Null: fail(err::InvalidUseOfNull);
    case VarType::Integer: return fromUtf8(std::to_string(std::get<int16_t>(v_)));
    case VarType::Long: return fromUtf8(std::to_string(std::get<int32_t>(v_)));
    case VarType::Double: return formatDouble(std::get<double>(v_));
    case VarType::Boolean: return std::get<bool>(v_) ? u"True" : u"False";
    case VarType::String: return std::get<String>(v_);
    default: fail(err::TypeMismatch);
    }
}

String Variant::toString() && {
    if (auto* s = std::get_if<String>(&v_))
        return std::move(*s);
    return static_cast<const Variant&>(*this).toString();
}

ObjectRef Variant::toObject() const {
    switch (type()) {
    case VarType::Object: return std::get<ObjectRef>(v_);
    case VarType::Empty: return nullptr;
    default: fail(err::ObjectRequired);
    }
}

Variant Variant::convertTo(VarType t) const {
    switch (t) {
    case VarType::Integer: return toInteger();
    case VarType::Long: return toLong();
    case VarType::Double: return toDouble();
    case VarType::Boolean: return toBool();
    case VarType::String: return toString();
    case VarType::Object: return toObject();
    default: return *this;
    }
}

bool Variant::operator==(const Variant& other) const { return v_ == other.v_; }

bool Variant::sameValue(const Variant& other) const {
    if (isNumeric() && other.isNumeric())
        return toDouble() == other.toDouble();
    if (type() == VarType::Object && other.type() == VarType::Empty)
        return std::get<ObjectRef>(v_) == nullptr;
    if (other.type() == VarType::Object && type() == VarType::Empty)
        return other.sameValue(*this);
    return *this == other;
}

} // namespace zova
