/*
 * Carries out the verbs the table names. run reads and parses a host script and plays it through a
 * Runner. register and unregister pass each library to the class registry. members prints a loaded
 * class's tables, and the version verb prints the build's version. Failures go to standard error
 * under the verb's name. The status is 2 when a script cannot be read or parsed or windows cannot
 * be loaded, 1 for a registry or class failure, and 0 otherwise.
 */
#include "Verbs.h"

#include "GuiLoader.h"
#include "LockWaitNotice.h"
#include "MemberUse.h"
#include "Script.h"
#include "ValueText.h"

#include "Platform/Automation/ClassRegistry.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace zova::host {

namespace {

// The script's text; false with the system's reason when it cannot be read.
bool readScript(const std::string& path, std::string& text, std::string& why) {
    // A path of - reads all of standard input as the script.
    std::ostringstream s;
    if (path == "-") {
        s << std::cin.rdbuf();
        text = s.str();
        return true;
    }
    std::error_code ec;
    // A folder is refused before opening, so the reason given is EISDIR rather than whatever
    // opening or reading it would yield. If the check itself fails, ec is set and the code falls
    // through to the open, which then reports the reason.
    if (std::filesystem::is_directory(path, ec)) {
        why = std::strerror(EISDIR);
        return false;
    }
    // errno is cleared first so that a failure that sets none is reported as ENOENT (or as EIO
    // after reading), not as a stale value.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno ? errno : ENOENT);
        return false;
    }
    s << in.rdbuf();
    if (in.bad()) {
        why = std::strerror(errno ? errno : EIO);
        return false;
    }
    text = s.str();
    return true;
}

} // namespace

int runScriptFile(const std::string& path, bool windows) {
    std::string text, why;
    if (!readScript(path, text, why)) {
        std::cerr << "zova run: cannot read " << path << ": " << why << "\n";
        return 2;
    }
    CommandTable table;
    // The table must hold every command before parseScript runs, since parseScript checks each
    // line against it.
    addCoreCommands(table);
    addFormCommands(table);
    std::vector<Line> lines;
    std::string error;
    if (!parseScript(text, table, lines, error)) {
        std::cerr << "zova run: " << path << ": " << error << "\n";
        return 2;
    }
    std::unique_ptr<GuiPresenterHandle> gui;
    // Windows are loaded before any line runs, so a missing display ends with status 2 and nothing
    // executed.
    if (windows) {
        std::string why;
        gui = loadGuiPresenter(false, why);
        if (!gui) {
            std::cerr << "zova run: no windows: " << why << "\n";
            return 2;
        }
    }
    // The files the controls write (their lists, saved scripts, settings).
    const LockWaitNotice waits(std::cerr, "zova run", "the script");
    // The Runner writes the transcript to standard output. The dialog session is built on it and,
    // when there are windows, watches their presenter.
    Runner runner(table, std::cout);
    DialogSession dialogs(runner);
    if (gui)
        dialogs.watch(gui->presenter());
    runner.run(lines);
    // terminateAll runs after the last line. The status is 0 even when lines printed errors.
    runner.terminateAll();
    return 0;
}

std::filesystem::path installedDeliverablesFolder() {
    std::error_code ec;
    // If reading the link fails, ec is set and self is empty, so the result is the macro's path
    // taken from the working folder.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / ZOVA_DELIVERABLES_FROM_BIN).lexically_normal();
}

std::vector<std::filesystem::path> installedDeliverables(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        auto name = entry.path().filename().string();
        // Only regular .so files whose names do not start with lib are taken. Sorting makes the
        // order of registration, and of its errors, the same on every run. An unreadable folder
        // gives an empty list.
        if (entry.is_regular_file(ec) && entry.path().extension() == ".so" &&
            !name.starts_with("lib"))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

int registerLibraries(const VerbArgs& libraries, bool add) {
    const char* verb = add ? "zova register: " : "zova unregister: ";
    std::vector<std::filesystem::path> paths(libraries.begin(), libraries.end());
    if (paths.empty()) {
        auto folder = installedDeliverablesFolder();
        paths = installedDeliverables(folder);
        if (paths.empty()) {
            std::cerr << verb << "no deliverables installed in " << folder.string()
                      << " (name the libraries)\n";
            return 1;
        }
    }
    // A registry that cannot be made or written into is said once, not for every library.
    if (add)
        if (auto why = whyClassRegistryIsUnwritable()) {
            std::cerr << verb << *why << "\n";
            return 1;
        }
    // The registry's entries, which another process of the user may hold locked.
    const LockWaitNotice waits(std::cerr, add ? "zova register" : "zova unregister",
                               add ? "zova register" : "zova unregister");
    int status = 0;
    for (const auto& lib : paths) {
        // Each library is tried even after an earlier one fails, and any failure makes the status
        // 1. Only AutomationError is caught, so any other exception leaves the loop.
        try {
            registerLibrary(lib, add);
        } catch (const AutomationError& e) {
            std::cerr << verb << toUtf8(e.description()) << "\n";
            status = 1;
        }
    }
    return status;
}

int showVersion() {
    std::cout << "zova " ZOVA_VERSION "\n";
    return 0;
}

namespace {

std::string hex(int32_t id) {
    char buf[16];
    // The cast to uint32_t makes a negative id show its 32-bit pattern: -1 gives 0xFFFFFFFF.
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<uint32_t>(id));
    return buf;
}

void printTable(const MemberTable& table, const char* what) {
    std::cout << what << " " << table.interfaceName() << "\n";
    for (const auto& m : table.members()) {
        // The events table is recognised by its heading alone, so every member in it prints as
        // event whatever its kind.
        std::cout << "  " << hex(m.id) << " "
                  << (std::string(what) == "events" ? "event" : memberKindName(m.kind)) << " "
                  << memberSignature(m) << "\n";
    }
}

} // namespace

int printMembers(const std::string& progId) {
    try {
        const ClassInfo& info = loadClass(progId);
        std::cout << "class " << info.progId << " \"" << info.description << "\"\n";
        printTable(info.dispatchTable(), "dispatch");
        printTable(info.eventTable(), "events");
        std::string current;
        for (const auto& e : info.enumerations) {
            // A heading is printed whenever the enumeration's name differs from the entry before,
            // so entries of one enumeration must be adjacent, or its heading repeats.
            if (e.enumeration != current) {
                current = e.enumeration;
                std::cout << "enum " << current << "\n";
            }
            std::cout << "  " << e.member << " = " << e.value << "\n";
        }
        return 0;
    } catch (const AutomationError& e) {
        std::cerr << "zova members: " << toUtf8(e.description()) << "\n";
        return 1;
    }
}

} // namespace zova::host
