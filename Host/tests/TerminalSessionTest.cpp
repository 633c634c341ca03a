// A person at a terminal runs `zova call`: the host runs in a pseudo-terminal and the test
// types as the person would, reading the screen between lines.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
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

class TerminalCall : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zova-tty-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        doc = dir / "page.shtml";
        std::ofstream(doc, std::ios::binary) << "x\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string contents() const {
        std::ifstream in(doc, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir, doc;
};

TEST_F(TerminalCall, AMistypedActionIsAnsweredInlineAndAPasswordIsNotEchoed) {
    TerminalSession t({"ZovaSsi.ZoSsi", "SsiOdbcConnect", "--doc", doc.string(), "--sel", "1"});
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.waitFor("CPassword (TextBox) Text=\"\" [password]"));
    ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
    t.type("clik cmdOk");
    ASSERT_TRUE(t.waitFor("error: unknown action clik"));
    ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
    t.type("type CDataBase");
    ASSERT_TRUE(t.waitFor("type CTRL \"chars\""));
    ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
    t.type("type CDataBase \"db\"");
    ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
    t.type("type CUserName \"me\"");
    ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
    t.type("type CPassword");
    ASSERT_TRUE(t.waitFor("CPassword (not shown): "));
    t.type("s3cret");
    ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
    t.type("print CPassword.Text");
    ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect.CPassword.Text = \"******\""));
    ASSERT_TRUE(t.waitFor("frmSsiOdbcConnect> "));
    t.type("click cmdOk");
    EXPECT_EQ(t.exitStatus(), 0) << t.screen();
    EXPECT_EQ(t.screen().find("s3cret"), std::string::npos) << t.screen();
    // The directive ends with a line end, in the file's own form.
    EXPECT_EQ(contents(), "x<!--#odbc connect=\"db,me,s3cret\"-->\n\n");
}

TEST_F(TerminalCall, AWrongMessageBoxAnswerListsTheValidOnes) {
    TerminalSession t({"ZovaJScript.ZoJScript", "jscVar", "--doc", doc.string()});
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.waitFor("frmJscVar> "));
    t.type("help");
    ASSERT_TRUE(t.waitFor("pick CTRL \"item\" | CTRL N"));
    ASSERT_TRUE(t.waitFor("frmJscVar> "));
    t.type("type CName \"1x\"");
    ASSERT_TRUE(t.waitFor("frmJscVar> "));
    t.type("type CValue \"2\"");
    ASSERT_TRUE(t.waitFor("frmJscVar> "));
    t.type("click cmdOk");
    ASSERT_TRUE(t.waitFor("Invalid variable name !!!"));
    ASSERT_TRUE(t.waitFor("(ok; Enter: ok) "));
    t.type("yes");
    ASSERT_TRUE(t.waitFor("answer ok"));
    ASSERT_TRUE(t.waitFor("(ok; Enter: ok) "));
    t.type("");
    // Back at the form, which the close box's word for a person ends.
    ASSERT_TRUE(t.waitFor("frmJscVar> "));
    t.type("cancel");
    EXPECT_EQ(t.exitStatus(), 3) << t.screen();
    EXPECT_EQ(contents(), "x\n");
}

} // namespace
