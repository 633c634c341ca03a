// The order in which the toolkit's sorted list and combo boxes keep their items: letters
// without regard to case or accent, punctuation before digits before letters, hyphens and
// apostrophes counted last; only then accents and case.
#pragma once

#include "../Automation/Strings.h"

namespace zova::forms {

// Negative, zero or positive as a sorts before, with or after b.
int compareAsToolkit(StringView a, StringView b);

} // namespace zova::forms
