// zova: the command-line host that stands in for the editor.
#include "CommandLine.h"
#include "Verbs.h"
#include "WatchedOutput.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Automation/UserFolders.h"
#include "Platform/Forms/PlatformStart.h"
#include "Platform/Win32/DriveMap.h"

#include <cerrno>
#include <csignal>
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

// `ran`: the verb that ran, if any.
int runCommandLine(int argc, char** argv, const VerbSpec*& ran) {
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
    ran = verb;
    return verb->run(line);
}

// Output into a pipe whose reader has gone (a pager quit, `| head`) was not wanted: the
// process ends without a word, as by the pipe's signal, unless its status says what became
// of its work (zova call's document), which it keeps.
int endQuietly(int status, const VerbSpec* verb) {
    if (verb && verb->statusOutlivesOutput)
        return status;
    std::cerr.flush();
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    std::raise(SIGPIPE);
    return statusWithFailedOutput(verb, status);
}

// A transcript, a help or a version that did not reach its reader is a failure, said once
// with the reason of the first write that failed.
int outputWritten(int status, const VerbSpec* verb, const WatchedOutput& output) {
    errno = 0;
    std::cout.flush();
    bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed)
        return status;
    int reason = output.firstError() ? output.firstError() : errno;
    if (reason == EPIPE)
        return endQuietly(status, verb);
    std::cerr << "zova: cannot write the standard output"
              << (reason ? std::string(": ") + std::strerror(reason) : std::string()) << "\n";
    return statusWithFailedOutput(verb, status);
}

// A write past the file-size limit fails with its reason (EFBIG), which the writer reports,
// rather than ending the process without a word; a write into a pipe that nobody reads fails
// too (EPIPE), so that the work in hand (a document, a picture) is finished before the
// process ends (see endQuietly). A handler that does nothing, unlike an ignored signal, is not
// passed on to the programs that this one starts.
void failWritesRatherThanEnd() {
    struct sigaction quiet {};
    quiet.sa_handler = [](int) {};
    sigemptyset(&quiet.sa_mask);
    quiet.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &quiet, nullptr);
    ::sigaction(SIGXFSZ, &quiet, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    zova::startPlatform();
    failWritesRatherThanEnd();
    try {
        WatchedOutput output(std::cout);
        const VerbSpec* verb = nullptr;
        int status = runCommandLine(argc, argv, verb);
        return outputWritten(status, verb, output);
    } catch (const std::exception& e) {
        std::cerr << "zova: internal error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "zova: internal error: an unknown exception\n";
    }
    return 1;
}
