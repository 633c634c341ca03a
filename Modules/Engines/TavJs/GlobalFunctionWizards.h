// The global function wizards: escape, eval, isNaN, parseInt, parseFloat and unescape.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstddef>
#include <optional>

namespace zova::jsc {

// The call written by a text-argument function: the function text ("escape("), the quoted
// argument and ")"; none when the argument is not longer than `longerThan` characters.
std::optional<String> globalCallText(StringView function, StringView quotedArgument,
                                     size_t longerThan);

} // namespace zova::jsc
