// Automation values: Empty, Null, 16- and 32-bit integers, Double, Boolean, UTF-16
// strings, object references and Missing (an omitted optional argument), with the
// runtime's conversion rules and error numbers.
#pragma once

#include "Strings.h"

#include <cstdint>
#include <memory>
#include <variant>

namespace zova {

class Dispatch;
using ObjectRef = std::shared_ptr<Dispatch>;

enum class VarType : uint8_t {
    Empty,
    Null,
    Integer, // 16-bit
    Long,    // 32-bit
    Double,
    Boolean,
    String,
    Object,
    Missing,
    Any // in member tables only: a parameter or result that takes any value
};

const char* varTypeName(VarType t);

class Variant {
public:
    Variant() = default;
    Variant(int16_t v) : v_(v) {}
    Variant(int32_t v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(String v) : v_(std::move(v)) {}
    Variant(StringView v) : v_(String(v)) {}
    Variant(const char16_t* v) : v_(String(v)) {}
    Variant(ObjectRef v) : v_(std::move(v)) {}
    Variant(const char*) = delete; // would silently become a Boolean
    template <class T>
        requires std::is_base_of_v<Dispatch, T>
    Variant(std::shared_ptr<T> v) : v_(ObjectRef(std::move(v))) {}

    static Variant null();
    static Variant missing();

    VarType type() const;
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isMissing() const { return type() == VarType::Missing; }
    bool isObject() const { return type() == VarType::Object; }
    bool isNumeric() const; // Integer, Long, Double

    // Conversions with the runtime's rules: CInt, CLng, CDbl, CBool, CStr. They throw
    // AutomationError 13 (type mismatch), 6 (overflow) or 94 (invalid use of Null).
    int16_t toInteger() const;
    int32_t toLong() const;
    double toDouble() const;
    bool toBool() const;
    String toString() const&;
    // The same, moving the text out of a string value instead of copying it.
    String toString() &&;
    // The object held; an object reference to nothing (or Empty) gives no object;
    // anything else is 424 (object required).
    ObjectRef toObject() const;
    // Converts to a member table's declared type (Any and Missing keep the value).
    Variant convertTo(VarType t) const;

    // Exact equality: same type and value; objects by identity.
    bool operator==(const Variant& other) const;
    // Equality as a property bag compares a value with its default: numbers by value
    // whatever their width, strings exactly, objects by identity.
    bool sameValue(const Variant& other) const;

private:
    struct NullT {
        bool operator==(const NullT&) const = default;
    };
    struct MissingT {
        bool operator==(const MissingT&) const = default;
    };
    std::variant<std::monostate, NullT, int16_t, int32_t, double, bool, String, ObjectRef, MissingT>
        v_;
};

// The runtime's text of a Double (up to 15 significant digits, "1E+15").
String formatDouble(double d);
// Parses a numeric text as the runtime does (spaces, sign, decimals, exponent, &H and &O
// prefixes); false when the text is not numeric.
bool parseNumber(StringView s, double& out);

} // namespace zova
