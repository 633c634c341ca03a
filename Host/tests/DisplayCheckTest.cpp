// Whether the windows can open, asked of Qt's own start in a program of its own held to a time
// limit; a display that cannot be opened is explained with the X or Wayland client library
// itself, with the user's authorization as the X library finds it.
#include "Host/DisplayCheck.h"
#include "Host/DisplayCheckChild.h"
#include "Platform/Automation/Descriptor.h"
#include "TempFolder.h"
#include "tests/ScopedVariable.h"
#include "tests/fake-display/FakeDisplay.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <thread>
#include <utility>

namespace zova::host {
namespace {

using zova::testing::FakeAnswer;
using zova::testing::ScopedVariable;
using namespace std::chrono_literals;

// The display check's program is given a time and killed after it; what it says, or how it
// ended, is told apart.
TEST(DisplayCheckChild, TheProgramIsHeldToItsTimeAndHowItEndedIsSaid) {
    struct Row {
        const char* script;
        ChildAnswer::Kind kind;
        std::string said;
        std::chrono::milliseconds startLimit = 500ms;
    } rows[] = {
        {"echo answer", ChildAnswer::Kind::Answered, "answer\n"},
        {"exec sleep 30", ChildAnswer::Kind::TimedOut, ""},
        {"exit 3", ChildAnswer::Kind::Failed, "/bin/sh ended with status 3"},
        {"kill -KILL $$", ChildAnswer::Kind::Failed, "/bin/sh was ended by signal 9 (Killed)"},
        // Its time counts from its first byte: a slow start is not taken for a hang.
        {"sleep 1; echo answer", ChildAnswer::Kind::Answered, "answer\n", 5s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        const auto start = std::chrono::steady_clock::now();
        const ChildAnswer a = runChild("/bin/sh", {"-c", r.script}, 500ms, r.startLimit);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
        EXPECT_EQ(a.kind, r.kind);
        EXPECT_EQ(a.kind == ChildAnswer::Kind::Answered ? a.output : a.why, r.said);
    }
    // A host started with standard input and output closed gets descriptors 0 and 1 for what
    // it opens: the program's file or its pipe.
    const int in = ::dup(0), out = ::dup(1);
    ::close(0);
    ::close(1);
    const ChildAnswer withoutOutput = runChild("/bin/sh", {"-c", "echo answer"}, 5s);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::close(in);
    ::close(out);
    EXPECT_EQ(withoutOutput.output, "answer\n") << withoutOutput.why;
    const ChildAnswer missing = runChild("/no/such/program", {}, 500ms);
    EXPECT_EQ(missing.kind, ChildAnswer::Kind::Failed);
    EXPECT_EQ(missing.why, "/no/such/program cannot be run: No such file or directory");
}

// The authority file's entries: each family (big-endian), address, number, protocol and
// data, the last four counted.
struct AuthEntry {
    std::uint16_t family;
    std::string address, number, name, data;
};
constexpr std::uint16_t familyLocal = 256;
std::string authorityFile(const std::vector<AuthEntry>& entries) {
    std::string bytes;
    const auto card16 = [&](size_t n) {
        bytes += static_cast<char>(n >> 8);
        bytes += static_cast<char>(n & 0xff);
    };
    for (const AuthEntry& e : entries) {
        card16(e.family);
        for (const std::string* field : {&e.address, &e.number, &e.name, &e.data}) {
            card16(field->size());
            bytes += *field;
        }
    }
    return bytes;
}

// A setup request (least significant byte first) with the authorization NAME and DATA.
std::string setupRequest(const std::string& name, const std::string& data) {
    const auto padded = [](std::string s) { return s + std::string((4 - s.size() % 4) % 4, '\0'); };
    return std::string("l\0\13\0\0\0", 6) + static_cast<char>(name.size()) + '\0' +
           static_cast<char>(data.size()) + std::string(3, '\0') + padded(name) + padded(data);
}

// Displays of the test's own, tried as the windows open them; the user has no authority file.
// Without the windows (no Qt at build time) there is no check's program, and nothing to try.
class DisplayCheckWith : public TempFolderTest {
protected:
    ScopedVariable platform{"QT_QPA_PLATFORM"}, x{"DISPLAY"}, wayland{"WAYLAND_DISPLAY"},
        runtime{"XDG_RUNTIME_DIR"}, pluginPath{"QT_PLUGIN_PATH"},
        platformPluginPath{"QT_QPA_PLATFORM_PLUGIN_PATH"}, authority{"XAUTHORITY"}, home{"HOME"};
    int listening = -1, connection = -1;
    Descriptor reserved; // the local X socket of a display reached over TCP, never listened on
    std::string request; // what the display read, once it has answered
    std::thread display, waylandDisplay;
    std::atomic<bool> waylandEnds{false};

    DisplayCheckWith() {
        pluginPath.set(nullptr);
        platformPluginPath.set(nullptr);
        authority.set((dir / "Xauthority").c_str());
        home.set(dir.c_str());
        // Qt, started by the check, keeps its runtime files there.
        runtime.set(dir.c_str());
    }
    void SetUp() override {
        if (!std::filesystem::exists(displayCheckProgram()))
            GTEST_SKIP() << "built without the windows";
    }
    ~DisplayCheckWith() override {
        answered();
        waylandEnds = true;
        if (waylandDisplay.joinable())
            waylandDisplay.join();
        closeListening();
        if (connection >= 0)
            ::close(connection);
    }
    void closeListening() {
        if (listening >= 0)
            ::close(listening);
        listening = -1;
    }
    std::optional<std::string> check() { return whyNoDisplayAnswers(); }
    static bool bindLocal(int fd, const std::string& path, bool abstract) {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const size_t start = abstract ? 1 : 0;
        std::memcpy(a.sun_path + start, path.data(), std::min(path.size(), sizeof a.sun_path - 2));
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                                   path.size() + (abstract ? 0 : 1));
        return ::bind(fd, reinterpret_cast<sockaddr*>(&a), length) == 0;
    }
    // Listens on TCP port `port` of the loopback address (0: any free one); the port.
    int listenTcp(int port = 0) {
        listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        socklen_t size = sizeof a;
        if (::bind(listening, reinterpret_cast<sockaddr*>(&a), size) != 0 ||
            ::listen(listening, 4) != 0) {
            closeListening();
            return -1;
        }
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&a), &size);
        return ntohs(a.sin_port);
    }
    void listenLocal(const std::string& path) {
        listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_TRUE(bindLocal(listening, path, false));
        ASSERT_EQ(::listen(listening, 4), 0);
    }
    // An X display of the test's own named :NUMBER, listening on its abstract socket as a
    // local X server does, or over TCP alone (its local socket taken and never listened on,
    // so that nothing else answers there); the number of the first that is free from 3000.
    int listenX(bool tcpOnly = false) {
        for (int number = 3000; number < 4000; ++number) {
            Descriptor local(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
            if (!bindLocal(local.get(), "/tmp/.X11-unix/X" + std::to_string(number), true))
                continue;
            if (!tcpOnly && ::listen(local.get(), 4) == 0) {
                listening = local.release();
                return number;
            }
            if (tcpOnly && listenTcp(6000 + number) >= 0) {
                reserved = std::move(local);
                return number;
            }
        }
        ADD_FAILURE() << "no display number is free";
        return -1;
    }
    // The display takes the next connection (within a few seconds) and answers its setup.
    void serve(FakeAnswer answer, std::string reason = "") {
        display = std::thread([this, answer, reason] {
            pollfd p{listening, POLLIN, 0};
            if (::poll(&p, 1, 5000) != 1)
                return;
            connection = ::accept(listening, nullptr, nullptr);
            request = zova::testing::answerXSetup(connection, answer, reason);
            if (answer == FakeAnswer::Close || answer == FakeAnswer::CutShort)
                connection = -1;
        });
    }
    // A Wayland display on the listening socket that answers each client's first round trip,
    // until the test ends.
    void serveWayland() {
        waylandDisplay = std::thread([this, socket = Descriptor(::dup(listening))] {
            const int fd = socket.get();
            while (!waylandEnds) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 50) != 1)
                    continue;
                const Descriptor client(::accept(fd, nullptr, nullptr));
                if (client.get() < 0)
                    return;
                zova::testing::answerWaylandSync(client.get());
            }
        });
    }
    // Waits for the display's answer, and ends its connection.
    void answered() {
        if (display.joinable())
            display.join();
        if (connection >= 0)
            ::close(connection);
        connection = -1;
    }
};

