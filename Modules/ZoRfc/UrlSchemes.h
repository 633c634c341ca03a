// URL scheme prefixes: testing for one and removing one.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::rfc {

// True when the text begins with one of the scheme prefixes, in any case.
bool UrlHasProtocol(StringView url);
// The text without its scheme prefix (at most one) and without one closing "/".
String RemoveProtocolFromUrl(StringView url);

} // namespace zova::rfc
