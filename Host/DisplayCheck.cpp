#include "DisplayCheck.h"
#include "PlatformPlugins.h"
#include "SocketDeadline.h"
#include "WaylandRoundTrip.h"
#include "XAuthority.h"
#include "XConnectionSetup.h"

#include "Platform/Automation/Descriptor.h"

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zova::host {

namespace {

using Clock = SocketClock;

constexpr std::chrono::milliseconds timeToAnswer{2000};

struct DisplayNumber {
    int number = 0, screen = 0;
};

// NUMBER[.SCREEN], whole.
std::optional<DisplayNumber> displayNumber(std::string_view text) {
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end == text.data() || number < 0)
        return std::nullopt;
    std::string_view rest(end, text.data() + text.size() - end);
    if (rest.empty())
        return DisplayNumber{number, 0};
    int screen = 0;
    if (rest.front() != '.')
        return std::nullopt;
    rest.remove_prefix(1);
    auto [screenEnd, screenEc] = std::from_chars(rest.data(), rest.data() + rest.size(), screen);
    if (screenEc != std::errc() || screenEnd == rest.data() ||
        screenEnd != rest.data() + rest.size() || screen < 0)
        return std::nullopt;
    return DisplayNumber{number, screen};
}

// A connected socket that does not block, or the errno of the connection's failure.
struct Connection {
    Descriptor socket;
    int error = 0;
};

Connection failedConnection(int error) {
    return {Descriptor(), error};
}

Descriptor streamSocket(int domain) {
    return Descriptor(::socket(domain, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

// The connection to the local socket. A server whose queue is full is there: it is tried
// again until `deadline`.
Connection connectLocal(std::string_view path, bool abstract, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t start = abstract ? 1 : 0;
    if (path.size() + start >= sizeof address.sun_path)
        return failedConnection(ENAMETOOLONG);
    std::memcpy(address.sun_path + start, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                               path.size() + (abstract ? 0 : 1));
    while (true) {
        Descriptor s = streamSocket(AF_UNIX);
        if (s.get() < 0)
            return failedConnection(errno);
        if (::connect(s.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0)
            return {std::move(s), 0};
        if (errno != EAGAIN)
            return failedConnection(errno);
        if (Clock::now() >= deadline)
            return failedConnection(ETIMEDOUT);
        ::usleep(20000);
    }
}

// The TCP connection, made before `deadline`.
Connection connectTcp(const addrinfo& a, Clock::time_point deadline) {
    Descriptor s = streamSocket(a.ai_family);
    if (s.get() < 0)
        return failedConnection(errno);
    if (::connect(s.get(), a.ai_addr, a.ai_addrlen) != 0) {
        if (errno != EINPROGRESS)
            return failedConnection(errno);
        if (const int error = waitForSocket(s.get(), POLLOUT, deadline))
            return failedConnection(error);
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(s.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
            return failedConnection(errno);
        if (error)
            return failedConnection(error);
    }
    return {std::move(s), 0};
}

// The connection to the X display: to its abstract socket first, then its file, as the X
// client library tries them; or over TCP to each of the host's addresses in turn.
Connection connectX(const XDisplayAddress& address, Clock::time_point deadline,
                    std::string& unresolved) {
    if (address.local) {
        Connection abstract = connectLocal(address.socket, true, deadline);
        if (abstract.socket.get() >= 0 ||
            (abstract.error != ENOENT && abstract.error != ECONNREFUSED))
            return abstract;
        return connectLocal(address.socket, false, deadline);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.port);
    if (int e = ::getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found); e != 0) {
        if (e != EAI_SYSTEM)
            unresolved = ::gai_strerror(e);
        return failedConnection(errno);
    }
    Connection c = failedConnection(ETIMEDOUT);
    for (const addrinfo* a = found; a && Clock::now() < deadline; a = a->ai_next)
        if ((c = connectTcp(*a, deadline)).socket.get() >= 0)
            break;
    ::freeaddrinfo(found);
    return c;
}

} // namespace

std::optional<XDisplayAddress> parseXDisplay(std::string_view display) {
    XDisplayAddress a;
    if (display.empty())
        return std::nullopt;
    if (display.front() == '/') {
        // The socket's path, which may carry :NUMBER[.SCREEN] after it.
        a.local = true;
        a.socket = std::string(display);
        struct stat st {};
        const size_t colon = display.rfind(':');
        if (::stat(a.socket.c_str(), &st) != 0 && colon != std::string_view::npos &&
            display.find('/', colon) == std::string_view::npos) {
            if (const auto number = displayNumber(display.substr(colon + 1))) {
                a.socket.resize(colon);
                a.number = number->number;
                a.screen = number->screen;
            }
        }
        return a;
    }
    std::string_view protocol;
    if (const size_t slash = display.rfind('/'); slash != std::string_view::npos) {
        protocol = display.substr(0, slash);
        display.remove_prefix(slash + 1);
    }
    const size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    // HOST::NUMBER is a DECnet display, which nothing here reaches.
    if (colon > 0 && display[colon - 1] == ':')
        return std::nullopt;
    const auto number = displayNumber(display.substr(colon + 1));
    if (!number)
        return std::nullopt;
    std::string_view host = display.substr(0, colon);
    a.number = number->number;
    a.screen = number->screen;
    // A protocol is "unix" or one of TCP's, and TCP's name their host: the client library
    // reaches nothing else.
    const bool tcp = protocol == "tcp" || protocol == "inet" || protocol == "inet6";
    if ((!protocol.empty() && protocol != "unix" && !tcp) || (tcp && host.empty()))
        return std::nullopt;
    if (protocol == "unix" || (!tcp && (host.empty() || host == "unix"))) {
        a.local = true;
        a.socket = "/tmp/.X11-unix/X" + std::to_string(a.number);
        return a;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (a.number > 65535 - 6000)
        return std::nullopt;
    a.host = std::string(host);
    a.port = 6000 + a.number;
    return a;
}

std::string reachXDisplay(const XDisplayAddress& address, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::string unresolved;
    const Connection c = connectX(address, deadline, unresolved);
    if (!unresolved.empty())
        return "does not answer: " + unresolved;
    if (c.socket.get() < 0)
        return notAnswering(c.error, timeout);
    return setUpXConnection(c.socket.get(), userXAuthorization(c.socket.get(), address.number),
                            address.screen, deadline, timeout);
}

std::string reachWaylandDisplay(std::string_view name, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::string path(name);
    if (name.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return "does not answer: XDG_RUNTIME_DIR is not set";
        path = std::string(runtime) + "/" + path;
    }
    const Connection c = connectLocal(path, false, deadline);
    if (c.socket.get() < 0)
        return notAnswering(c.error, timeout);
    return waylandRoundTrip(c.socket.get(), deadline, timeout);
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
        if (const auto address = parseXDisplay(name); !address)
            failures.push_back("the display \"" + name +
                               "\" is not of the form [HOST]:NUMBER[.SCREEN]");
        else if (std::string why = reachXDisplay(*address, timeToAnswer); !why.empty())
            failures.push_back("the display " + name + " " + why);
        else if (why = whyNoPlatformPlugin("libqxcb", pluginFolders); !why.empty())
            failures.push_back("the display " + name + " cannot be opened: " + why);
        else
            xAnswers = true;
    }
    if (wayland && *wayland) {
        const std::string name = wayland;
        if (std::string why = reachWaylandDisplay(name, timeToAnswer); !why.empty())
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
