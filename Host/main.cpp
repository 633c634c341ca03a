// zova: the command-line host that stands in for the editor.
#include "CommandLine.h"
#include "Verbs.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Automation/UserFolders.h"
#include "Platform/Win32/DriveMap.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

using namespace zova::host;

// One line on standard error, and the status of a wrong command line.
int usageError(std::string_view what) {
    std::cerr << what << "\n";
    return 2;
}

// `verbStatus`: set when the status says what became of the verb's work, whatever became
// of its output.
int runCommandLine(int argc, char** argv, bool& verbStatus) {
    std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help") {
        std::cout << generalHelp();
        return 0;
    }
    if (first == "--version")
        return showVersion();
    if (argc < 2)
        return usageError("zova: no verb given (try 'zova --help')");
    const VerbSpec* verb = findVerb(first);
    if (!verb)
        return usageError(std::string("zova: ") +
                          (first.starts_with("-") ? "unknown option '" : "unknown verb '") +
                          std::string(first) + "' (try 'zova --help')");
    ParsedLine line;
    std::string why;
    if (!parseVerbLine(*verb, std::vector<std::string>(argv + 2, argv + argc), line, why))
        return usageError("zova " + std::string(verb->name) + ": " + why);
    if (line.help) {
        std::cout << verbHelp(*verb);
        return 0;
    }
    // The registry and the settings live in the user's own folders, and nowhere else.
    try {
        zova::dataHome();
        zova::configHome();
    } catch (const zova::AutomationError& e) {
        std::cerr << "zova " << verb->name << ": " << zova::toUtf8(e.description()) << "\n";
        return 1;
    }
    for (const std::string& problem : zova::win32::driveMapProblems())
        std::cerr << "zova: " << problem << "\n";
    verbStatus = verb->name == "call";
    return verb->run(line);
}

// A transcript, a help or a version that did not reach its reader is a failure.
int outputWritten(int status, bool verbStatus) {
    errno = 0;
    std::cout.flush();
    bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed)
        return status;
    std::cerr << "zova: cannot write the standard output"
              << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << "\n";
    return status == 0 && !verbStatus ? 1 : status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        bool verbStatus = false;
        int status = runCommandLine(argc, argv, verbStatus);
        return outputWritten(status, verbStatus);
    } catch (const std::exception& e) {
        std::cerr << "zova: internal error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "zova: internal error: an unknown exception\n";
    }
    return 1;
}
