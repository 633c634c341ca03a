// The label file: reading in the 8-bit code page, the rewrite with its backup, and the
// cases where the file must be left alone. The test program stands in for the C library's
// openat, which the label file's creation calls, to let another process write the file
// first.
#include "ModTavFiles.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// While set, the first openat that may create a file whose name ends in it lets another
// process write that file first.
std::string writtenFirst;

int realOpenAt(int folder, const char* path, int flags, mode_t mode) {
    static const auto real =
        reinterpret_cast<int (*)(int, const char*, int, ...)>(::dlsym(RTLD_NEXT, "openat"));
    return real(folder, path, flags, mode);
}

} // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) ? va_arg(args, mode_t) : 0;
    va_end(args);
    const std::string_view name = path;
    if ((flags & O_CREAT) && !writtenFirst.empty() && name.ends_with(writtenFirst)) {
        writtenFirst.clear();
        const pid_t other = ::fork();
        if (other == 0) {
            const int fd = realOpenAt(folder, path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::_exit(fd >= 0 && ::write(fd, "Theirs\r\n", 8) == 8 ? 0 : 1);
        }
        ::waitpid(other, nullptr, 0);
    }
    return realOpenAt(folder, path, flags, mode);
}

using namespace zova;
using namespace zova::ssi;
namespace fs = std::filesystem;

namespace {

struct LabelFile : ::testing::Test {
    zova::testing::ScratchFolder scratch{"labels"};
    const fs::path folder = scratch.path();
    forms::ComboBox list;

    LabelFile() {
        win32::mapDrive(u'T', folder);
        list.design(u"Sorted", true);
    }
    ~LabelFile() override { win32::resetDriveMap(); }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<String> items() {
        std::vector<String> out;
        for (int32_t i = 0; i < list.listCount(); ++i)
            out.push_back(list.list(i));
        return out;
    }
};

TEST_F(LabelFile, ReadsEveryLineEndingAndTheCodePageAndWritesTheSameBytesBack) {
    write("labels.txt", "caf\xE9\nB\rA\r\n \t \r\n\x81x");
    EXPECT_EQ(LoadLabelList(list, u"T:\\labels.txt"), LabelListSource::WholeFile);
    EXPECT_EQ(items(), (std::vector<String>{u" \t ", u"\u0081x", u"A", u"B", u"caf\u00E9"}));
    list.setText(u"new");
    AddLabel(list, u"T:\\labels.txt", LabelListSource::WholeFile);
    EXPECT_EQ(read("labels.txt"), " \t \r\n\x81x\r\nA\r\nB\r\ncaf\xE9\r\nnew\r\n");
    EXPECT_EQ(read("labels.bak"), "caf\xE9\nB\rA\r\n \t \r\n\x81x");
}

TEST_F(LabelFile, AListedLabelOrAnEmptyTextLeavesTheFileAlone) {
    write("labels.txt", "One\r\n");
    LoadLabelList(list, u"T:\\labels.txt");
    for (const char16_t* text : {u"One", u""}) {
        list.setText(text);
        AddLabel(list, u"T:\\labels.txt", LabelListSource::WholeFile);
    }
    EXPECT_EQ(list.listCount(), 1);
    EXPECT_FALSE(fs::exists(folder / "labels.bak"));
}

TEST_F(LabelFile, AMissingFileIsCreatedEmptyAndAMissingFolderIsPathNotFound) {
    EXPECT_EQ(LoadLabelList(list, u"T:\\new.txt"), LabelListSource::WholeFile);
    EXPECT_TRUE(fs::exists(folder / "new.txt"));
    EXPECT_EQ(read("new.txt"), "");
    for (const char16_t* path : {u"T:\\none\\x.txt", u"Q:\\x.txt"}) {
        try {
            LoadLabelList(list, path);
            FAIL() << toUtf8(path);
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), err::PathNotFound);
        }
    }
}

TEST_F(LabelFile, AFileThatAnotherProcessWritesBeforeItIsCreatedIsReadNotEmptied) {
    // Found missing; then, before it is created, another process writes it.
    writtenFirst = "labels.txt";
    EXPECT_EQ(LoadLabelList(list, u"T:\\labels.txt"), LabelListSource::WholeFile);
    EXPECT_TRUE(writtenFirst.empty()) << "the file was never created";
    EXPECT_EQ(read("labels.txt"), "Theirs\r\n");
    EXPECT_EQ(items(), std::vector<String>{u"Theirs"});
}

TEST_F(LabelFile, AFolderIsRefusedAndAFileThatCouldNotBeReadIsNeverRewritten) {
    fs::create_directory(folder / "dir.txt");
    try {
        LoadLabelList(list, u"T:\\dir.txt");
        ADD_FAILURE() << "a folder was taken for the label file";
    } catch (const AutomationError& e) {
        EXPECT_EQ(toUtf8(e.description()),
                  "Path/File access error: T:\\dir.txt is not a regular file");
    }
    write("labels.txt", "One\r\n");
    fs::permissions(folder / "labels.txt", fs::perms::owner_write);
    zova::testing::handToUnprivileged(folder);
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        if (LoadLabelList(list, u"T:\\labels.txt") != LabelListSource::Unread)
            return false;
        list.setText(u"L1");
        AddLabel(list, u"T:\\labels.txt", LabelListSource::Unread);
        return list.listCount() == 1; // the list takes it, the file does not
    }));
    fs::permissions(folder / "labels.txt", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read("labels.txt"), "One\r\n");
    EXPECT_FALSE(fs::exists(folder / "labels.bak"));
}

TEST_F(LabelFile, WithoutAPathTheListWorksWithoutAFile) {
    EXPECT_EQ(LoadLabelList(list, u""), LabelListSource::NoFile);
    list.setText(u"L1");
    AddLabel(list, u"", LabelListSource::NoFile);
    EXPECT_EQ(list.listCount(), 1);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(LabelFile, AFailedRewriteKeepsThePreviousFile) {
    write("labels.txt", "One\r\n");
    fs::create_directory(folder / "labels.bak");
    fs::create_directory(folder / "sub");
    list.addItem(u"Two");
    // The backup cannot replace a folder; the file is rewritten all the same, what it held
    // merged with the list.
    SaveLabelList(u"T:\\labels.txt", list);
    EXPECT_EQ(read("labels.txt"), "One\r\nTwo\r\n");
    // A file that cannot be replaced (a folder stands there) stays as it was.
    SaveLabelList(u"T:\\sub", list);
    EXPECT_TRUE(fs::is_directory(folder / "sub"));
}

} // namespace
