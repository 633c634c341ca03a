// A display's name read as the X client library reads it, and a display tried as the windows
// open it: an X server must accept the connection set up with the user's authorization, and
// Qt's platform plugin for the display must be there; Qt is then given its platform.
#include "Host/DisplayCheck.h"
#include "Host/PlatformPlugins.h"
#include "Host/WaylandRoundTrip.h"
#include "Host/XAuthority.h"
#include "Host/XConnectionSetup.h"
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
#include <cstring>
#include <thread>
#include <utility>

namespace zova::host {
namespace {

using zova::testing::FakeAnswer;
using zova::testing::ScopedVariable;
using namespace std::chrono_literals;

TEST(DisplayCheck, DisplayNamesAreReadAsTheXClientLibraryReadsThem) {
    struct Row {
        const char* name;
        bool valid;
        bool local;
        const char* socketOrHost;
        int port;
        int number = 0;
        int screen = 0;
    } rows[] = {
        {":0", true, true, "/tmp/.X11-unix/X0", 0},
        {":12.1", true, true, "/tmp/.X11-unix/X12", 0, 12, 1},
        {"unix:99", true, true, "/tmp/.X11-unix/X99", 0, 99},
        {"unix/:3", true, true, "/tmp/.X11-unix/X3", 0, 3},
        {"unix/far:3", true, true, "/tmp/.X11-unix/X3", 0, 3},
        {"localhost:10.0", true, false, "localhost", 6010, 10},
        {"localhost:10.3", true, false, "localhost", 6010, 10, 3},
        {"127.0.0.1:42", true, false, "127.0.0.1", 6042, 42},
        {"tcp/far.example:1", true, false, "far.example", 6001, 1},
        {"tcp/unix:1", true, false, "unix", 6001, 1},
        {"inet6/[::1]:2", true, false, "::1", 6002, 2},
        {"[::1]:2", true, false, "::1", 6002, 2},
        {"::1:2", true, false, "::1", 6002, 2},
        {"/no/such/socket:3", true, true, "/no/such/socket", 0, 3},
        {"/no/such/socket:3.2", true, true, "/no/such/socket", 0, 3, 2},
        {"/no/such/socket", true, true, "/no/such/socket", 0},
        {"", false},
        {"garbage", false},
        {"host:", false},
        {"host:x", false},
        {":1.", false},
        {":1.x", false},
        {":1.-1", false},
        {":-1", false},
        {"node::0", false}, // DECnet
        {"far:60000", false},
        {"ipx/far:0", false},
        {"ipx/unix:0", false},
        {"tcp/:0", false},
        {"inet6/:0", false},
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
        EXPECT_EQ(a->number, r.number);
        EXPECT_EQ(a->screen, r.screen);
    }
}

// The authority file's entries: each family (big-endian), address, number, protocol and
// data, the last four counted.
struct AuthEntry {
    std::uint16_t family;
    std::string address, number, name, data;
};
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

TEST(XAuthority, TheEntryForTheDisplayIsPickedAsTheClientLibraryPicksIt) {
    const std::string cookie = "MIT-MAGIC-COOKIE-1", away("\x0a\0\0\x05", 4);
    const std::string file = authorityFile({
        {xFamilyLocal, "box", "1", cookie, "one"},
        {xFamilyLocal, "box", "0", "XDM-AUTHORIZATION-1", "xdm"},
        {xFamilyLocal, "box", "0", cookie, "zero"},
        {xFamilyInternet, away, "0", cookie, "away"},
        {xFamilyWild, "", "7", cookie, "wild"},
        {xFamilyLocal, "other", "", cookie, "any number"},
    });
    struct Row {
        const char* what;
        std::uint16_t family;
        std::string address;
        const char* number;
        std::optional<std::string> data;
    } rows[] = {
        {"the number", xFamilyLocal, "box", "1", "one"},
        {"a protocol other than the cookie's is passed over", xFamilyLocal, "box", "0", "zero"},
        {"an address", xFamilyInternet, away, "0", "away"},
        {"the same address of another family", xFamilyInternet6, away, "0", std::nullopt},
        {"the wild family", xFamilyInternet, std::string("\x0a\0\0\x06", 4), "7", "wild"},
        {"an entry without a number", xFamilyLocal, "other", "3", "any number"},
        {"no entry", xFamilyLocal, "box", "2", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto found = findXAuthorization(file, r.family, r.address, r.number);
        ASSERT_EQ(found.has_value(), r.data.has_value());
        if (found) {
            EXPECT_EQ(found->name, cookie);
            EXPECT_EQ(found->data, *r.data);
        }
    }
    // Bytes that end inside an entry give none from it on.
    EXPECT_EQ(findXAuthorization(file.substr(0, file.size() - 1), xFamilyLocal, "other", "3"),
              std::nullopt);
    EXPECT_EQ(findXAuthorization(file.substr(0, 1), xFamilyLocal, "box", "1"), std::nullopt);
}

TEST(XConnectionSetup, TheRequestGivesTheByteOrderTheVersionAndTheAuthorization) {
    EXPECT_EQ(xSetupRequest(std::nullopt), std::string("l\0\13\0\0\0\0\0\0\0\0\0", 12));
    EXPECT_EQ(xSetupRequest(XAuthorization{"MIT-MAGIC-COOKIE-1", "12345"}),
              std::string("l\0\13\0\0\0\22\0\5\0\0\0", 12) + "MIT-MAGIC-COOKIE-1" +
                  std::string(2, '\0') + "12345" + std::string(3, '\0'));
}

// Displays of the test's own, tried as the windows open them. Qt's plugin folder (qtPlugins)
// holds the platform plugins of X and Wayland, and the user has no authority file.
class DisplayCheckWith : public TempFolderTest {
protected:
    ScopedVariable platform{"QT_QPA_PLATFORM"}, x{"DISPLAY"}, wayland{"WAYLAND_DISPLAY"},
        runtime{"XDG_RUNTIME_DIR"}, pluginPath{"QT_PLUGIN_PATH"},
        platformPluginPath{"QT_QPA_PLATFORM_PLUGIN_PATH"}, authority{"XAUTHORITY"};
    const std::filesystem::path qtPlugins = dir / "qt";
    int listening = -1, connection = -1;
    std::string request; // what the display read, once it has answered
    std::thread display, waylandDisplay;
    std::atomic<bool> waylandEnds{false};

    DisplayCheckWith() {
        pluginPath.set(nullptr);
        platformPluginPath.set(nullptr);
        authority.set((dir / "Xauthority").c_str());
        std::filesystem::create_directories(qtPlugins / "platforms");
        for (const char* plugin : {"libqxcb.so", "libqwayland-generic.so"})
            std::ofstream(qtPlugins / "platforms" / plugin) << "plugin";
    }
    ~DisplayCheckWith() override {
        answered();
        waylandEnds = true;
        if (waylandDisplay.joinable())
            waylandDisplay.join();
        for (int fd : {listening, connection})
            if (fd >= 0)
                ::close(fd);
    }
    std::optional<std::string> check() { return whyNoDisplayAnswers(qtPlugins); }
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
    // The display takes the next connection (within a few seconds) and answers its setup.
    void serve(FakeAnswer answer, std::string reason = "") {
        display = std::thread([this, answer, reason] {
            pollfd p{listening, POLLIN, 0};
            if (::poll(&p, 1, 5000) != 1)
                return;
            connection = ::accept(listening, nullptr, nullptr);
            request = zova::testing::answerXSetup(connection, answer, reason);
            if (answer == FakeAnswer::Close)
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
    // Waits for the display's answer.
    void answered() {
        if (display.joinable())
            display.join();
    }
};

TEST_F(DisplayCheckWith, AnXServerThatAcceptsTheClientOrNot) {
    struct Row {
        FakeAnswer answer;
        std::string reason, said;
    } rows[] = {
        {FakeAnswer::Accept, "", ""},
        {FakeAnswer::Refuse, "Invalid MIT-MAGIC-COOKIE-1 key\n",
         "refuses the connection: Invalid MIT-MAGIC-COOKIE-1 key"},
        // The reason is shown without what a terminal would take for its own commands.
        {FakeAnswer::Refuse, "no\33[2J\nway\xff", "refuses the connection: no?[2J?way?"},
        {FakeAnswer::Refuse, "", "refuses the connection: no reason given"},
        {FakeAnswer::Authenticate, "Kerberos wanted", "refuses the connection: Kerberos wanted"},
        {FakeAnswer::Authenticate, "",
         "refuses the connection: it asks for further authentication"},
        {FakeAnswer::Silent, "", "does not answer within 300 ms"},
        {FakeAnswer::Close, "", "closes the connection without answering"},
        {FakeAnswer::NotX, "", "does not answer as an X server"},
    };
    listenLocal((dir / "X").string());
    const auto address = parseXDisplay((dir / "X").string());
    ASSERT_TRUE(address);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.said);
        serve(r.answer, r.reason);
        EXPECT_EQ(reachXDisplay(*address, 300ms), r.said);
        answered();
        EXPECT_EQ(request, xSetupRequest(std::nullopt));
        if (connection >= 0)
            ::close(connection);
        connection = -1;
    }
    // The windows open on the screen the name gives, which a server of one screen has not.
    for (const int screen : {0, 1}) {
        SCOPED_TRACE(screen);
        auto onScreen = *address;
        onScreen.screen = screen;
        serve(FakeAnswer::Accept);
        EXPECT_EQ(reachXDisplay(onScreen, 300ms), screen == 0 ? "" : "has no screen 1");
        answered();
        ::close(connection);
        connection = -1;
    }
}

// A display of this machine, reached by its socket or over TCP at the loopback address, is
// named in the authority file by the machine's name and the display's number.
TEST_F(DisplayCheckWith, TheUsersCookieForTheDisplayIsGiven) {
    std::array<char, 256> host{};
    ASSERT_EQ(::gethostname(host.data(), host.size() - 1), 0);
    const std::string cookie("\x01\x02\0\xff"
                             "0123456789ab",
                             16);
    wayland.set(nullptr);
    for (const bool tcp : {false, true}) {
        SCOPED_TRACE(tcp ? "over TCP" : "by its socket");
        if (listening >= 0)
            ::close(listening);
        int number = 5;
        if (tcp)
            number = listenTcp() - 6000;
        else
            listenLocal((dir / "X").string());
        const std::string name =
            (tcp ? "127.0.0.1" : (dir / "X").string()) + ":" + std::to_string(number);
        write("Xauthority", authorityFile({{xFamilyLocal, host.data(), std::to_string(number + 1),
                                            "MIT-MAGIC-COOKIE-1", "no"},
                                           {xFamilyLocal, host.data(), std::to_string(number),
                                            "MIT-MAGIC-COOKIE-1", cookie}}));
        x.set(name.c_str());
        platform.set(nullptr);
        serve(FakeAnswer::Refuse, "Invalid MIT-MAGIC-COOKIE-1 key");
        EXPECT_EQ(check(), "the display " + name +
                               " refuses the connection: Invalid MIT-MAGIC-COOKIE-1 key");
        answered();
        EXPECT_EQ(request, std::string("l\0\13\0\0\0\22\0\20\0\0\0", 12) + "MIT-MAGIC-COOKIE-1" +
                               std::string(2, '\0') + cookie);
        ::close(connection);
        connection = -1;
    }
}

// The client library reads the authority file whole, however many entries it has gathered:
// one far beyond the small files' 64 KiB is read too, and only one beyond all bounds is not.
TEST_F(DisplayCheckWith, ALongAuthorityFileIsReadWhole) {
    std::array<char, 256> host{};
    ASSERT_EQ(::gethostname(host.data(), host.size() - 1), 0);
    std::vector<AuthEntry> entries;
    for (int i = 0; i < 2000; ++i)
        entries.push_back(
            {xFamilyLocal, "other" + std::to_string(i), "5", "MIT-MAGIC-COOKIE-1", "no"});
    entries.push_back({xFamilyLocal, host.data(), "5", "MIT-MAGIC-COOKIE-1", "mine"});
    const std::string file = authorityFile(entries);
    ASSERT_GT(file.size(), 64u * 1024);
    write("Xauthority", file);
    std::array<int, 2> pair{};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()), 0);
    const Descriptor local(pair[0]), peer(pair[1]);
    const auto found = userXAuthorization(local.get(), 5);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->data, "mine");
    std::filesystem::resize_file(dir / "Xauthority", 16 * 1024 * 1024 + 1);
    EXPECT_EQ(userXAuthorization(local.get(), 5), std::nullopt);
}

TEST_F(DisplayCheckWith, AnXDisplayOverTcpThatAcceptsTheClient) {
    const int port = listenTcp();
    ASSERT_GT(port, 6000);
    const std::string name = "127.0.0.1:" + std::to_string(port - 6000) + ".0";
    platform.set(nullptr);
    x.set(name.c_str());
    wayland.set("wayland-none");
    runtime.set(dir.c_str());
    serve(FakeAnswer::Accept);
    EXPECT_EQ(check(), std::nullopt);
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
    answered();
    ::close(listening);
    listening = -1;
    platform.set(nullptr);
    EXPECT_EQ(check(), "the display " + name +
                           " does not answer: Connection refused, and the Wayland display "
                           "wayland-none does not answer: No such file or directory");
}

TEST_F(DisplayCheckWith, AWaylandDisplayInTheRuntimeFolderOrByItsPath) {
    listenLocal((dir / "wayland-7").string());
    serveWayland();
    platform.set(nullptr);
    x.set(":32767");
    for (const std::string& name : {std::string("wayland-7"), (dir / "wayland-7").string()}) {
        SCOPED_TRACE(name);
        runtime.set(dir.c_str());
        wayland.set(name.c_str());
        EXPECT_EQ(check(), std::nullopt);
        EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "wayland");
        platform.set(nullptr);
    }
    // A name in no runtime folder reaches nothing.
    runtime.set(nullptr);
    wayland.set("wayland-7");
    x.set(nullptr);
    EXPECT_EQ(check(), "the Wayland display wayland-7 does not answer: XDG_RUNTIME_DIR is not set");
}

