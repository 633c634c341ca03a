// The verbs of the zova command.
#pragma once

#include <string>
#include <vector>

namespace zova::host {

// With windows, the forms the script shows are drawn as it works them (`run --gui`).
int runScriptFile(const std::string& path, bool windows = false);
// Renders every form of every registered control into a folder of PNG files.
int renderShots(const std::string& folder);
int registerLibraries(const std::vector<std::string>& libraries, bool add);
int printMembers(const std::string& progId);
int callOnFile(const std::vector<std::string>& args);

} // namespace zova::host
