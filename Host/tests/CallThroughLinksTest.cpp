// `zova call` on a document in a folder that two users share: a link of the other user on
// the way is refused, whichever folder of the path it stands for, and a folder swapped for
// a link while the dialog waits leads nothing elsewhere: the document is written in the
// folder that was checked.
#include "Host/CallVerb.h"
#include "TempFolder.h"

#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Files/tests/OtherUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace zova::host {
namespace {

namespace fs = std::filesystem;
using zova::testing::kOtherUser;

const std::string jsc = "ZovaJScript.ZoJScript";
const std::string forLoop = "type CIniExp \"i = 0\"\ntype CCondition \"i < 3\"\n"
                            "type CUptExp \"i++\"\nclick cmdOk\n";
const std::string written = "for (i = 0 ; i < 3 ; i++) {\nInsert statements here\n}a\n";

// Gives the person's lines; before the first is read, `deed` runs.
class BeforeTheAnswer : public std::streambuf {
public:
    BeforeTheAnswer(std::string lines, std::function<void()> deed)
        : lines_(std::move(lines)), deed_(std::move(deed)) {}

protected:
    int_type underflow() override {
        if (gptr() != nullptr)
            return traits_type::eof();
        deed_();
        setg(lines_.data(), lines_.data(), lines_.data() + lines_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string lines_;
    std::function<void()> deed_;
};

// open/: a folder that everyone may write, with the sticky bit, as /tmp is; mine/: the
// caller's own private folder, with a document.
class SharedFolder : public TempFolderTest {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs files of two users";
        fs::create_directories(dir / "open");
        fs::create_directories(dir / "mine");
        write("mine/page.js", "a\n");
        zova::testing::handToUnprivileged(dir);
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        ASSERT_EQ(::chown((dir / "open").c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod((dir / "open").c_str(), 01777), 0);
        ASSERT_EQ(::chmod((dir / "mine").c_str(), 0700), 0);
    }
    // Runs `zova call` as the unprivileged user with the person's lines; true when its
    // status is `status` and `check` holds of what it said.
    bool callAs(int status, const std::vector<std::string>& args, std::streambuf* lines,
                const std::function<bool(const std::string&, const std::string&)>& check) {
        return zova::testing::asUnprivileged([&] {
            std::istream in(lines);
            std::ostringstream out, err;
            const int got = callOnFile(args, in, out, err);
            return got == status && check(out.str(), err.str());
        });
    }
};

TEST_F(SharedFolder, AnotherUsersLinkForAFolderOfThePathIsRefusedBeforeAnyDialog) {
    fs::create_symlink(dir / "mine", dir / "open/proj");
    ASSERT_EQ(::lchown((dir / "open/proj").c_str(), kOtherUser, kOtherUser), 0);
    const std::string doc = (dir / "open/proj/page.js").string();
    std::stringbuf lines(forLoop);
    EXPECT_TRUE(callAs(callFailed, {jsc, "jscFor", "--doc", doc}, &lines,
                       [&](const std::string& out, const std::string& err) {
                           return out.empty() &&
                                  err == "zova call: " + doc + ": is reached through " +
                                             (dir / "open/proj").string() +
                                             ", a symbolic link of another user in a sticky "
                                             "folder that others may write, which is not "
                                             "followed\n";
                       }));
    EXPECT_EQ(contents(dir / "mine/page.js"), "a\n");
    EXPECT_FALSE(fs::exists(dir / "mine/page.bak"));
}

TEST_F(SharedFolder, AFolderSwappedForALinkWhileTheDialogWaitsLeadsTheWriteNowhereElse) {
    // The other user's project folder in the shared one, its document the same text as
    // the caller's private one, writable by all.
    fs::create_directories(dir / "open/proj");
    write("open/proj/page.js", "a\n");
    for (const char* name : {"open/proj", "open/proj/page.js"}) {
        ASSERT_EQ(::chown((dir / name).c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::chmod((dir / name).c_str(), 0777), 0);
    }
    // Once the caller's checks are done, the other user puts a link to the caller's
    // private folder in its project folder's place.
    const zova::testing::OtherUser other([this] {
        fs::rename(dir / "open/proj", dir / "open/moved");
        fs::create_symlink(dir / "mine", dir / "open/proj");
    });
    BeforeTheAnswer lines(forLoop, [&other] { other.act(); });
    EXPECT_TRUE(callAs(callWritten, {jsc, "jscFor", "--doc", (dir / "open/proj/page.js").string()},
                       &lines, [](const std::string&, const std::string&) { return true; }));
    EXPECT_TRUE(fs::is_symlink(dir / "open/proj"));
    EXPECT_EQ(contents(dir / "mine/page.js"), "a\n");
    EXPECT_FALSE(fs::exists(dir / "mine/page.bak"));
    EXPECT_EQ(contents(dir / "open/moved/page.js"), written);
    EXPECT_EQ(contents(dir / "open/moved/page.bak"), "a\n");
}

} // namespace
} // namespace zova::host
