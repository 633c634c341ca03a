// A file replaced by a new one while its renames fail or a signal comes between them: the
// file's name always holds its old or its new text whole, the older backup stays until the
// file is replaced, and the backup is never left a second name of the file. The renames and
// links fail, and the signals come, through the test program's stand-ins.
#include "Platform/Files/AtomicFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/tests/HostOptions.h"
#include "Platform/Files/tests/RenameStandIns.h"
#include "Platform/Files/tests/SignalsThatEnd.h"
#include "Platform/Files/tests/StandIns.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zova::files {
namespace {

namespace fs = std::filesystem;
using zova::testing::asTheHost;
using zova::testing::linkFails;
using zova::testing::renamed;
using zova::testing::renameFails;
const auto bytes = zova::testing::bytesOf;

ino_t inodeOf(const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

class RenamePath : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // The folder with the page and its older backup alone, as each case starts.
    void fresh() {
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove_all(e.path());
        std::ofstream(page) << "old";
        std::ofstream(backup) << "older";
    }
    void TearDown() override { zova::testing::restoreRenamesAndLinks(); }
    // The folder's hidden names: what a rewrite left of its own.
    std::vector<std::string> hidden(const fs::path& in) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(in))
            if (e.path().filename().string().starts_with("."))
                out.push_back(e.path().filename().string());
        return out;
    }
    // The wait status of a child process that rewrites the page and sends itself `signal`
    // once a rename for which `when` is true is made.
    int rewriteSignalled(const RewriteOptions& options, int signal,
                         std::function<bool(std::string_view, std::string_view)> when) {
        const pid_t child = ::fork();
        if (child == 0) {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::signal(signal, SIG_DFL);
            renamed = [&](std::string_view from, std::string_view to) {
                if (when(from, to))
                    ::kill(::getpid(), signal);
            };
            try {
                rewriteFile(page, "new", options);
            } catch (const AutomationError&) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
    zova::testing::ScratchFolder scratch{"renames"};
    const fs::path folder = scratch.path();
    const fs::path page = folder / "page.htm";
    const fs::path backup = folder / "page.bak";
};

TEST_F(RenamePath, AFailedLastRenameKeepsTheOlderBackupApartFromTheFile) {
    renameFails = [](std::string_view, std::string_view to) { return to == "page.htm" ? EIO : 0; };
    EXPECT_THROW(rewriteFile(page, "new", asTheHost(backup)), AutomationError);
    renameFails = nullptr;
    EXPECT_EQ(bytes(page), "old");
    EXPECT_EQ(bytes(backup), "older");
    EXPECT_NE(inodeOf(backup), inodeOf(page));
    EXPECT_EQ(fs::hard_link_count(page), 1u);
    EXPECT_EQ(hidden(folder), std::vector<std::string>{});
    // A later rewrite without a backup writes the file alone.
    RewriteOptions noBackup;
    noBackup.keepIdentity = true;
    rewriteFile(page, "later", noBackup);
    EXPECT_EQ(bytes(page), "later");
    EXPECT_EQ(bytes(backup), "older");
}

TEST_F(RenamePath, ABackupNameNotTakenOnceTheFileIsReplaced) {
    // The previous file's second name cannot take the backup's name after the new file took
    // the file's: a required backup puts the previous file back, another is let go.
    const struct {
        bool required;
        const char* text;
    } rows[] = {{true, "old"}, {false, "new"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.required ? "required" : "not required");
        fresh();
        const ino_t before = inodeOf(page);
        renameFails = [](std::string_view from, std::string_view to) {
            return from.starts_with(".page.bak.") && to == "page.bak" ? EIO : 0;
        };
        BackupOutcome outcome = BackupOutcome::Kept;
        std::string said;
        try {
            outcome = rewriteFile(page, "new", asTheHost(backup, r.required));
        } catch (const BackupError& e) {
            said = toUtf8(e.description());
        }
        renameFails = nullptr;
        EXPECT_EQ(bytes(page), r.text);
        EXPECT_EQ(bytes(backup), "older");
        EXPECT_EQ(hidden(folder), std::vector<std::string>{});
        if (r.required) {
            EXPECT_NE(said.find("could not be made, so " + page.string() + " was not replaced"),
                      std::string::npos)
                << said;
            EXPECT_EQ(inodeOf(page), before);
        } else {
            EXPECT_EQ(said, "");
            EXPECT_EQ(outcome, BackupOutcome::NotKept);
        }
    }
}

TEST_F(RenamePath, ASecondNameThatAKilledRewriteLeftDoesNotMakeTheNextOneWriteInPlace) {
    // A rewrite killed (SIGKILL) after it linked the file under a hidden name beside the
    // backup leaves that name; the next rewrite removes it, and the file, then its only
    // name, is replaced by a new one as any other is.
    fs::create_hard_link(page, folder / ".page.bak.abcdefghij.tmp");
    const ino_t before = inodeOf(page);
    rewriteFile(page, "new", asTheHost(backup));
    EXPECT_EQ(bytes(page), "new");
    EXPECT_EQ(bytes(backup), "old");
    EXPECT_NE(inodeOf(page), before);
    EXPECT_EQ(inodeOf(backup), before);
    EXPECT_EQ(hidden(folder), std::vector<std::string>{});
}

TEST_F(RenamePath, ASignalBetweenTheRenamesTakesEffectOnceTheFileIsReplaced) {
    // The new file takes the file's name, then the previous file's second name (or, without
    // hard links, its copy) the backup's.
    for (const int links : {0, EPERM}) {
        for (const int signal : zova::testing::signalsThatEnd()) {
            SCOPED_TRACE(std::string(links ? "without" : "with") + " hard links, " +
                         ::strsignal(signal));
            fresh();
            linkFails = links;
            const int status = rewriteSignalled(
                asTheHost(backup), signal,
                [](std::string_view, std::string_view to) { return to == "page.htm"; });
            linkFails = 0;
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_EQ(bytes(page), "new");
            EXPECT_EQ(bytes(backup), "old");
            EXPECT_EQ(hidden(folder), std::vector<std::string>{});
        }
    }
}

TEST_F(RenamePath, AKillAfterAnyRenameLeavesTheFileWhole) {
    // SIGKILL, which nothing holds off, after the first rename, the second ... until the
    // rewrite is done: the file's name holds the old text or the new one whole, and the next
    // rewrite removes what the killed one left.
    for (const int links : {0, EPERM}) {
        for (int killedAt = 1;; ++killedAt) {
            SCOPED_TRACE(std::string(links ? "without" : "with") +
                         " hard links, killed after rename " + std::to_string(killedAt));
            fresh();
            linkFails = links;
            int made = 0;
            const int status = rewriteSignalled(
                asTheHost(backup), SIGKILL,
                [&](std::string_view, std::string_view) { return ++made == killedAt; });
            EXPECT_TRUE(bytes(page) == "old" || bytes(page) == "new") << bytes(page);
            const std::string before = bytes(page);
            rewriteFile(page, "later", asTheHost(backup));
            linkFails = 0;
            EXPECT_EQ(bytes(page), "later");
            EXPECT_EQ(bytes(backup), before);
            EXPECT_EQ(hidden(folder), std::vector<std::string>{});
            if (!WIFSIGNALED(status)) {
                EXPECT_GT(killedAt, 1);
                break;
            }
        }
    }
}

TEST_F(RenamePath, APreviousVersionThatCanBePutNowhereIsKeptPastTheNextRewrite) {
    // Its second name (with hard links) or its copy (without) can neither take the backup's
    // name nor the file's back: the error names where it stays, and the next rewrite leaves
    // it there.
    for (const int links : {0, EPERM}) {
        SCOPED_TRACE(links ? "without hard links" : "with hard links");
        fresh();
        linkFails = links;
        renameFails = [](std::string_view from, std::string_view to) {
            return from.starts_with(".page.bak.") && (to == "page.bak" || to == "page.htm") ? EIO
                                                                                            : 0;
        };
        std::string said;
        try {
            rewriteFile(page, "new", asTheHost(backup));
        } catch (const AutomationError& e) {
            said = toUtf8(e.description());
        }
        renameFails = nullptr;
        EXPECT_EQ(bytes(page), "new");
        EXPECT_EQ(bytes(backup), "older");
        const std::vector<std::string> kept = hidden(folder);
        ASSERT_EQ(kept.size(), 1u) << said;
        EXPECT_EQ(bytes(folder / kept[0]), "old");
        EXPECT_NE(said.find("stays beside the backup as " + kept[0]), std::string::npos) << said;
        // The reason is given once.
        const auto reason = said.find("Input/output error");
        EXPECT_NE(reason, std::string::npos) << said;
        EXPECT_EQ(said.find("Input/output error", reason + 1), std::string::npos) << said;
        rewriteFile(page, "later", asTheHost(backup));
        linkFails = 0;
        EXPECT_EQ(bytes(page), "later");
        EXPECT_EQ(bytes(backup), "new");
        EXPECT_EQ(bytes(folder / kept[0]), "old");
    }
}

TEST_F(RenamePath, ASignalWhileTheOlderBackupIsSetAsideTakesEffectOnceItIsReplaced) {
    // The older backup is set aside where a copy of the file becomes the backup before the
    // file is replaced: in another folder than the file's, and before a file is written in
    // place.
    const fs::path elsewhere = folder / "backups" / "page.bak";
    const struct {
        const char* how;
        fs::path backup;
        bool inPlace;
    } rows[] = {
        {"in another folder", elsewhere, false},
        {"written in place", backup, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.how);
        fresh();
        fs::create_directories(elsewhere.parent_path());
        std::ofstream(r.backup) << "older";
        if (r.inPlace)
            fs::create_hard_link(page, folder / "other.htm");
        linkFails = EPERM;
        const int status = rewriteSignalled(
            asTheHost(r.backup), SIGTERM,
            [](std::string_view, std::string_view to) { return to.ends_with(".old"); });
        linkFails = 0;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        EXPECT_EQ(bytes(page), "new");
        EXPECT_EQ(bytes(r.backup), "old");
        EXPECT_EQ(hidden(folder), std::vector<std::string>{});
        EXPECT_EQ(hidden(r.backup.parent_path()), std::vector<std::string>{});
    }
}

} // namespace
} // namespace zova::files
