// A person at a terminal runs `zova call`: the host runs in a pseudo-terminal and the test
// types as the person would, reading the screen between lines.
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// How the host is started: alone in the pseudo-terminal, or as a job of a small shell that
// stops and resumes it as a shell does on Ctrl-Z and `fg`.
struct Start {
    bool asJob = false;
    bool ignoreInterrupt = false;      // SIGINT ignored, as a parent may leave it
    const char* environment = nullptr; // NAME=VALUE set for the host
};

class TerminalSession {
public:
    explicit TerminalSession(std::vector<std::string> args, Start start = {}) {
        args.insert(args.begin(), {ZOVA_EXE, "call"});
        pid_ = ::forkpty(&fd_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            if (start.ignoreInterrupt)
                ::signal(SIGINT, SIG_IGN);
            if (start.environment)
                ::putenv(const_cast<char*>(start.environment));
            if (start.asJob)
                ::_exit(shell(args));
            exec(args);
        }
    }
    ~TerminalSession() {
        if (pid_ > 0 && !finished_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0)
            ::close(fd_);
    }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    bool started() const { return pid_ > 0 && fd_ >= 0; }

    // Reads the screen until `text` shows after what was already waited for.
    bool waitFor(const std::string& text) {
        for (int rounds = 0; rounds < 100; ++rounds) {
            if (auto at = screen_.find(text, waited_); at != std::string::npos) {
                waited_ = at + text.size();
                return true;
            }
            readSome(100);
        }
        ADD_FAILURE() << "never saw " << text << " in:\n" << screen_.substr(waited_);
        return false;
    }
    // Types a line, then waits for `next` to show.
    bool answer(const std::string& line, const std::string& next) {
        type(line);
        return waitFor(next);
    }
    void type(const std::string& line) { press(line + "\n"); }
    // Keys as they are, with no Enter after them.
    void press(const std::string& keys) {
        ASSERT_EQ(::write(fd_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    // The exit status once the host has ended, everything it printed read.
    int exitStatus() {
        int status = ended();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The signal that ended the host, once it has ended; 0 when it exited.
    int endingSignal() {
        int status = ended();
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    const std::string& screen() const { return screen_; }
    void signal(int number) { ::kill(pid_, number); }
    bool echoOn() const {
        termios t{};
        return ::tcgetattr(fd_, &t) == 0 && (t.c_lflag & ECHO);
    }

    // The signals the host ignores and those it catches, from the kernel's view of it.
    std::pair<uint64_t, uint64_t> dispositions(pid_t pid) const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        uint64_t ignored = 0, caught = 0;
        while (std::getline(status, line)) {
            if (line.starts_with("SigIgn:"))
                ignored = std::stoull(line.substr(7), nullptr, 16);
            if (line.starts_with("SigCgt:"))
                caught = std::stoull(line.substr(7), nullptr, 16);
        }
        return {ignored, caught};
    }
    // Waits for the echo to be on or off, as the host sets it.
    bool waitForEcho(bool on) {
        for (int rounds = 0; rounds < 100 && echoOn() != on; ++rounds)
            readSome(50);
        return echoOn() == on;
    }

private:
    // The wait status once the host has ended, everything it printed read.
    int ended() {
        while (readSome(200)) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        finished_ = true;
        while (readSome(0)) {
        }
        return status;
    }
    [[noreturn]] static void exec(std::vector<std::string>& args) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(ZOVA_EXE, argv.data());
        ::_exit(127);
    }
    // The shell: runs the host as a job in the foreground, says `job PID` and, each time
    // the job stops, `stopped`; takes the terminal back, and gives it to the job again
    // and resumes it once a line is typed, saying `resumed on LINE`. Ends with the job's
    // status.
    static int shell(std::vector<std::string>& args) {
        for (int s : {SIGTTOU, SIGTTIN, SIGTSTP})
            ::signal(s, SIG_IGN);
        pid_t job = ::fork();
        if (job == 0) {
            ::setpgid(0, 0);
            ::tcsetpgrp(STDIN_FILENO, ::getpid());
            for (int s : {SIGTTOU, SIGTTIN, SIGTSTP})
                ::signal(s, SIG_DFL);
            exec(args);
        }
        ::setpgid(job, job);
        ::tcsetpgrp(STDIN_FILENO, job);
        std::string said = "job " + std::to_string(job) + "\n";
        [[maybe_unused]] auto n = ::write(STDOUT_FILENO, said.data(), said.size());
        int status = 0;
        while (::waitpid(job, &status, WUNTRACED) == job && WIFSTOPPED(status)) {
            ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
            n = ::write(STDOUT_FILENO, "stopped\n", 8);
            std::string typed = "resumed on ";
            char c = 0;
            while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
                typed += c;
            typed += '\n';
            n = ::write(STDOUT_FILENO, typed.data(), typed.size());
            ::tcsetpgrp(STDIN_FILENO, job);
            ::kill(-job, SIGCONT);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // False at the end of the output or after `ms` without any.
    bool readSome(int ms) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            return false;
        char buffer[4096];
        ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        screen_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    bool finished_ = false;
    std::string screen_;
    size_t waited_ = 0;
};

class TerminalCall : public zova::host::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        doc = write("page.shtml", "x\n");
    }
    std::string contents() const { return TempFolderTest::contents(doc); }
    fs::path doc;
};

TEST_F(TerminalCall, AMistypedActionIsAnsweredInlineAndAPasswordIsNotEchoed) {
    const std::string prompt = "frmSsiOdbcConnect> ";
    TerminalSession t({"ZovaSsi.ZoSsi", "SsiOdbcConnect", "--doc", doc.string(), "--sel", "1"});
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.waitFor("CPassword (TextBox) Text=\"\" [password]"));
    ASSERT_TRUE(t.waitFor(prompt));
    // Each mistake is answered on the spot, and the next line is an action again.
    ASSERT_TRUE(t.answer("clik cmdOk", "error: unknown action clik"));
    ASSERT_TRUE(t.waitFor(prompt));
    ASSERT_TRUE(t.answer("type CDataBase", "type CTRL \"chars\""));
    ASSERT_TRUE(t.waitFor(prompt));
    ASSERT_TRUE(t.answer("type CDataBase \"db\"", prompt));
    ASSERT_TRUE(t.answer("type CUserName \"me\"", prompt));
    ASSERT_TRUE(t.answer("type CPassword", "CPassword (not shown): "));
    ASSERT_TRUE(t.answer("s3cret", prompt));
    ASSERT_TRUE(t.answer("print CPassword.Text", "frmSsiOdbcConnect.CPassword.Text = \"******\""));
    ASSERT_TRUE(t.waitFor(prompt));
    t.type("click cmdOk");
    EXPECT_EQ(t.exitStatus(), 0) << t.screen();
    EXPECT_EQ(t.screen().find("s3cret"), std::string::npos) << t.screen();
    // The directive ends with a line end, in the file's own form.
    EXPECT_EQ(contents(), "x<!--#odbc connect=\"db,me,s3cret\"-->\n\n");
}

TEST_F(TerminalCall, AWrongMessageBoxAnswerListsTheValidOnes) {
    const std::string prompt = "frmJscVar> ";
    TerminalSession t({"ZovaJScript.ZoJScript", "jscVar", "--doc", doc.string()});
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.waitFor(prompt));
    ASSERT_TRUE(t.answer("help", "pick CTRL \"item\" | CTRL N"));
    ASSERT_TRUE(t.waitFor(prompt));
    ASSERT_TRUE(t.answer("type CName \"1x\"", prompt));
    ASSERT_TRUE(t.answer("type CValue \"2\"", prompt));
    ASSERT_TRUE(t.answer("click cmdOk", "Invalid variable name !!!"));
    ASSERT_TRUE(t.waitFor("(ok; Enter: ok) "));
    ASSERT_TRUE(t.answer("yes", "answer ok"));
    ASSERT_TRUE(t.waitFor("(ok; Enter: ok) "));
    // Enter takes the default button; back at the form, `cancel` closes it.
    ASSERT_TRUE(t.answer("", prompt));
    t.type("cancel");
    EXPECT_EQ(t.exitStatus(), 3) << t.screen();
    EXPECT_EQ(contents(), "x\n");
}

TEST_F(TerminalCall, APasswordPromptInterruptedGivesTheEchoBack) {
    // Keys typed at the prompt, and signals sent by other programs.
    const struct {
        const char* how;
        const char* keys;
        int signal;
    } rows[] = {
        {"Ctrl-C", "\x03", SIGINT},
        {"Ctrl-\\", "\x1c", SIGQUIT},
        {"SIGTERM", nullptr, SIGTERM},
        {"SIGHUP", nullptr, SIGHUP},
    };
    for (const auto& r : rows) {
        TerminalSession t({"ZovaSsi.ZoSsi", "SsiOdbcConnect", "--doc", doc.string()});
        ASSERT_TRUE(t.started());
        ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
        ASSERT_TRUE(t.answer("type CPassword", "CPassword (not shown): "));
        ASSERT_FALSE(t.echoOn());
        if (r.keys)
            t.press(r.keys);
        else
            t.signal(r.signal);
        EXPECT_EQ(t.endingSignal(), r.signal) << r.how;
        EXPECT_TRUE(t.echoOn()) << r.how;
        EXPECT_EQ(contents(), "x\n");
    }
}

// Every signal whose default action ends the program (signal(7): Term and Core, and the
// real-time signals), but SIGKILL, which no program can catch.
std::vector<int> signalsThatEnd() {
    std::vector<int> all = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                            SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE,
                            SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                            SIGPROF, SIGIO,   SIGPWR,    SIGSYS};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        all.push_back(signal);
    return all;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

TEST_F(TerminalCall, EverySignalThatEndsTheCallAtAPasswordPromptGivesTheEchoBack) {
    for (const int signal : signalsThatEnd()) {
        SCOPED_TRACE(::strsignal(signal));
        const std::string prompt = "frmSsiOdbcConnect> ";
        TerminalSession t({"ZovaSsi.ZoSsi", "SsiOdbcConnect", "--doc", doc.string()});
        ASSERT_TRUE(t.started());
        ASSERT_TRUE(t.waitFor(prompt));
        ASSERT_TRUE(t.answer("type CPassword", "CPassword (not shown): "));
        ASSERT_FALSE(t.echoOn());
        t.signal(signal);
        if (signal == SIGPIPE || signal == SIGXFSZ) {
            // The host makes these fail a write rather than end it: the prompt goes on.
            EXPECT_TRUE(t.answer("s3cret", prompt));
            EXPECT_TRUE(t.echoOn());
            t.type("cancel");
            EXPECT_EQ(t.exitStatus(), 3) << t.screen();
        } else if (sanitized && (signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE)) {
            // The address sanitizer takes these, reports and exits.
            EXPECT_NE(t.exitStatus(), 0);
            EXPECT_TRUE(t.echoOn());
        } else {
            EXPECT_EQ(t.endingSignal(), signal);
            EXPECT_TRUE(t.echoOn());
        }
        EXPECT_EQ(contents(), "x\n");
    }
}

TEST_F(TerminalCall, CtrlCEndsTheCallOnANewLine) {
    TerminalSession t({"ZovaJScript.ZoJScript", "jscVar", "--doc", doc.string()});
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.waitFor("frmJscVar> "));
    t.press("\x03");
    EXPECT_EQ(t.endingSignal(), SIGINT);
    // The terminal shows ^C; the shell's prompt comes on the next line.
    EXPECT_TRUE(t.screen().ends_with("frmJscVar> ^C\r\n")) << t.screen();
    EXPECT_EQ(contents(), "x\n");
}

