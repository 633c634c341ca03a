#include "DisplayCheck.h"
#include "DisplayCheckChild.h"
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

// What a program said over several lines, as one line: each line trimmed, the empty ones left
// out, the rest joined by "; " and shown as shown() shows it.
std::string saidInOneLine(std::string_view text) {
    std::string joined;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (!line.empty())
            joined.append(joined.empty() ? "" : "; ").append(line);
    }
    return shown(joined);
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

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The display `name` of DISPLAY (the X one) or of WAYLAND_DISPLAY, opened with its client
// library: empty when it opens, else why not, naming the display.
std::string whyNotOpened(bool x, const std::string& name) {
    if (x) {
        const std::string why = tryXDisplay(name, timeToAnswer);
        if (why.empty())
            return why;
        if (why.starts_with("is not of the form"))
            return "the display \"" + name + "\" " + why;
        return "the display " + name + " " + why;
    }
    const std::string why = tryWaylandDisplay(name, timeToAnswer);
    return why.empty() ? why : "the Wayland display " + name + " " + why;
}

} // namespace

std::optional<std::string> whyNoDisplayAnswers(const std::function<void()>& meanwhile) {
    // `meanwhile` once, however the answer comes.
    bool called = false;
    const auto callMeanwhile = [&] {
        if (!called && meanwhile)
            meanwhile();
        called = true;
    };
    const struct AtAnswer {
        const decltype(callMeanwhile)& call;
        ~AtAnswer() { call(); }
    } atAnswer{callMeanwhile};
    const bool chosen = !variable("QT_QPA_PLATFORM").empty();
    const std::string x = variable("DISPLAY"), wayland = variable("WAYLAND_DISPLAY");
    const size_t displays = (x.empty() ? 0 : 1) + (wayland.empty() ? 0 : 1);
    // Where the person chose no platform, Qt is given the display that is set, or where both
    // are, the one that opens with its client library if only one does (both are tried: cheap
    // beside Qt's start). Where neither opens, nothing would.
    bool tried = false;
    const char* given = nullptr;
    if (!chosen && displays == 2) {
        const std::string xWhy = whyNotOpened(true, x), waylandWhy = whyNotOpened(false, wayland);
        if (!xWhy.empty() && !waylandWhy.empty())
            return xWhy + ", and " + waylandWhy;
        if (xWhy.empty() != waylandWhy.empty())
            given = xWhy.empty() ? "xcb" : "wayland";
        tried = true;
    } else if (!chosen && displays == 1) {
        given = x.empty() ? "wayland" : "xcb";
    }
    if (given)
        ::setenv("QT_QPA_PLATFORM", given, 1);
    // Qt's platform started as the windows will start it, in the check's program.
    const ChildAnswer qt = runChild(displayCheckProgram(), {"qt"}, timeToAnswer,
                                    std::chrono::seconds(20), callMeanwhile);
    // The '.' that says the program started, then what Qt said.
    const std::string_view said = std::string_view(qt.output).substr(qt.output.empty() ? 0 : 1);
    if (qt.kind == ChildAnswer::Kind::Answered && (said == "ok\n" || said.ends_with("\nok\n")))
        return std::nullopt;
    if (given)
        ::unsetenv("QT_QPA_PLATFORM");
    if (qt.kind == ChildAnswer::Kind::TimedOut) {
        const std::string waitedFor = !given ? "Qt's platform"
                                      : std::string_view(given) == "xcb"
                                          ? "the display " + x
                                          : "the Wayland display " + wayland;
        return waitedFor + " does not answer within " + withinLimit(timeToAnswer);
    }
    if (qt.kind == ChildAnswer::Kind::Failed && qt.output.empty())
        return "the windows cannot be tried: " + qt.why;
    // Qt could not start: the displays that are set, opened with their client libraries, say
    // why in their servers' words where none of them can be opened; else Qt's own words tell.
    if (!tried && displays > 0) {
        std::vector<std::string> failures;
        for (const bool isX : {true, false})
            if (const std::string& name = isX ? x : wayland; !name.empty())
                if (std::string why = whyNotOpened(isX, name); !why.empty())
                    failures.push_back(std::move(why));
        if (failures.size() == displays)
            return failures.size() == 1 ? failures.front()
                                        : failures.front() + ", and " + failures.back();
    }
    if (!chosen && displays == 0)
        return "no display (DISPLAY or WAYLAND_DISPLAY) is set";
    const std::string words = saidInOneLine(said);
    return "Qt cannot start its platform: " + (words.empty() ? qt.why : words);
}

} // namespace zova::host
