// A machine described by the test: every fact the control asks for, set by hand.
#pragma once

#include "Platform/Win32/SystemFacts.h"

#include <map>

namespace zova::sysinfo::testing {

// Each override returns the public field that holds that fact, so a test changes the machine by
// assigning the field between queries.
struct FakeFacts : win32::SystemFacts {
    String windows = u"C:\\WINDOWS";
    String system = u"C:\\WINDOWS\\SYSTEM";
    String temp = u"C:\\TEMP\\";
    // Optional facts let a test model a failed lookup. After reset(), the name queries return
    // empty text.
    std::optional<String> computer = u"BUREAU";
    std::optional<String> user = u"marie";
    // The first three values are major, minor and build. The fourth picks the OS name in the
    // version test.
    std::optional<win32::OsVersionInfo> os = win32::OsVersionInfo{4, 0, 950, 1};
    win32::SystemInfo cpu{1, 586};
    // The first value is the load percentage that QueryMemory(5) reports. The rest are byte
    // counts; for example, 64ull << 20 is 64 MiB.
    win32::MemoryStatus memory{37, 64ull << 20, 32ull << 20, 128ull << 20, 96ull << 20};
    int32_t startMode = 0;
    std::map<int32_t, String> folders{{win32::CSIDL_DESKTOP, u"C:\\WINDOWS\\Bureau"},
                                      {win32::CSIDL_DESKTOPDIRECTORY, u"C:\\WINDOWS\\Bureau"},
                                      {win32::CSIDL_STARTUP, u"C:\\WINDOWS\\Demarrage"}};
    // Keys are whole roots such as C:\, the form the drive query builds from a letter.
    std::map<String, uint32_t> drives{{u"C:\\", win32::DRIVE_FIXED}};
    String separator = u",";
    // Width, height, bits per pixel and planes, as the screen tests use them.
    win32::ScreenMetrics display{640, 480, 4, 1};

    String windowsDirectory() const override { return windows; }
    String systemDirectory() const override { return system; }
    String tempPath() const override { return temp; }
    std::optional<String> computerName() const override { return computer; }
    std::optional<String> userName() const override { return user; }
    std::optional<win32::OsVersionInfo> version() const override { return os; }
    win32::SystemInfo systemInfo() const override { return cpu; }
    win32::MemoryStatus memoryStatus() const override { return memory; }
    int32_t cleanBoot() const override { return startMode; }
    std::optional<String> specialFolder(int32_t csidl) const override {
        auto it = folders.find(csidl);
        return it == folders.end() ? std::nullopt : std::optional<String>(it->second);
    }
    uint32_t driveType(StringView root) const override {
        auto it = drives.find(String(root));
        // An unknown root reads as DRIVE_NO_ROOT_DIR, which the queries report as not available.
        return it == drives.end() ? win32::DRIVE_NO_ROOT_DIR : it->second;
    }
    String thousandsSeparator() const override { return separator; }
    win32::ScreenMetrics screen() const override { return display; }
};

// Installs a fake machine for the life of the object.
class FakeMachine {
public:
    // Installs the fake globally. The shared_ptr keeps it alive while it is installed.
    FakeMachine() : facts_(std::make_shared<FakeFacts>()) { win32::setSystemFacts(facts_); }
    // Installs nullptr on destruction rather than restoring whatever facts were installed before.
    ~FakeMachine() { win32::setSystemFacts(nullptr); }
    // Arrow access lets a test write machine->os = … against the live fake.
    FakeFacts* operator->() { return facts_.get(); }

private:
    std::shared_ptr<FakeFacts> facts_;
};

} // namespace zova::sysinfo::testing