TEST_F(TerminalCall, CtrlDClosesTheFormAndWhatFollowsStartsALine) {
    // Ctrl-D on an empty line ends the input; after a line's text, it ends the line, and a
    // second one the input.
    const std::pair<const char*, const char*> rows[] = {
        {"\x04", "frmJscFor> \r\n"},
        {"cancel\x04\x04", "frmJscFor> cancel\r\n"},
    };
    for (const auto& [keys, shown] : rows) {
        TerminalSession t({"ZovaJScript.ZoJScript", "jscFor", "--doc", doc.string()});
        ASSERT_TRUE(t.started());
        ASSERT_TRUE(t.waitFor("frmJscFor> "));
        t.press(keys);
        EXPECT_EQ(t.exitStatus(), 3);
        EXPECT_TRUE(t.screen().ends_with(std::string(shown) + "zova call: " + doc.string() +
                                         " is unchanged\r\n"))
            << t.screen();
        EXPECT_EQ(contents(), "x\n");
    }
}

TEST_F(TerminalCall, TypedTextIsReadInTheTerminalsCharacterSet) {
    // A line typed in the locale's character set is its text; one that is no text in it is
    // refused, and the line typed again with \u00E9 writes the same.
    const struct {
        const char* locale;
        std::string typed;
        bool refused;
    } rows[] = {
        {"LC_ALL=fr_FR.ISO-8859-1", "caf\xE9", false},
        {"LC_ALL=C.UTF-8", "caf\xC3\xA9", false},
        {"LC_ALL=C.UTF-8", "caf\xE9", true},
        {"LC_ALL=C", "caf\xC3\xA9", true},
    };
    for (const auto& r : rows) {
        fs::remove(dir / "page.bak");
        doc = write("page.shtml", "x\n");
        const std::string prompt = "frmJscVar> ";
        TerminalSession t({"ZovaJScript.ZoJScript", "jscVar", "--doc", doc.string()},
                          {.environment = r.locale});
        ASSERT_TRUE(t.started());
        ASSERT_TRUE(t.waitFor(prompt));
        if (r.refused) {
            ASSERT_TRUE(t.answer("type CName \"" + r.typed + "\"",
                                 "error: what was typed is no text in the terminal's character "
                                 "set, "));
            ASSERT_TRUE(t.answer("type CName \"caf\\u00E9\"", prompt));
        } else {
            ASSERT_TRUE(t.answer("type CName \"" + r.typed + "\"", prompt));
        }
        ASSERT_TRUE(t.answer("type CValue \"1\"", prompt));
        t.type("click cmdOk");
        EXPECT_EQ(t.exitStatus(), 0) << r.locale << t.screen();
        EXPECT_EQ(contents(), "var caf\xC3\xA9 = 1x\n") << r.locale << " " << r.typed;
    }
}

