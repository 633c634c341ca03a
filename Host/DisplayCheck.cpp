#include "DisplayCheck.h"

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

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds timeToAnswer{2000};

// NUMBER[.SCREEN], whole: the number.
std::optional<int> displayNumber(std::string_view text) {
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end == text.data() || number < 0)
        return std::nullopt;
    std::string_view rest(end, text.data() + text.size() - end);
    if (rest.empty())
        return number;
    int screen = 0;
    if (rest.front() != '.')
        return std::nullopt;
    rest.remove_prefix(1);
    auto [screenEnd, screenEc] = std::from_chars(rest.data(), rest.data() + rest.size(), screen);
    if (screenEc != std::errc() || screenEnd == rest.data() ||
        screenEnd != rest.data() + rest.size())
        return std::nullopt;
    return number;
}

class Socket {
public:
    explicit Socket(int domain)
        : fd_(::socket(domain, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// 0 when a server takes the connection to the local socket (or its queue is full: it is
// there), else the errno.
int connectLocal(std::string_view path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t start = abstract ? 1 : 0;
    if (path.size() + start >= sizeof address.sun_path)
        return ENAMETOOLONG;
    std::memcpy(address.sun_path + start, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                               path.size() + (abstract ? 0 : 1));
    Socket s(AF_UNIX);
    if (s.fd() < 0)
        return errno;
    if (::connect(s.fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0 ||
        errno == EAGAIN)
        return 0;
    return errno;
}

// 0 when the TCP connection is made before `deadline`, else the errno.
int connectTcp(const addrinfo& a, Clock::time_point deadline) {
    Socket s(a.ai_family);
    if (s.fd() < 0)
        return errno;
    if (::connect(s.fd(), a.ai_addr, a.ai_addrlen) == 0)
        return 0;
    if (errno != EINPROGRESS)
        return errno;
    pollfd p{s.fd(), POLLOUT, 0};
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return ETIMEDOUT;
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return errno;
        if (ready == 0)
            return ETIMEDOUT;
        break;
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        return errno;
    return error;
}

std::string reason(int error) {
    return error ? std::strerror(error) : std::string();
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
            display.find('/', colon) == std::string_view::npos &&
            displayNumber(display.substr(colon + 1)))
            a.socket.resize(colon);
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
    if (protocol == "unix" || host.empty() || host == "unix") {
        a.local = true;
        a.socket = "/tmp/.X11-unix/X" + std::to_string(*number);
        return a;
    }
    if (!protocol.empty() && protocol != "tcp" && protocol != "inet" && protocol != "inet6")
        return std::nullopt;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (*number > 65535 - 6000)
        return std::nullopt;
    a.host = std::string(host);
    a.port = 6000 + *number;
    return a;
}

std::string reachXDisplay(const XDisplayAddress& address, std::chrono::milliseconds timeout) {
    if (address.local) {
        // The abstract socket first, then the file, as the X client library tries them.
        const int abstract = connectLocal(address.socket, true);
        if (abstract == 0)
            return {};
        if (abstract != ENOENT && abstract != ECONNREFUSED)
            return reason(abstract);
        return reason(connectLocal(address.socket, false));
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.port);
    if (int e = ::getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found); e != 0)
        return e == EAI_SYSTEM ? reason(errno) : std::string(::gai_strerror(e));
    const auto deadline = Clock::now() + timeout;
    int error = ETIMEDOUT;
    for (const addrinfo* a = found; a && Clock::now() < deadline; a = a->ai_next)
        if ((error = connectTcp(*a, deadline)) == 0)
            break;
    ::freeaddrinfo(found);
    return reason(error);
}

std::string reachWaylandDisplay(std::string_view name) {
    if (name.front() == '/')
        return reason(connectLocal(name, false));
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return "XDG_RUNTIME_DIR is not set";
    return reason(connectLocal(std::string(runtime) + "/" + std::string(name), false));
}

std::optional<std::string> whyNoDisplayAnswers() {
    // The platforms that QT_QPA_PLATFORM names, each NAME[:ARGUMENTS], tried in turn.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool chosen = platform && *platform;
    bool wantX = !chosen, wantWayland = !chosen;
    if (chosen) {
        std::string_view list = platform;
        while (!list.empty()) {
            const size_t end = list.find(';');
            std::string_view entry = list.substr(0, end);
            list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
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
    std::vector<std::string> failures;
    bool xAnswers = false, waylandAnswers = false;
    if (x && *x) {
        if (auto address = parseXDisplay(x)) {
            const std::string why = reachXDisplay(*address, timeToAnswer);
            xAnswers = why.empty();
            if (!xAnswers)
                failures.push_back("the display " + std::string(x) + " does not answer: " + why);
        } else {
            failures.push_back("the display \"" + std::string(x) +
                               "\" is not of the form [HOST]:NUMBER[.SCREEN]");
        }
    }
    if (wayland && *wayland) {
        const std::string why = reachWaylandDisplay(wayland);
        waylandAnswers = why.empty();
        if (!waylandAnswers)
            failures.push_back("the Wayland display " + std::string(wayland) +
                               " does not answer: " + why);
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
