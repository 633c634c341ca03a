// zova-display-check: whether the windows can open, asked of the windows' own start. It runs
// as a program of its own, which the host waits for a short time and kills after that (and
// which ends with the host: see DisplayCheckChild.h), because what it calls may wait on a
// display for ever, and Qt ends the process that cannot start its platform.
//   zova-display-check qt             Qt's platform started as the windows start it, and one
//                                     round trip to its server
//   zova-display-check x NAME         xcb_connect(NAME), and the screen the name gives
//   zova-display-check wayland NAME   wl_display_connect(NAME) and a first round trip
// Standard output is '.' once the program has started (the host's time for the display counts
// from there). Then, for qt: what Qt and the libraries it loads say (Qt's notes, warnings and
// the fatal message that ends its start, one a line, and what the libraries write on standard
// error), and "ok" as the last line, with status 0, when the platform started, has a screen
// and answered; a start that Qt ends is ended here with status 1 (and no core), one that a
// library ends keeps the library's status. For x and wayland: one line, then what the library
// wrote on standard error meanwhile (an X server's reason for refusing the client, the Wayland
// library's message), as it wrote it:
//   ok              the display can be opened
//   name            the library cannot read the display's name
//   screen N        the server has no screen N
//   connect ERRNO   no connection could be made: the system's reason for the last attempt
//   closed ERRNO    the connection was made and then failed (ERRNO 0: no reason known)
//   library         the library cannot be loaded (the loader's reason follows)
//   error N         the X library's error N, none of the above
// The client libraries are loaded when they are wanted, so that a machine without one simply
// has no display of that kind; they explain, in the server's words, a display that Qt cannot
// open.
#include <QGuiApplication>
#include <QScreen>

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The last connection the library asked for, seen as it asks: whether the connection was made
// decides between a display that is not there and one that broke off.
int connections = 0;
int lastConnectError = 0;

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        bytes.remove_prefix(static_cast<size_t>(put));
    }
}

// What the library writes on standard error while `call` runs, kept in memory.
class StandardErrorKept {
public:
    StandardErrorKept() : saved_(::dup(2)), kept_(::memfd_create("zova-display-check", 0)) {
        if (saved_ >= 0 && kept_ >= 0)
            ::dup2(kept_, 2);
    }
    ~StandardErrorKept() {
        if (saved_ >= 0)
            ::dup2(saved_, 2);
    }
    StandardErrorKept(const StandardErrorKept&) = delete;
    StandardErrorKept& operator=(const StandardErrorKept&) = delete;
    // What was written, at most `most` bytes of it.
    std::string text(size_t most) const {
        std::string bytes(most, '\0');
        const ssize_t got = kept_ >= 0 ? ::pread(kept_, bytes.data(), most, 0) : 0;
        bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return bytes;
    }

private:
    int saved_, kept_;
};

constexpr size_t mostText = 4096;

template <typename F> bool resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

std::string libraryMissing() {
    const char* why = ::dlerror();
    return std::string("library\n") + (why ? why : "");
}

// The answer when a connection failed: connect's reason where it was never made (0: none was
// tried, the host being unknown for instance), else ERRNO.
std::string failed(int error) {
    if (connections == 0 || lastConnectError != 0)
        return "connect " + std::to_string(lastConnectError) + "\n";
    return "closed " + std::to_string(error) + "\n";
}

std::string tryX(const char* name) {
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using GetSetup = const void* (*)(void*);
    using RootsLength = int (*)(const void*);
    using Disconnect = void (*)(void*);
    Connect openDisplay = nullptr;
    HasError hasError = nullptr;
    GetSetup getSetup = nullptr;
    RootsLength rootsLength = nullptr;
    Disconnect disconnect = nullptr;
    if (!xcb || !resolve(xcb, "xcb_connect", openDisplay) ||
        !resolve(xcb, "xcb_connection_has_error", hasError) ||
        !resolve(xcb, "xcb_get_setup", getSetup) ||
        !resolve(xcb, "xcb_setup_roots_length", rootsLength) ||
        !resolve(xcb, "xcb_disconnect", disconnect))
        return libraryMissing();
    int screen = 0;
    void* c = openDisplay(name, &screen);
    const int error = hasError(c);
    std::string answer;
    // The library's errors (xcb.h): 1 a failed connection, 3 no memory, 5 a name it cannot
    // read, 6 a screen the server has not got.
    if (error == 0) {
        const int screens = rootsLength(getSetup(c));
        answer = screen < screens ? "ok\n" : "screen " + std::to_string(screen) + "\n";
    } else if (error == 1) {
        answer = failed(0);
    } else if (error == 5) {
        answer = "name\n";
    } else if (error == 6) {
        answer = "screen " + std::to_string(screen) + "\n";
    } else {
        answer = "error " + std::to_string(error) + "\n";
    }
    disconnect(c);
    return answer;
}

