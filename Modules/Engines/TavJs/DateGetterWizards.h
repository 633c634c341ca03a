// The Date wizards of the member flow, and Date.parse with its own flow.
#pragma once

#include "Platform/Automation/Strings.h"

#include <optional>

namespace zova::jsc {

// The call of Date.parse for a selected or typed text: a name stays as it is (a selection
// is tested trimmed, a typed text as typed), anything else is quoted. A selection is
// always written; a typed text that is blank once trimmed writes nothing.
std::optional<String> dateParseText(StringView text, bool selected);

} // namespace zova::jsc
