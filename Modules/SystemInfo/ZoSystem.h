// ZoSystem, the system information control: read-only facts about the machine, a folder
// picker, a drive-type query and an about box, and a snapshot of the machine kept in the
// property bag.
#pragma once

#include "Platform/Automation/ClassFactory.h"

#include <array>

namespace zova::sysinfo {

// The snapshot: every property but Language, in the order it is taken and stored.
enum class Field : uint8_t {
    WindowsDirectory,
    SystemDirectory,
    TempDirectory,
    ComputerName,
    UserName,
    OSName,
    OSMajorVersion,
    OSMinorVersion,
    OSBuildNumber,
    NumberOfProcessors,
    ProcessorType,
    ScreenResolution,
    ScreenColors,
    TotalPhysicalMemory,
    AvailablePhysicalMemory,
    TotalVirtualMemory,
    AvailableVirtualMemory,
    FreeMemory,
    DesktopFolder,
    ProgramsFolder,
    DocumentsFolder,
    FavoritesFolder,
    StartUpFolder,
    RecentsFolder,
    SendToFolder,
    StartMenuFolder,
    FontsFolder,
    TemplatesFolder,
    DesktopDirectory,
    StartMode,
    Count
};

// LanguageConstants and StartModeConstants.
inline constexpr int32_t zoFrench = 1;
inline constexpr int32_t zoEnglish = 2;
inline constexpr int32_t smNormal = 0;
inline constexpr int32_t smSafe = 1;
inline constexpr int32_t smSafeNetwork = 2;

class ZoSystem : public Control {
public:
    ZoSystem();
    ~ZoSystem() override;

    static const DispatchTable<ZoSystem>& table();
    static const MemberTable& eventTable();
    const MemberTable& memberTable() const override { return table().table(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return table().invoke(*this, id, kind, args);
    }

    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) override;
    SizeTwips resize(SizeTwips asked) override;

    // The members.
    int32_t language() const { return language_; }
    void setLanguage(int32_t value);
    const Variant& field(Field f) const { return snapshot_[size_t(f)]; }
    [[noreturn]] void refuseWrite(const std::string& property) const;
    void ShowAboutBox();
    String BrowseForFolder(int32_t dwHwnd);
    String DriveType(StringView strDriveType);

private:
    int32_t language_ = zoEnglish;
    std::array<Variant, size_t(Field::Count)> snapshot_;
};

const ClassFactory& zoSystemFactory();

} // namespace zova::sysinfo