TEST_F(DisplayCheckWith, AnXServerThatAcceptsTheClientOrNot) {
    // A display that answers is given all the time a loaded machine may want; one that does
    // not, a short time.
    struct Row {
        FakeAnswer answer;
        std::string reason, said;
    } rows[] = {
        {FakeAnswer::Accept, "", ""},
        {FakeAnswer::Refuse, "Invalid MIT-MAGIC-COOKIE-1 key\n",
         "refuses the connection: Invalid MIT-MAGIC-COOKIE-1 key"},
        // The reason is shown without what a terminal would take for its own commands.
        {FakeAnswer::Refuse, "no\33[2J\nway\xff", "refuses the connection: no?[2J?way?"},
        {FakeAnswer::Authenticate, "Kerberos wanted", "refuses the connection: Kerberos wanted"},
        {FakeAnswer::Silent, "", "does not answer within 300 ms"},
        {FakeAnswer::Close, "", "closes the connection without answering"},
        // An acceptance cut short, or one that stops, leaves the client waiting for the rest.
        {FakeAnswer::CutShort, "", "closes the connection without answering"},
        {FakeAnswer::Stall, "", "does not answer within 300 ms"},
        {FakeAnswer::NotX, "", "does not answer within 300 ms"},
    };
    const int number = listenX();
    const std::string name = ":" + std::to_string(number);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.said);
        const bool waits = r.said.starts_with("does not answer within");
        serve(r.answer, r.reason);
        EXPECT_EQ(tryXDisplay(name, waits ? 300ms : 20s), r.said);
        answered();
        // The user has no authority file: the client gives no authorization.
        if (!waits) {
            EXPECT_EQ(request, setupRequest("", ""));
        }
    }
    // The windows open on the screen the name gives, which a server of one screen has not.
    for (const int screen : {0, 1}) {
        SCOPED_TRACE(screen);
        serve(FakeAnswer::Accept);
        EXPECT_EQ(tryXDisplay(name + "." + std::to_string(screen), 20s),
                  screen == 0 ? "" : "has no screen 1");
        answered();
    }
}

