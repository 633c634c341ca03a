// A property bag kept as a file: one `Key = VALUE` entry a line, values written as the
// host prints them.
#pragma once

#include "Platform/Automation/PropertyBag.h"

#include <filesystem>

namespace zova::host {

void saveBag(const MemoryPropertyBag& bag, const std::filesystem::path& file);
// Throws 53 for a missing file and 13 for a line that is not an entry.
MemoryPropertyBag loadBag(const std::filesystem::path& file);

} // namespace zova::host
