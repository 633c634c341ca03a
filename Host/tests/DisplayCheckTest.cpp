// A display's name read as the X client library reads it, and a display tried by connecting
// to it: one that takes the connection answers, and Qt is given its platform.
#include "Host/DisplayCheck.h"
#include "TempFolder.h"
#include "tests/ScopedVariable.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace zova::host {
namespace {

using zova::testing::ScopedVariable;

TEST(DisplayCheck, DisplayNamesAreReadAsTheXClientLibraryReadsThem) {
    struct Row {
        const char* name;
        bool valid;
        bool local;
        const char* socketOrHost;
        int port;
    } rows[] = {
        {":0", true, true, "/tmp/.X11-unix/X0", 0},
        {":12.1", true, true, "/tmp/.X11-unix/X12", 0},
        {"unix:99", true, true, "/tmp/.X11-unix/X99", 0},
        {"unix/:3", true, true, "/tmp/.X11-unix/X3", 0},
        {"unix/far:3", true, true, "/tmp/.X11-unix/X3", 0},
        {"localhost:10.0", true, false, "localhost", 6010},
        {"127.0.0.1:42", true, false, "127.0.0.1", 6042},
        {"tcp/far.example:1", true, false, "far.example", 6001},
        {"inet6/[::1]:2", true, false, "::1", 6002},
        {"[::1]:2", true, false, "::1", 6002},
        {"::1:2", true, false, "::1", 6002},
        {"/no/such/socket:0", true, true, "/no/such/socket", 0},
        {"/no/such/socket", true, true, "/no/such/socket", 0},
        {"", false},
        {"garbage", false},
        {"host:", false},
        {"host:x", false},
        {":1.", false},
        {":1.x", false},
        {":-1", false},
        {"node::0", false}, // DECnet
        {"far:60000", false},
        {"ipx/far:0", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto a = parseXDisplay(r.name);
        ASSERT_EQ(a.has_value(), r.valid);
        if (!a)
            continue;
        EXPECT_EQ(a->local, r.local);
        EXPECT_EQ(r.local ? a->socket : a->host, r.socketOrHost);
        EXPECT_EQ(a->port, r.port);
    }
}

// A display that takes the connection answers; Qt is given the platform of the one that
// answered.
class DisplayCheckWith : public TempFolderTest {
protected:
    ScopedVariable platform{"QT_QPA_PLATFORM"}, x{"DISPLAY"}, wayland{"WAYLAND_DISPLAY"},
        runtime{"XDG_RUNTIME_DIR"};
    int listening = -1;
    ~DisplayCheckWith() override {
        if (listening >= 0)
            ::close(listening);
    }
    // A TCP port of this machine that takes connections.
    int listenTcp() {
        listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        EXPECT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&a), size), 0);
        EXPECT_EQ(::listen(listening, 4), 0);
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&a), &size);
        return ntohs(a.sin_port);
    }
    void listenLocal(const std::string& path) {
        listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
        ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::listen(listening, 4), 0);
    }
};

TEST_F(DisplayCheckWith, AnXDisplayOverTcpThatTakesTheConnection) {
    const int port = listenTcp();
    ASSERT_GT(port, 6000);
    const std::string name = "127.0.0.1:" + std::to_string(port - 6000) + ".0";
    platform.set(nullptr);
    x.set(name.c_str());
    wayland.set("wayland-none");
    runtime.set(dir.c_str());
    EXPECT_EQ(whyNoDisplayAnswers(), std::nullopt);
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
    ::close(listening);
    listening = -1;
    platform.set(nullptr);
    EXPECT_EQ(whyNoDisplayAnswers(), "the display " + name +
                                         " does not answer: Connection refused, and the Wayland "
                                         "display wayland-none does not answer: No such file or "
                                         "directory");
}

TEST_F(DisplayCheckWith, AWaylandDisplayInTheRuntimeFolderOrByItsPath) {
    listenLocal((dir / "wayland-7").string());
    platform.set(nullptr);
    x.set(":32767");
    for (const std::string& name : {std::string("wayland-7"), (dir / "wayland-7").string()}) {
        SCOPED_TRACE(name);
        runtime.set(dir.c_str());
        wayland.set(name.c_str());
        EXPECT_EQ(whyNoDisplayAnswers(), std::nullopt);
        EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "wayland");
        platform.set(nullptr);
    }
    // A name in no runtime folder reaches nothing.
    runtime.set(nullptr);
    wayland.set("wayland-7");
    x.set(nullptr);
    EXPECT_EQ(whyNoDisplayAnswers(),
              "the Wayland display wayland-7 does not answer: XDG_RUNTIME_DIR is not set");
}

TEST_F(DisplayCheckWith, ThePlatformThatQtIsGiven) {
    x.set("localhost:10.0");
    wayland.set(nullptr);
    // A platform that needs no display is taken as it is; one that does, tried.
    platform.set("offscreen");
    EXPECT_EQ(whyNoDisplayAnswers(), std::nullopt);
    platform.set("xcb:nograb");
    EXPECT_EQ(whyNoDisplayAnswers(),
              "the display localhost:10.0 does not answer: Connection refused");
    platform.set("wayland;xcb");
    EXPECT_NE(whyNoDisplayAnswers(), std::nullopt);
    platform.set("wayland");
    EXPECT_EQ(whyNoDisplayAnswers(), "no display (WAYLAND_DISPLAY) is set");
    platform.set(nullptr);
    x.set(nullptr);
    EXPECT_EQ(whyNoDisplayAnswers(), "no display (DISPLAY or WAYLAND_DISPLAY) is set");
}

} // namespace
} // namespace zova::host
