// zova-display-check: opens a display with the client library the windows open it with, and
// says how that went. It runs as a program of its own, which the host waits for a short time
// and kills after that, because the library may wait on a display for ever.
//   zova-display-check x NAME         xcb_connect(NAME), and the screen the name gives
//   zova-display-check wayland NAME   wl_display_connect(NAME) and a first round trip
// Standard output is '.' once the program has started (the host's time for the display counts
// from there), then one line, then what the library wrote on standard error meanwhile (an X
// server's reason for refusing the client, the Wayland library's message), as it wrote it:
//   ok              the display can be opened
//   name            the library cannot read the display's name
//   screen N        the server has no screen N
//   connect ERRNO   no connection could be made: the system's reason for the last attempt
//   closed ERRNO    the connection was made and then failed (ERRNO 0: no reason known)
//   library         the library cannot be loaded (the loader's reason follows)
//   error N         the X library's error N, none of the above
// The libraries are loaded when they are wanted, so that a machine without one simply has no
// display of that kind.
#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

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
    const std::string_view kind = argc == 3 ? argv[1] : "";
    if (kind != "x" && kind != "wayland") {
        writeAll(2, "usage: zova-display-check x|wayland NAME\n");
        ::_exit(2);
    }
    writeAll(1, ".");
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