TEST_F(DisplayCheckWith, DisplayNamesAreReadByTheXClientLibrary) {
    wayland.set(nullptr);
    platform.set(nullptr);
    for (const char* name : {"garbage", "host:x", ":1.x", "/a/socket/path"}) {
        SCOPED_TRACE(name);
        x.set(name);
        EXPECT_EQ(check(), std::string("the display \"") + name +
                               "\" is not of the form [HOST]:NUMBER[.SCREEN]");
    }
}

// The cookie is the one the X client library finds: in XAUTHORITY's file, or in .Xauthority of
// HOME where XAUTHORITY is not set; an empty XAUTHORITY, or neither, names no file.
TEST_F(DisplayCheckWith, TheCookieIsTheOneTheXClientLibraryFinds) {
    std::array<char, 256> host{};
    ASSERT_EQ(::gethostname(host.data(), host.size() - 1), 0);
    const int number = listenX();
    const std::string name = ":" + std::to_string(number);
    const std::string cookie("\x01\x02\0\xff"
                             "0123456789ab",
                             16);
    const auto file = [&](const std::string& data) {
        return authorityFile(
            {{familyLocal, host.data(), std::to_string(number + 1), "MIT-MAGIC-COOKIE-1", "no"},
             {familyLocal, host.data(), std::to_string(number), "MIT-MAGIC-COOKIE-1", data}});
    };
    write("Xauthority", file(cookie));
    write(".Xauthority", file("home cookie 0123"));
    struct Row {
        const char* what;
        std::optional<std::string> xauthority, home;
        std::string given;
    } rows[] = {
        {"XAUTHORITY", (dir / "Xauthority").string(), dir.string(), cookie},
        {"HOME", std::nullopt, dir.string(), "home cookie 0123"},
        {"an empty XAUTHORITY", "", dir.string(), ""},
        {"neither", std::nullopt, std::nullopt, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        authority.set(r.xauthority ? r.xauthority->c_str() : nullptr);
        home.set(r.home ? r.home->c_str() : nullptr);
        serve(FakeAnswer::Refuse, "Invalid MIT-MAGIC-COOKIE-1 key");
        EXPECT_EQ(tryXDisplay(name, 20s), "refuses the connection: Invalid MIT-MAGIC-COOKIE-1 key");
        answered();
        EXPECT_EQ(request, r.given.empty() ? setupRequest("", "")
                                           : setupRequest("MIT-MAGIC-COOKIE-1", r.given));
    }
}

// A server over TCP, named by its address, or by its number alone where it listens on TCP
// alone (as in many containers): the X client library then reaches port 6000 + NUMBER of this
// machine. Where both displays are set and neither opens, both are named, and Qt is not
// started.
TEST_F(DisplayCheckWith, AnXDisplayOverTcpThatAcceptsTheClient) {
    for (const bool byNumber : {false, true}) {
        SCOPED_TRACE(byNumber ? "by its number" : "by its address");
        const std::string name = byNumber
                                     ? ":" + std::to_string(listenX(true))
                                     : "127.0.0.1:" + std::to_string(listenTcp() - 6000) + ".0";
        serve(FakeAnswer::Accept);
        EXPECT_EQ(tryXDisplay(name, 20s), "");
        answered();
        closeListening();
        platform.set(nullptr);
        x.set(name.c_str());
        wayland.set("wayland-none");
        runtime.set(dir.c_str());
        EXPECT_EQ(check(), "the display " + name +
                               " does not answer: Connection refused, and the Wayland display "
                               "wayland-none does not answer: No such file or directory");
        EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
        reserved = Descriptor();
    }
}

TEST_F(DisplayCheckWith, AWaylandDisplayInTheRuntimeFolderOrByItsPath) {
    listenLocal((dir / "wayland-7").string());
    serveWayland();
    for (const std::string& name : {std::string("wayland-7"), (dir / "wayland-7").string()}) {
        SCOPED_TRACE(name);
        runtime.set(dir.c_str());
        EXPECT_EQ(tryWaylandDisplay(name, 20s), "");
    }
    // A name in no runtime folder reaches nothing, in the library's words.
    runtime.set(nullptr);
    platform.set(nullptr);
    wayland.set("wayland-7");
    x.set(nullptr);
    EXPECT_EQ(check(), "the Wayland display wayland-7 does not answer: XDG_RUNTIME_DIR is "
                       "invalid or not set in the environment.");
    EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
}

// The windows' first round trip on a Wayland connection is waited for: a display that takes
// the connection and never answers it, or ends it, cannot be opened.
TEST_F(DisplayCheckWith, AWaylandDisplayMustAnswerTheFirstRoundTrip) {
    const std::string name = (dir / "wayland-7").string();
    listenLocal(name);
    struct Row {
        std::string answer, said; // none: the display never answers
        bool closes = false;
    } rows[] = {
        {"", "does not answer within 300 ms"},
        {"", "closes the connection without answering", true},
        // The display's error event for object 1 (the display), code 1: "nope".
        {std::string("\1\0\0\0\0\0\34\0\1\0\0\0\1\0\0\0\5\0\0\0nope\0\0\0\0", 28),
         "refuses the connection: wl_display@1: error 1: nope"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.said);
        request.clear();
        display = std::thread([&] {
            pollfd p{listening, POLLIN, 0};
            if (::poll(&p, 1, 5000) != 1)
                return;
            connection = ::accept(listening, nullptr, nullptr);
            std::string got;
            zova::testing::fake_display::readSome(connection, got, 12);
            request = got;
            if (r.closes) {
                ::close(connection);
                connection = -1;
            } else if (!r.answer.empty()) {
                ::send(connection, r.answer.data(), r.answer.size(), MSG_NOSIGNAL);
            }
        });
        const bool waits = r.said.starts_with("does not answer within");
        EXPECT_EQ(tryWaylandDisplay(name, waits ? 300ms : 20s), r.said);
        answered();
        if (!waits) {
            EXPECT_EQ(request.size(), 12u); // the sync request
        }
    }
}

// Qt's platform is started from the environment as it is: one that needs no display starts;
// one that cannot start is explained by the display that is set, else in Qt's words.
TEST_F(DisplayCheckWith, ThePlatformThatQtIsGiven) {
    x.set("localhost:10.0");
    wayland.set(nullptr);
    platform.set("offscreen");
    EXPECT_EQ(check(), std::nullopt);
    platform.set("xcb:nograb");
    EXPECT_EQ(check(), "the display localhost:10.0 does not answer: Connection refused");
    x.set(nullptr);
    platform.set("nosuch");
    EXPECT_EQ(check(), "Qt cannot start its platform: Could not find the Qt platform plugin "
                       "\"nosuch\" in \"\"");
    platform.set(nullptr);
    EXPECT_EQ(check(), "no display (DISPLAY or WAYLAND_DISPLAY) is set");
}

} // namespace
} // namespace zova::host
