// zova: the command-line host that stands in for the editor.
#include "Verbs.h"

#include "Platform/Win32/DriveMap.h"

#include <algorithm>
#include <iostream>
#include <string_view>

namespace {

using zova::host::VerbArgs;

struct Verb {
    std::string_view name;
    std::string_view synopsis; // after "zova "
    std::string_view summary;  // one line for the general help
    std::string_view help;     // the verb's own help, after its usage line
    size_t minArgs;
    size_t maxArgs;
    int (*run)(const VerbArgs&);
};

constexpr size_t Any = SIZE_MAX;

// zova run [--gui] FILE|-
int runVerb(const VerbArgs& a) {
    bool windows = a[0] == "--gui";
    if (a.size() != (windows ? 2u : 1u)) {
        std::cerr << "zova run: " << (a.size() < 2 ? "missing argument" : "too many arguments")
                  << " (usage: zova run [--gui] FILE|-)\n";
        return 2;
    }
    return zova::host::runScriptFile(a.back(), windows);
}

constexpr Verb verbs[] = {
    {"run", "run [--gui] FILE|-", "run a host script (- reads it from standard input)",
     R"(Runs a host script: it creates documents and controls, sets properties, calls
members, answers the dialogs from queued author actions and prints every event,
dialog, message box and error on standard output, one line each.

  --gui   show each form the script opens as a window while the script works it;
          where the script's answers run out, the person at the display takes over

Exit status: 0 when the script ran to its end (even with error lines), 2 when the
script cannot be read or parsed (the message names the line) or when --gui finds no
display.
)",
     1, 2, runVerb},
    {"register", "register [LIB...]",
     "register deliverables (none named: those installed with zova)",
     R"(Registers the classes of each deliverable library for the current user, in the class
registry under $XDG_DATA_HOME/zova/classes. With no LIB, registers the deliverables
installed beside this zova (the folder lib/zova next to its bin folder).

Exit status: 0 when every library was registered, 1 when one could not be.
)",
     0, Any, [](const VerbArgs& a) { return zova::host::registerLibraries(a, true); }},
    {"unregister", "unregister [LIB...]",
     "unregister deliverables (none named: those installed with zova)",
     R"(Removes the classes of each deliverable library from the current user's class
registry. With no LIB, unregisters the deliverables installed beside this zova.

Exit status: 0 when every library was unregistered, 1 when one could not be.
)",
     0, Any, [](const VerbArgs& a) { return zova::host::registerLibraries(a, false); }},
    {"members", "members PROGID", "list the members of a class with their identifiers",
     R"(Prints the dispatch members, the events and the enumerations of a registered class,
each member with its identifier, kind, parameters and result type.

Exit status: 0, or 1 when the class cannot be loaded.
)",
     1, 1, [](const VerbArgs& a) { return zova::host::printMembers(a[0]); }},
    {"shots", "shots DIR", "draw every form of every control into PNG files",
     R"(Renders every form of every registered control offscreen, with no display needed,
into DIR: one PNG file per form, named for it. The forms are opened by calling each
control's methods on a scratch document; message boxes take their last button, pickers
are cancelled, and the settings the dialogs write go to a scratch folder.

Exit status: 0 when every form was drawn, 1 otherwise (DIR cannot be made, a picture
cannot be written, or the windows' library cannot be loaded).
)",
     1, 1, [](const VerbArgs& a) { return zova::host::renderShots(a[0]); }},
    {"call",
     "call PROGID MEMBER --doc FILE [--sel START[:LENGTH]] [--lang 1|2] [--tty|--gui] [ARG...]",
     "run one member on a file, asking the person in windows or at the terminal",
     R"(Creates the control, gives it FILE as its document, selects text in it, calls MEMBER
with the ARGs (numbers, true, false or text) and asks the person at each dialog it
shows, in windows when a display is available and at the terminal otherwise (there, a
form's prompt takes actions such as click cmdOk; help lists them); then writes the
document back, keeping the old text beside it (page.html gives page.bak, notes.bak
gives notes.bak.bak). The file comes back as it came: UTF-8 (with its byte-order mark
if it had one), or Windows-1252 for a file that is not valid UTF-8, byte for byte
outside the inserted text, whose line ends follow the file's; a symbolic link is
written through and the mode is kept.

  --doc FILE             the document (required)
  --sel START[:LENGTH]   the selection, in UTF-16 units from 0 (default: 0:0)
  --lang 1|2             the dialogs' language: 1 French, 2 English
  --tty                  ask at the terminal even when a display is available
  --gui                  ask in windows (the default when DISPLAY or WAYLAND_DISPLAY
                         is set)

Exit status: 0 when the document was written, 3 when the member left it unchanged,
1 when the call failed (the file is as it was), 2 for a wrong command line.
)",
     2, Any, zova::host::callOnFile},
};

constexpr std::string_view generalHelp =
    R"(Hosts the Zova controls: runs host scripts that drive them, registers them, lists
their members, and runs one of their members on a file.

Options:
  --help      show this help, or with a verb (zova VERB --help) that verb's, and exit
  --version   show the version and exit

Environment:
  XDG_DATA_HOME    the class registry lives in $XDG_DATA_HOME/zova/classes
  XDG_CONFIG_HOME  the controls' settings live in $XDG_CONFIG_HOME/zova
  ZOVA_DRIVES      the drive map, as C=/srv/site;D=docs (by default Z: is /)

Exit status: 0 on success, 1 when a verb failed, 2 for a wrong command line or a
script that cannot be read or parsed; zova call also exits with 3 when the member left
the document as it was.

The whole reference: man zova.
)";

const Verb* findVerb(std::string_view name) {
    for (const auto& v : verbs)
        if (v.name == name)
            return &v;
    return nullptr;
}

int showGeneralHelp() {
    std::cout << "Usage: zova VERB [ARGUMENT...]\n       zova --help | --version\n\n"
              << generalHelp.substr(0, generalHelp.find("\n\n") + 2) << "Verbs:\n";
    for (const auto& v : verbs)
        std::cout << "  " << v.synopsis << "\n      " << v.summary << "\n";
    std::cout << "\n" << generalHelp.substr(generalHelp.find("\n\n") + 2);
    return 0;
}

int showVerbHelp(const Verb& v) {
    std::cout << "Usage: zova " << v.synopsis << "\n\n" << v.help;
    return 0;
}

// One line on standard error, and the status of a wrong command line.
int usageError(std::string_view where, std::string_view what, std::string_view hint) {
    std::cerr << where << ": " << what << " (" << hint << ")\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    VerbArgs args(argv + std::min(argc, 2), argv + argc);
    std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help")
        return showGeneralHelp();
    if (first == "--version")
        return zova::host::showVersion();
    if (argc < 2)
        return usageError("zova", "no verb given", "try 'zova --help'");
    const Verb* verb = findVerb(first);
    if (!verb)
        return usageError("zova",
                          (first.starts_with("-") ? "unknown option '" : "unknown verb '") +
                              std::string(first) + "'",
                          "try 'zova --help'");
    if (std::find(args.begin(), args.end(), "--help") != args.end())
        return showVerbHelp(*verb);
    for (const std::string& problem : zova::win32::driveMapProblems())
        std::cerr << "zova: " << problem << "\n";
    std::string where = "zova " + std::string(verb->name);
    std::string usage = "usage: zova " + std::string(verb->synopsis);
    if (args.size() < verb->minArgs)
        return usageError(where, "missing argument", usage);
    if (args.size() > verb->maxArgs)
        return usageError(where, "too many arguments", usage);
    return verb->run(args);
}
