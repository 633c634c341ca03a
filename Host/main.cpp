// zova: the command-line host that stands in for the editor.
#include "Script.h"
#include "Verbs.h"

#include <cstring>
#include <iostream>

namespace {

int usage() {
    std::cerr << "usage: zova run FILE|-\n"
                 "       zova register LIB...\n"
                 "       zova unregister LIB...\n"
                 "       zova members PROGID\n"
                 "       zova call PROGID MEMBER --doc FILE [--sel START[:LENGTH]] [--lang 1|2] "
                 "[--tty|--gui] [ARG...]\n"
                 "       zova run --gui FILE\n"
                 "       zova shots DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    std::string verb = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (verb == "run" && args.size() == 1)
        return zova::host::runScriptFile(args[0]);
    if (verb == "run" && args.size() == 2 && args[0] == "--gui")
        return zova::host::runScriptFile(args[1], true);
    if (verb == "shots" && args.size() == 1)
        return zova::host::renderShots(args[0]);
    if ((verb == "register" || verb == "unregister") && !args.empty())
        return zova::host::registerLibraries(args, verb == "register");
    if (verb == "members" && args.size() == 1)
        return zova::host::printMembers(args[0]);
    if (verb == "call" && args.size() >= 2)
        return zova::host::callOnFile(args);
    return usage();
}
