#include "DisplayCheck.h"
#include "DisplayCheckChild.h"
#include "PlatformPlugins.h"
#include "Verbs.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zova::host {

namespace {

constexpr std::chrono::milliseconds timeToAnswer{2000};
// The most of a library's message that is shown.
constexpr size_t mostShown = 300;

// The library's message as one line: its ends trimmed, and every byte a terminal could take
// for a command of its own (or that is not ASCII) shown as '?'.
std::string shown(std::string_view text) {
    const auto blank = [](char c) {
        return c == '\0' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
    };
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    if (text.starts_with("error: "))
        text.remove_prefix(7);
    std::string line(text.substr(0, mostShown));
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            c = '?';
    return text.size() > mostShown ? line + "..." : line;
}

std::string systemReason(std::string_view number) {
    int error = 0;
    std::from_chars(number.data(), number.data() + number.size(), error);
    return std::strerror(error);
}

std::string withinLimit(std::chrono::milliseconds limit) {
    const auto ms = limit.count();
    return ms % 1000 ? std::to_string(ms) + " ms" : std::to_string(ms / 1000) + " s";
}

// What the check's program said about a display (see DisplayCheckProgram.cpp), in words.
std::string tryDisplay(std::string_view kind, std::string_view name,
                       std::chrono::milliseconds limit) {
    const ChildAnswer answer =
        runChild(displayCheckProgram(), {std::string(kind), std::string(name)}, limit);
    if (answer.kind == ChildAnswer::Kind::TimedOut)
        return "does not answer within " + withinLimit(limit);
    if (answer.kind == ChildAnswer::Kind::Failed)
        return "cannot be tried: " + answer.why;
    // The '.' that says the program started, then the answer's line and the library's words.
    const std::string_view output =
        std::string_view(answer.output).substr(answer.output.empty() ? 0 : 1);
    const size_t end = output.find('\n');
    const std::string_view line = output.substr(0, end);
    const std::string said =
        shown(end == std::string_view::npos ? std::string_view() : output.substr(end + 1));
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view value = space == std::string_view::npos ? "" : line.substr(space + 1);
    if (word == "ok")
        return {};
    if (word == "name")
        return "is not of the form [HOST]:NUMBER[.SCREEN]";
    if (word == "screen")
        return "has no screen " + std::string(value);
    if (word == "connect")
        return "does not answer" + (!said.empty()  ? ": " + said
                                    : value != "0" ? ": " + systemReason(value)
                                                   : std::string());
    if (word == "closed") {
        if (!said.empty())
            return "refuses the connection: " + said;
        if (value == "0" || value == std::to_string(EPIPE) || value == std::to_string(ECONNRESET))
            return "closes the connection without answering";
        return "fails: " + systemReason(value);
    }
    if (word == "library")
        return "cannot be opened: " + said;
    if (word == "error")
        return "cannot be opened: the X client library's error " + std::string(value);
    return "cannot be tried: " + displayCheckProgram().string() + " gave no answer";
}

} // namespace

std::filesystem::path displayCheckProgram() {
    return installedDeliverablesFolder() / "zova-display-check";
}

std::string tryXDisplay(std::string_view name, std::chrono::milliseconds limit) {
    return tryDisplay("x", name, limit);
}

std::string tryWaylandDisplay(std::string_view name, std::chrono::milliseconds limit) {
    return tryDisplay("wayland", name, limit);
}

std::optional<std::string> whyNoDisplayAnswers(const std::filesystem::path& qtPlugins) {
    // The platforms that QT_QPA_PLATFORM names, each NAME[:ARGUMENTS], tried in turn.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool chosen = platform && *platform;
    bool wantX = !chosen, wantWayland = !chosen;
    if (chosen) {
        for (const std::string_view entry : qtListEntries(platform, ';')) {
            const std::string_view name = entry.substr(0, entry.find(':'));
            if (name.empty())
                continue;
            if (name == "xcb")
                wantX = true;
            else if (name.starts_with("wayland"))
                wantWayland = true;
            else
                return std::nullopt; // a platform that opens without a display of these
        }
    }
    const char* x = wantX ? std::getenv("DISPLAY") : nullptr;
    const char* wayland = wantWayland ? std::getenv("WAYLAND_DISPLAY") : nullptr;
    const auto pluginFolders = platformPluginFolders(qtPlugins);
    std::vector<std::string> failures;
    bool xAnswers = false, waylandAnswers = false;
    if (x && *x) {
        const std::string name = x;
        if (std::string why = tryXDisplay(name, timeToAnswer);
            why.starts_with("is not of the form"))
            failures.push_back("the display \"" + name + "\" " + why);
        else if (!why.empty())
            failures.push_back("the display " + name + " " + why);
        else if (why = whyNoPlatformPlugin("libqxcb", pluginFolders); !why.empty())
            failures.push_back("the display " + name + " cannot be opened: " + why);
        else
            xAnswers = true;
    }
    if (wayland && *wayland) {
        const std::string name = wayland;
        if (std::string why = tryWaylandDisplay(name, timeToAnswer); !why.empty())
            failures.push_back("the Wayland display " + name + " " + why);
        else if (why = whyNoPlatformPlugin("libqwayland", pluginFolders); !why.empty())
            failures.push_back("the Wayland display " + name + " cannot be opened: " + why);
        else
            waylandAnswers = true;
    }
    if (xAnswers || waylandAnswers) {
        // Qt is told of the one that answered; where both did, it chooses as it would.
        if (!chosen && xAnswers != waylandAnswers)
            ::setenv("QT_QPA_PLATFORM", xAnswers ? "xcb" : "wayland", 1);
        return std::nullopt;
    }
    if (failures.empty())
        return std::string("no display (") +
               (wantX && wantWayland ? "DISPLAY or WAYLAND_DISPLAY"
                : wantX              ? "DISPLAY"
                                     : "WAYLAND_DISPLAY") +
               ") is set";
    std::string why = failures.front();
    for (size_t i = 1; i < failures.size(); ++i)
        why += ", and " + failures[i];
    return why;
}

} // namespace zova::host