TEST_F(TerminalCall, APasswordPromptSuspendedAndResumedStartsOverWithTheEchoOff) {
    // Stopped by Ctrl-Z (the terminal drops the line typed so far) or by SIGTSTP from another
    // program (it does not), then resumed by the shell's fg.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Ctrl-Z" : "SIGTSTP");
        // The host started with SIGINT ignored: it stays ignored at every prompt and after.
        TerminalSession t({"ZovaSsi.ZoSsi", "SsiOdbcConnect", "--doc", doc.string(), "--sel", "1"},
                          {.asJob = true, .ignoreInterrupt = true});
        ASSERT_TRUE(t.started());
        ASSERT_TRUE(t.waitFor("job "));
        ASSERT_TRUE(t.waitFor("\n"));
        const std::string& screen = t.screen();
        const pid_t job = std::stoi(screen.substr(screen.find("job ") + 4));
        const std::string prompt = "frmSsiOdbcConnect> ";
        const std::string secret = "CPassword (not shown): ";
        ASSERT_TRUE(t.waitFor(prompt));
        const auto before = t.dispositions(job);
        const uint64_t interrupt = uint64_t{1} << (SIGINT - 1);
        ASSERT_TRUE(before.first & interrupt);
        ASSERT_TRUE(t.answer("type CDataBase \"db\"", prompt));
        ASSERT_TRUE(t.answer("type CUserName \"me\"", prompt));
        ASSERT_TRUE(t.answer("type CPassword", secret));
        ASSERT_FALSE(t.echoOn());
        t.press("\x03"); // ignored
        t.press("s3c");
        if (byKey)
            t.press("\x1a");
        else
            ::kill(job, SIGTSTP);
        ASSERT_TRUE(t.waitFor("stopped"));
        EXPECT_TRUE(t.echoOn());
        // What was typed of the password never reaches the shell.
        t.type("fg");
        ASSERT_TRUE(t.waitFor("resumed on fg\r\n"));
        // Resumed, the host asks for the password again, unseen, and takes it whole.
        ASSERT_TRUE(t.waitFor(secret));
        EXPECT_TRUE(t.waitForEcho(false));
        ASSERT_TRUE(t.answer("s3cret", prompt));
        EXPECT_TRUE(t.echoOn());
        EXPECT_EQ(t.dispositions(job), before);
        t.type("click cmdOk");
        EXPECT_EQ(t.exitStatus(), 0) << t.screen();
        EXPECT_EQ(t.screen().find("s3c"), std::string::npos) << t.screen();
        EXPECT_EQ(contents(), "x<!--#odbc connect=\"db,me,s3cret\"-->\n\n");
        write("page.shtml", "x\n");
    }
}

