// The order in which the toolkit's sorted list and combo boxes keep their items: letters
// without regard to case or accent, punctuation before digits before letters, hyphens and
// apostrophes counted last; only then accents and case.
#pragma once

#include "../Automation/Strings.h"

#include <string>

namespace zova::forms {

// Negative, zero or positive as a sorts before, with or after b.
int compareAsToolkit(StringView a, StringView b);

// The first criterion of that order as a key: two texts whose keys differ compare as
// their keys do; equal keys leave the order to compareAsToolkit. Sorting many texts
// compares keys made once instead of weighing every character at every comparison.
std::u32string toolkitSortKey(StringView text);

} // namespace zova::forms
