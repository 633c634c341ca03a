// The enumerations of the control's type library besides SupportedTags.
#pragma once

#include <cstdint>

// clang-format off
#define ZOJSC_LANGUAGE_CONSTANTS(X) X(jscFrench, 1) X(jscEnglish, 2)
// Each list applies the given macro to every name and value pair. The enums below and the
// enumeration table in Deliverable.cpp are both generated from these lists.
#define ZOJSC_CONSTRUCTOR_CONSTANTS(X) \
    X(crsArray, 0) X(crsBoolean, 1) X(crsDate, 2) X(crsNumber, 3) X(crsRegExp, 4) X(crsString, 5)
#define ZOJSC_PROTOTYPE_CONSTANTS(X) \
    X(ptyArray, 0) X(ptyBoolean, 1) X(ptyDate, 2) X(ptyNumber, 3) X(ptyString, 4)
// clang-format on

namespace zova::jsc {

// Turns each pair into an enumerator with its given value. The macro is undefined right after use.
#define ZOJSC_ENUM_MEMBER(name, value) name = value,
enum LanguageConstants : int32_t { ZOJSC_LANGUAGE_CONSTANTS(ZOJSC_ENUM_MEMBER) };
enum ConstructorConstants : int32_t { ZOJSC_CONSTRUCTOR_CONSTANTS(ZOJSC_ENUM_MEMBER) };
enum PrototypeConstants : int32_t { ZOJSC_PROTOTYPE_CONSTANTS(ZOJSC_ENUM_MEMBER) };
#undef ZOJSC_ENUM_MEMBER

} // namespace zova::jsc
