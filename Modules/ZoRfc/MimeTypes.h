// The MIME type of a file, by its extension.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::rfc {

// The type of the file's extension in any case; "application/octet-stream" for an
// extension that the table lacks or a name without one.
String GetMimeTypeOfFile(StringView fileName);

} // namespace zova::rfc
