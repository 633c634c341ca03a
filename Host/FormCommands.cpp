// The commands that answer dialogs: author, msgbox, pick-*, input.
#include "Script.h"
#include "Verbs.h"

#include <iostream>

namespace zova::host {

void addFormCommands(CommandTable&) {}

int callOnFile(const std::vector<std::string>&) {
    std::cerr << "zova: call needs the terminal presenter, which this build does not have yet\n";
    return 2;
}

} // namespace zova::host
