// Waits for a lock that another process holds, as whoever listens is told of them: the
// folder's lock and the file's own, taken alone or by a rewrite.
#include "Platform/Files/FolderLock.h"

#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/FolderWalk.h"
#include "tests/HeldElsewhere.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace zova::files {
namespace {

namespace fs = std::filesystem;

class LockWaits : public ::testing::Test {
protected:
    void put(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    zova::testing::ScratchFolder scratch{"lock-waits"};
    const fs::path root = scratch.path();
    const fs::path file = root / "list.txt";
};

// One wait told, for `folder` (empty: the file's own lock) and the file written.
void toldOnce(const std::vector<LockWait>& told, const fs::path& folder, const char* written) {
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].folder, folder);
    EXPECT_EQ(told[0].written, written);
}

TEST_F(LockWaits, EachLockThatAnotherProcessHoldsIsToldOnceWithWhatIsWritten) {
    put(file, "previous");
    const ReachedName reached = reachOrThrow(file, u"list.txt");
    {
        SCOPED_TRACE("the folder by its path");
        zova::testing::HeldElsewhere holder(root);
        const FolderLock lock(root, "C:\\list.txt");
        EXPECT_TRUE(lock.held());
        toldOnce(holder.told(), root, "C:\\list.txt");
    }
    {
        SCOPED_TRACE("the folder of a file reached");
        zova::testing::HeldElsewhere holder(root);
        const FolderLock lock(reached, "C:\\list.txt");
        EXPECT_TRUE(lock.held());
        toldOnce(holder.told(), reached.folderPath, "C:\\list.txt");
    }
    {
        SCOPED_TRACE("the file itself");
        zova::testing::HeldElsewhere holder(file);
        const FileLock lock(reached, "C:\\list.txt");
        EXPECT_TRUE(lock.held());
        toldOnce(holder.told(), {}, "C:\\list.txt");
    }
}

TEST_F(LockWaits, ALockHadAtOnceIsNotTold) {
    fs::create_directory(root / "other");
    zova::testing::HeldElsewhere holder(root / "other");
    const FolderLock lock(root, "list.txt");
    EXPECT_TRUE(lock.held());
    // This thread holds it already: the lock nests without a wait.
    const FolderLock again(root, "list.txt");
    EXPECT_TRUE(again.held());
    EXPECT_TRUE(holder.told().empty());
}

// A rewrite waits before it changes anything: the file and its folder are as they were
// while the wait is told.
TEST_F(LockWaits, ARewriteWaitsForTheFolderAndTheFileBeforeItWritesAnything) {
    struct Case {
        const char* name;
        const char* folder;
        bool secondName; // another hard link: the file is written in place, under its own lock
        bool fileHeld;   // the file held, else its folder
    };
    for (const Case& c : {Case{"a new file renamed over it", "renamed", false, false},
                          Case{"written in place, its folder held", "in-place", true, false},
                          Case{"written in place, the file held", "file-held", true, true}}) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root / c.folder;
        const fs::path list = folder / "list.txt";
        fs::create_directories(root / "other");
        fs::create_directories(folder);
        put(list, "previous");
        if (c.secondName)
            fs::create_hard_link(list, root / "other" / (folder.filename().string() + ".txt"));
        const auto entries = [&folder] {
            std::vector<fs::path> names;
            for (const auto& e : fs::directory_iterator(folder))
                names.push_back(e.path().filename());
            std::sort(names.begin(), names.end());
            return names;
        };
        const auto before = entries();
        bool asItWas = false;
        zova::testing::HeldElsewhere holder(c.fileHeld ? list : folder, [&] {
            asItWas = read(list) == "previous" && entries() == before;
        });
        RewriteOptions options;
        options.backup = "list.bak";
        options.shownName = u"C:\\list.txt";
        options.keepIdentity = true;
        rewriteFile(list, "next", options);
        toldOnce(holder.told(), c.fileHeld ? fs::path() : folder, "C:\\list.txt");
        EXPECT_TRUE(asItWas);
        EXPECT_EQ(read(list), "next");
        EXPECT_EQ(read(folder / "list.bak"), "previous");
    }
}

} // namespace
} // namespace zova::files
