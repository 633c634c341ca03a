// The verbs of the zova command.
#pragma once

#include <string>
#include <vector>

namespace zova::host {

int runScriptFile(const std::string& path);
int registerLibraries(const std::vector<std::string>& libraries, bool add);
int printMembers(const std::string& progId);
int callOnFile(const std::vector<std::string>& args);

} // namespace zova::host
