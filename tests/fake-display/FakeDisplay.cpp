// A display that takes every connection to its socket and answers as it is told:
//   FakeDisplay x accept|silent|cut-short|stall|accept-close|accept-garbage|unheld-screen|
//                 tcp|reserve|refuse REASON
//   FakeDisplay wayland answer|silent SOCKET
// An X display answers the connection setup (silent: never; cut-short: with the first 32
// bytes of an acceptance, closing the connection then; stall: with those bytes, then
// nothing; accept-close: with a whole acceptance, closing the connection then;
// accept-garbage: with one followed by bytes that are not X; unheld-screen: with one that
// names two screens and holds one), on the abstract socket of the first free display number from
// 1000, as a local X server listens; tcp accepts the client on TCP port 6000 + NUMBER of the
// loopback address alone, as a server that listens on no local socket (the abstract socket is
// taken, but not listened on, so that no other display of the tests takes the number); reserve only
// takes the abstract socket of a number, for a server of the test's own on TCP alone. It says
// "ready NUMBER" once it listens. A Wayland display takes the connections to SOCKET and answers the
// client's first round trip (silent: reads nothing, as a display that never speaks); it
// says "ready". Either ends when it is killed, or after two
// minutes.
#include "FakeDisplay.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <netinet/in.h>
#include <sys/un.h>

namespace {

using zova::testing::FakeAnswer;

bool bindTo(int fd, const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t start = abstract ? 1 : 0;
    if (path.size() + start >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + start, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                               path.size() + (abstract ? 0 : 1));
    return ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
}

bool listenOn(int fd, const std::string& path, bool abstract) {
    return bindTo(fd, path, abstract) && ::listen(fd, 8) == 0;
}

// Listens on the loopback address's TCP port 6000 + number; the socket, or -1.
int listenTcp(int number) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(6000 + number));
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(fd, 8) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "", mode = argc > 2 ? argv[2] : "";
    const bool x =
        kind == "x" &&
        (mode == "accept" || mode == "silent" || mode == "refuse" || mode == "cut-short" ||
         mode == "stall" || mode == "accept-close" || mode == "accept-garbage" ||
         mode == "unheld-screen" || mode == "tcp" || mode == "reserve") &&
        (mode == "refuse") == (argc == 4);
    if (!x && !(kind == "wayland" && (mode == "answer" || mode == "silent") && argc == 4)) {
        std::fprintf(stderr, "usage: FakeDisplay x accept|silent|cut-short|stall|accept-close|"
                             "accept-garbage|unheld-screen|tcp|reserve|refuse REASON\n"
                             "       FakeDisplay wayland answer|silent SOCKET\n");
        return 2;
    }
    int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int number = 1000;
    if (x && mode == "tcp") {
        // The abstract socket stays bound, and the TCP one is listened on.
        int tcp = -1;
        for (; number < 2000; ++number) {
            const int local = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (bindTo(local, "/tmp/.X11-unix/X" + std::to_string(number), true) &&
                (tcp = listenTcp(number)) >= 0) {
                listening = tcp;
                break;
            }
            ::close(local);
        }
    } else if (x && mode == "reserve") {
        while (number < 2000 &&
               !bindTo(listening, "/tmp/.X11-unix/X" + std::to_string(number), true))
            ++number;
    } else if (x) {
        while (number < 2000 &&
               !listenOn(listening, "/tmp/.X11-unix/X" + std::to_string(number), true))
            ++number;
    } else {
        ::unlink(argv[3]);
    }
    if (listening < 0 || (x ? number == 2000 : !listenOn(listening, argv[3], false))) {
        std::perror("FakeDisplay");
        return 1;
    }
    ::alarm(120);
    if (x)
        std::printf("ready %d\n", number);
    else
        std::printf("ready\n");
    std::fflush(stdout);
    const FakeAnswer answer = mode == "accept" || mode == "tcp" ? FakeAnswer::Accept
                              : mode == "refuse"                ? FakeAnswer::Refuse
                              : mode == "cut-short"             ? FakeAnswer::CutShort
                              : mode == "stall"                 ? FakeAnswer::Stall
                              : mode == "accept-close"          ? FakeAnswer::AcceptClose
                              : mode == "accept-garbage"        ? FakeAnswer::AcceptGarbage
                              : mode == "unheld-screen"         ? FakeAnswer::UnheldScreen
                                                                : FakeAnswer::Silent;
    std::vector<int> held;
    while (mode == "reserve")
        ::pause();
    while (true) {
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        if (x)
            zova::testing::answerXSetup(fd, answer, argc == 4 ? argv[3] : "");
        else if (mode == "answer")
            zova::testing::answerWaylandSync(fd);
        if (answer != FakeAnswer::CutShort && answer != FakeAnswer::AcceptClose)
            held.push_back(fd);
    }
}