TEST_F(TerminalCall, ATreesNodesAndAListsItemsAreListedToBeChosen) {
    fs::create_directories(dir / "site" / "docs");
    fs::create_directories(dir / "site" / "img");
    write("site/a.html", "");
    write("site/docs/b.html", "");
    const fs::path page = write("site/page.html", "x\n");
    // The site is a drive of its own: its root node reads "Y:\", as a person writes it.
    const std::string drives = "ZOVA_DRIVES=Y=" + (dir / "site").string();
    const std::string prompt = "frmWizUrlBuilder> ";
    TerminalSession t({"ZovaLinkmoorBuilder.ZoUrlBdr", "CreateLocalLink", "Y:\\", "Y:\\page.html",
                       "false", "false", "--doc", page.string()},
                      {.environment = drives.c_str()});
    ASSERT_TRUE(t.started());
    // The folders as a tree under the site, the files of the chosen one as a list.
    ASSERT_TRUE(t.waitFor("      nodes (node FolderView \"text\" \"text\" ...):\r\n"
                          "        \"Y:\\\"\r\n          \"docs\"\r\n          \"img\"\r\n"));
    ASSERT_TRUE(t.waitFor("      items:  0 \"a.html\"  1 \"page.html\"\r\n"));
    ASSERT_TRUE(t.waitFor(prompt));
    ASSERT_TRUE(
        t.answer("node FolderView \"Y:\\ docs", "error: unbalanced quote in \"Y:\\ docs\r\n"));
    ASSERT_TRUE(t.waitFor(prompt));
    // What is listed is typed back as it stands.
    ASSERT_TRUE(t.answer("node FolderView \"Y:\\\" \"docs\"", prompt));
    ASSERT_TRUE(t.answer("list", "      items:  0 \"b.html\"\r\n"));
    ASSERT_TRUE(t.waitFor(prompt));
    ASSERT_TRUE(t.answer("pick FileView \"b.html\"", prompt));
    t.type("click cmdAnchor");
    EXPECT_EQ(t.exitStatus(), 3) << t.screen();
    EXPECT_NE(t.screen().find("event ZoUrlBdr.NewLinkCreated(\"docs/b.html\", \"\")"),
              std::string::npos)
        << t.screen();
}

} // namespace