// The windows' first round trip on a Wayland connection is waited for: a display that takes
// the connection and never answers it, or answers what is no Wayland event, cannot be opened.
TEST_F(DisplayCheckWith, AWaylandDisplayMustAnswerTheFirstRoundTrip) {
    EXPECT_EQ(waylandSyncRequest().size(), 12u);
    const std::string name = (dir / "wayland-7").string();
    listenLocal(name);
    struct Row {
        std::string answer, said; // none: the display never answers
        bool closes = false;
    } rows[] = {
        {"", "does not answer within 300 ms"},
        {"", "closes the connection without answering", true},
        {"HTTP/1.1 400 Bad Request\r\n\r\n", "does not answer as a Wayland display"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.said);
        display = std::thread([&] {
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
        EXPECT_EQ(reachWaylandDisplay(name, 300ms), r.said);
        answered();
        EXPECT_EQ(request, waylandSyncRequest());
        if (connection >= 0)
            ::close(connection);
        connection = -1;
    }
}

// Qt looks for a platform plugin in QT_QPA_PLATFORM_PLUGIN_PATH, in platforms/ of each folder
// of QT_PLUGIN_PATH and of its own plugin folder: a display whose plugin is in none of them
// cannot be opened, and the other is taken where it can be.
TEST_F(DisplayCheckWith, ADisplayWhosePlatformPluginIsMissing) {
    listenLocal((dir / "wayland-7").string());
    serveWayland();
    runtime.set(dir.c_str());
    wayland.set("wayland-7");
    x.set(nullptr);
    platform.set(nullptr);
    std::filesystem::create_directories(dir / "a" / "platforms");
    std::filesystem::create_directories(dir / "direct");
    pluginPath.set((dir / "a").string().append("::").append((dir / "b").string()).c_str());
    platformPluginPath.set((dir / "direct").c_str());
    EXPECT_EQ(
        platformPluginFolders(dir / "qt"),
        (std::vector<std::filesystem::path>{dir / "direct", dir / "a" / "platforms",
                                            dir / "b" / "platforms", dir / "qt" / "platforms"}));
    for (const auto& folder : {dir / "direct", dir / "a" / "platforms"}) {
        SCOPED_TRACE(folder);
        std::ofstream(folder / "libqwayland-egl.so") << "plugin";
        EXPECT_EQ(whyNoDisplayAnswers(dir / "none"), std::nullopt);
        platform.set(nullptr);
        std::filesystem::remove(folder / "libqwayland-egl.so");
    }
    // A plugin of another name, or not a library, is not the display's.
    std::ofstream(dir / "direct" / "libqwayland-egl.so.debug") << "symbols";
    std::filesystem::create_directories(dir / "a" / "platforms" / "libqwayland.so");
    const std::string missing =
        "the Wayland display wayland-7 cannot be opened: Qt's platform plugin for it "
        "(libqwayland*.so) is not in " +
        (dir / "direct").string() + ", " + (dir / "a" / "platforms").string() + ", " +
        (dir / "b" / "platforms").string() + " or " + (dir / "none" / "platforms").string();
    EXPECT_EQ(whyNoDisplayAnswers(dir / "none"), missing);
    EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
    // An X display is judged the same way, and taken in the Wayland display's place where it
    // can be opened.
    const Descriptor waylandSocket(std::exchange(listening, -1));
    listenLocal((dir / "X").string());
    x.set((dir / "X").c_str());
    serve(FakeAnswer::Accept);
    EXPECT_EQ(whyNoDisplayAnswers(dir / "none"),
              "the display " + (dir / "X").string() +
                  " cannot be opened: Qt's platform plugin for it (libqxcb*.so) is not in " +
                  (dir / "direct").string() + ", " + (dir / "a" / "platforms").string() + ", " +
                  (dir / "b" / "platforms").string() + " or " +
                  (dir / "none" / "platforms").string() + ", and " + missing);
    answered();
    std::ofstream(dir / "direct" / "libqxcb.so") << "plugin";
    serve(FakeAnswer::Accept);
    EXPECT_EQ(whyNoDisplayAnswers(dir / "none"), std::nullopt);
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
}

TEST_F(DisplayCheckWith, ThePlatformThatQtIsGiven) {
    x.set("localhost:10.0");
    wayland.set(nullptr);
    // A platform that needs no display is taken as it is; one that does, tried.
    platform.set("offscreen");
    EXPECT_EQ(check(), std::nullopt);
    platform.set("xcb:nograb");
    EXPECT_EQ(check(), "the display localhost:10.0 does not answer: Connection refused");
    platform.set("wayland;xcb");
    EXPECT_NE(check(), std::nullopt);
    platform.set("wayland");
    EXPECT_EQ(check(), "no display (WAYLAND_DISPLAY) is set");
    platform.set(nullptr);
    x.set(nullptr);
    EXPECT_EQ(check(), "no display (DISPLAY or WAYLAND_DISPLAY) is set");
}

} // namespace
} // namespace zova::host
