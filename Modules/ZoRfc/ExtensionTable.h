// The MIME type of each known file extension.
#pragma once

#include "Platform/Automation/Strings.h"

#include <span>

namespace zova::rfc {

struct FileType {
    StringView extension; // lower case, with its leading dot
    StringView type;
};

// The 267 known extensions, sorted by extension; each occurs once.
extern const std::span<const FileType> extensionTable;

// The type of every extension that the table lacks.
inline constexpr StringView DefaultMimeType = u"application/octet-stream";

} // namespace zova::rfc
