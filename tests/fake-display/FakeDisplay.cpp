// A display that takes every connection to its socket and answers as it is told:
//   FakeDisplay x accept|silent|refuse REASON
//   FakeDisplay wayland answer|silent SOCKET
// An X display answers the connection setup (silent: never), on the abstract socket of the
// first free display number from 1000, as a local X server listens; it says "ready NUMBER"
// once it listens. A Wayland display takes the connections to SOCKET and answers the
// client's first round trip (silent: reads nothing, as a display that never speaks); it
// says "ready". Either ends when it is killed, or after two
// minutes.
#include "FakeDisplay.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/un.h>

namespace {

using zova::testing::FakeAnswer;

bool listenOn(int fd, const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t start = abstract ? 1 : 0;
    if (path.size() + start >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + start, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                               path.size() + (abstract ? 0 : 1));
    return ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd, 8) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "", mode = argc > 2 ? argv[2] : "";
    const bool x = kind == "x" && (mode == "accept" || mode == "silent" || mode == "refuse") &&
                   (mode == "refuse") == (argc == 4);
    if (!x && !(kind == "wayland" && (mode == "answer" || mode == "silent") && argc == 4)) {
        std::fprintf(stderr, "usage: FakeDisplay x accept|silent|refuse REASON\n"
                             "       FakeDisplay wayland answer|silent SOCKET\n");
        return 2;
    }
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int number = 1000;
    if (x) {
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
    const FakeAnswer answer = mode == "accept"   ? FakeAnswer::Accept
                              : mode == "refuse" ? FakeAnswer::Refuse
                                                 : FakeAnswer::Silent;
    std::vector<int> held;
    while (true) {
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        if (x)
            zova::testing::answerXSetup(fd, answer, argc == 4 ? argv[3] : "");
        else if (mode == "answer")
            zova::testing::answerWaylandSync(fd);
        held.push_back(fd);
    }
}
