// The verbs of the zova command.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zova::host {

using VerbArgs = std::vector<std::string>;

// With windows, the forms the script shows are drawn as it works them (`run --gui`).
int runScriptFile(const std::string& path, bool windows = false);
// Renders every form of every registered control into a folder of PNG files.
int renderShots(const std::string& folder);
// No library named: the deliverables installed with this zova.
int registerLibraries(const VerbArgs& libraries, bool add);
int printMembers(const std::string& progId);
int showVersion();

// The deliverables installed with the running zova: the shared objects of its library
// folder that are not libraries of their own ("lib" prefix), sorted by name.
std::filesystem::path installedDeliverablesFolder();
std::vector<std::filesystem::path> installedDeliverables(const std::filesystem::path& folder);

} // namespace zova::host
