// A person at a terminal runs `zova call`: the host runs in a pseudo-terminal and the test
// types as the person would, reading the screen between lines.
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TerminalSession {
public:
    explicit TerminalSession(std::vector<std::string> args) {
        args.insert(args.begin(), {ZOVA_EXE, "call"});
        pid_ = ::forkpty(&fd_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(ZOVA_EXE, argv.data());
            ::_exit(127);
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
    void type(const std::string& line) {
        std::string keys = line + "\n";
        ASSERT_EQ(::write(fd_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    // The exit status once the host has ended, everything it printed read.
    int exitStatus() {
        while (readSome(200)) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        finished_ = true;
        while (readSome(0)) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& screen() const { return screen_; }
    // Waits for the host to end, however it ends.
    void waitForEnd() {
        while (readSome(200)) {
        }
        ::waitpid(pid_, nullptr, 0);
        finished_ = true;
    }
    void signal(int number) { ::kill(pid_, number); }
    bool echoOn() const {
        termios t{};
        return ::tcgetattr(fd_, &t) == 0 && (t.c_lflag & ECHO);
    }

private:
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
    // Ctrl-C typed at the prompt, and a termination sent by another program.
    for (bool typed : {true, false}) {
        TerminalSession t({"ZovaSsi.ZoSsi", "SsiOdbcConnect", "--doc", doc.string()});
        ASSERT_TRUE(t.started());
        ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
        ASSERT_TRUE(t.answer("type CPassword", "CPassword (not shown): "));
        ASSERT_FALSE(t.echoOn());
        if (typed)
            t.type("\x03");
        else
            t.signal(SIGTERM);
        t.waitForEnd();
        EXPECT_TRUE(t.echoOn()) << (typed ? "Ctrl-C" : "SIGTERM");
        EXPECT_EQ(contents(), "x\n");
    }
}

TEST_F(TerminalCall, ATreesNodesAndAListsItemsAreListedToBeChosen) {
    fs::create_directories(dir / "site" / "docs");
    fs::create_directories(dir / "site" / "img");
    write("site/a.html", "");
    write("site/docs/b.html", "");
    const fs::path page = write("site/page.html", "x\n");
    const std::string site = "Z:" + (dir / "site").string();
    std::string drivePath = site, quoted = site;
    std::replace(drivePath.begin(), drivePath.end(), '/', '\\');
    quoted.clear();
    for (char c : drivePath)
        quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    const std::string prompt = "frmWizUrlBuilder> ";
    TerminalSession t({"ZovaLinkmoorBuilder.ZoUrlBdr", "CreateLocalLink", drivePath,
                       drivePath + "\\page.html", "false", "false", "--doc", page.string()});
    ASSERT_TRUE(t.started());
    // The folders as a tree under the site, the files of the chosen one as a list.
    ASSERT_TRUE(t.waitFor("      nodes (node FolderView \"text\" \"text\" ...):\r\n        \"" +
                          quoted + "\"\r\n          \"docs\"\r\n          \"img\"\r\n"));
    ASSERT_TRUE(t.waitFor("      items:  0 \"a.html\"  1 \"page.html\"\r\n"));
    ASSERT_TRUE(t.waitFor(prompt));
    ASSERT_TRUE(t.answer("node FolderView \"" + quoted + "\" \"docs\"", prompt));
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
