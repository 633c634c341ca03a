// The property table of ZoScrPad and the enumerations of its type library.
#pragma once

#include "Modules/Common/PropertyTable.h"

namespace zova::scrpad {

const ControlTable& scrPadProperties();

// LanguageConstants
inline constexpr int32_t scrFrench = 1;
inline constexpr int32_t scrEnglish = 2;
// SaveFormatConstants
inline constexpr int32_t sfDos = 1;
inline constexpr int32_t sfUnix = 2;
inline constexpr int32_t sfMac = 3;

} // namespace zova::scrpad