std::string tryWayland(const char* name) {
    void* wayland = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    using Connect = void* (*)(const char*);
    using RoundTrip = int (*)(void*);
    using GetError = int (*)(void*);
    using Disconnect = void (*)(void*);
    Connect openDisplay = nullptr;
    RoundTrip roundTrip = nullptr;
    GetError getError = nullptr;
    Disconnect disconnect = nullptr;
    if (!wayland || !resolve(wayland, "wl_display_connect", openDisplay) ||
        !resolve(wayland, "wl_display_roundtrip", roundTrip) ||
        !resolve(wayland, "wl_display_get_error", getError) ||
        !resolve(wayland, "wl_display_disconnect", disconnect))
        return libraryMissing();
    // The display the name gives, not a socket handed down to the host.
    ::unsetenv("WAYLAND_SOCKET");
    errno = 0;
    void* display = openDisplay(name);
    if (!display)
        return "connect " + std::to_string(connections > 0 ? lastConnectError : errno) + "\n";
    const std::string answer = roundTrip(display) >= 0 ? "ok\n" : failed(getError(display));
    disconnect(display);
    return answer;
}

// The program's own time, should the host not end it: the host's time to start it and for the
// display, and some.
constexpr unsigned ownLimitSeconds = 30;

// Whether a message of Qt's was passed on (from any of its threads).
std::atomic<bool> qtSaid = false;

// Qt's notes (its reason for a plugin that does not load is one), warnings and worse, passed
// on as they come, one a line (standard error is the host's pipe by then). The fatal message that
// ends a start Qt cannot make ends the program at once, without the core that Qt's abort would
// leave; it is passed on (its first line) only where Qt said nothing before it: after Qt's reason
// it is advice for an application's user.
void passOn(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg)
        return;
    if (type != QtFatalMsg || !qtSaid) {
        const std::string text = message.toLocal8Bit().toStdString();
        writeAll(2, (type == QtFatalMsg ? text.substr(0, text.find('\n')) : text) + "\n");
    }
    qtSaid = true;
    if (type == QtFatalMsg)
        ::_exit(1);
}

// Qt's platform started as the windows start it (Platform/QtPresenter/QtPresenter.cpp: the
// same arguments, and the platform chosen from the environment as it is), then the screen
// the windows want and a round trip to the server.
[[noreturn]] void startQt() {
    // What the libraries write goes to the host with Qt's words.
    ::dup2(1, 2);
    qInstallMessageHandler(passOn);
    static int argc = 1;
    static char name[] = "zova";
    static char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    if (!QGuiApplication::primaryScreen()) {
        writeAll(2, "no screen\n");
        ::_exit(1);
    }
    QGuiApplication::sync();
    writeAll(1, "ok\n");
    // Ended at once: the windows start afresh in the host.
    ::_exit(0);
}

} // namespace

// Every connection the libraries make goes through here, to be seen.
extern "C" int connect(int fd, const sockaddr* address, socklen_t length) {
    using Connect = int (*)(int, const sockaddr*, socklen_t);
    static const auto next = reinterpret_cast<Connect>(::dlsym(RTLD_NEXT, "connect"));
    const int made = next ? next(fd, address, length) : (errno = ENOSYS, -1);
    ++connections;
    lastConnectError = made == 0 ? 0 : errno;
    return made;
}

int main(int argc, char** argv) {
    ::alarm(ownLimitSeconds);
    // A library that aborts (Xlib does, on replies it cannot place) leaves no core behind.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const std::string_view kind = argc >= 2 ? argv[1] : "";
    if (!(kind == "qt" && argc == 2) && !((kind == "x" || kind == "wayland") && argc == 3)) {
        writeAll(2, "usage: zova-display-check qt|x NAME|wayland NAME\n");
        ::_exit(2);
    }
    writeAll(1, ".");
    if (kind == "qt")
        startQt();
    std::string answer, said;
    {
        const StandardErrorKept kept;
        answer = kind == "x" ? tryX(argv[2]) : tryWayland(argv[2]);
        said = kept.text(mostText);
    }
    writeAll(1, answer + said);
    // Ended at once: what the libraries keep is theirs to free.
    ::_exit(0);
}
