// The one service of the maker's utility component that this control uses.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::rfc {

// The extension of a file name with its leading dot (".htm"), from the thread's
// instance of the utility component.
String fileExtension(StringView fileName);

} // namespace zova::rfc
