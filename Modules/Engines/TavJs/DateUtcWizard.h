// The text of the Date.UTC wizard.
#pragma once

#include "Platform/Automation/Strings.h"

#include <array>

namespace zova::jsc {

// "Date.UTC(98,6,3,14,5,9)": the six values as the boxes hold them, joined by commas.
String dateUtcCall(const std::array<String, 6>& values);

} // namespace zova::jsc
