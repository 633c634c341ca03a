// The dispatch interface _ZoSystem in the order of its slots, and the class.
#include "Snapshot.h"
#include "ZoSystem.h"

namespace zova::sysinfo {

namespace {

using K = MemberKind;
using T = VarType;

// A property of the interface: Language, or a snapshot entry read live or as held.
struct PropertySlot {
    const char* name;
    int32_t id;
    std::optional<Field> field; // none for Language
};

// Each property gets a get binding and a put binding under the same id. Language can be read and
// written. A snapshot property's get runs the entry's live query when it has one and otherwise
// returns the control's held value; its put always throws through refuseWrite, whatever the value.
void addProperty(std::vector<Binding<ZoSystem>>& out, const PropertySlot& p) {
    if (!p.field) {
        out.push_back({{p.name, p.id, K::PropertyGet, {}, T::Long},
                       [](ZoSystem& s, CallArgs&) { return Variant(s.language()); }});
        out.push_back({{p.name, p.id, K::PropertyPut, {}, T::Long}, [](ZoSystem& s, CallArgs& a) {
                           s.setLanguage(a.value().toLong());
                           return Variant();
                       }});
        return;
    }
    // A reference to the static table entry, captured by reference below; it stays valid because
    // snapshotEntries builds its array once and keeps it.
    const SnapshotEntry& entry = snapshotEntry(*p.field);
    out.push_back(
        {{p.name, p.id, K::PropertyGet, {}, entry.type}, [&entry](ZoSystem& s, CallArgs&) {
             return entry.live ? entry.live() : s.field(entry.field);
         }});
    // The name is copied into a string that the put binding captures by value, so the binding does
    // not depend on the slot array outliving this call. refuseWrite never returns, so that lambda
    // needs no return statement.
    std::string name = p.name;
    out.push_back({{p.name, p.id, K::PropertyPut, {}, entry.type},
                   [name](ZoSystem& s, CallArgs&) -> Variant { s.refuseWrite(name); }});
}

// Builds the bindings in the interface's slot order: Language and four snapshot properties, then
// ShowAboutBox, then the remaining properties, then BrowseForFolder and DriveType. The order of
// head, tail and the method pushes therefore fixes the slot layout, so a new member must go where
// its slot belongs.
std::vector<Binding<ZoSystem>> bindings() {
    using F = Field;
    // Ids are given per slot and do not follow Field order; TempDirectory and StartMode, for
    // instance, sit near the end.
    const PropertySlot head[] = {
        {"Language", 0x6803001C, std::nullopt},
        {"WindowsDirectory", 0x6803001B, F::WindowsDirectory},
        {"SystemDirectory", 0x6803001A, F::SystemDirectory},
        {"ComputerName", 0x68030019, F::ComputerName},
        {"UserName", 0x68030018, F::UserName},
    };
    const PropertySlot tail[] = {
        {"OSName", 0x68030017, F::OSName},
        {"OSMajorVersion", 0x68030016, F::OSMajorVersion},
        {"OSMinorVersion", 0x68030015, F::OSMinorVersion},
        {"OSBuildNumber", 0x68030014, F::OSBuildNumber},
        {"NumberOfProcessors", 0x68030013, F::NumberOfProcessors},
        {"ProcessorType", 0x68030012, F::ProcessorType},
        {"ScreenResolution", 0x68030011, F::ScreenResolution},
        {"ScreenColors", 0x68030010, F::ScreenColors},
        {"TotalPhysicalMemory", 0x6803000F, F::TotalPhysicalMemory},
        {"AvailablePhysicalMemory", 0x6803000E, F::AvailablePhysicalMemory},
        {"TotalVirtualMemory", 0x6803000D, F::TotalVirtualMemory},
        {"AvailableVirtualMemory", 0x6803000C, F::AvailableVirtualMemory},
        {"FreeMemory", 0x6803000B, F::FreeMemory},
        {"DesktopFolder", 0x6803000A, F::DesktopFolder},
        {"ProgramsFolder", 0x68030009, F::ProgramsFolder},
        {"DocumentsFolder", 0x68030008, F::DocumentsFolder},
        {"FavoritesFolder", 0x68030007, F::FavoritesFolder},
        {"StartUpFolder", 0x68030006, F::StartUpFolder},
        {"RecentsFolder", 0x68030005, F::RecentsFolder},
        {"SendToFolder", 0x68030004, F::SendToFolder},
        {"StartMenuFolder", 0x68030003, F::StartMenuFolder},
        {"FontsFolder", 0x68030002, F::FontsFolder},
        {"TemplatesFolder", 0x68030001, F::TemplatesFolder},
        {"DesktopDirectory", 0x68030000, F::DesktopDirectory},
        {"TempDirectory", 0x68030024, F::TempDirectory},
        {"StartMode", 0x68030023, F::StartMode},
    };
    std::vector<Binding<ZoSystem>> out;
    for (const auto& p : head)
        addProperty(out, p);
    // ShowAboutBox takes no arguments and returns nothing.
    out.push_back({{"ShowAboutBox", -552, K::Method, {}, T::Empty}, [](ZoSystem& s, CallArgs&) {
                       s.ShowAboutBox();
                       return Variant();
                   }});
    for (const auto& p : tail)
        addProperty(out, p);
    // The first argument is read as a Long and passed on.
    out.push_back({{"BrowseForFolder", 0x60030021, K::Method, {{"dwHwnd", T::Long}}, T::String},
                   [](ZoSystem& s, CallArgs& a) { return Variant(s.BrowseForFolder(a.lng(0))); }});
    // DriveType's single argument is read as text and passed on to QueryDriveType.
    out.push_back({{"DriveType", 0x60030022, K::Method, {{"strDriveType", T::String}}, T::String},
                   [](ZoSystem& s, CallArgs& a) { return Variant(s.DriveType(a.str(0))); }});
    return out;
}

} // namespace

const DispatchTable<ZoSystem>& ZoSystem::table() {
    // The table is built from bindings once, on the first call, and later calls share it.
    static const DispatchTable<ZoSystem> t("_ZoSystem", bindings());
    return t;
}

const MemberTable& ZoSystem::eventTable() {
    // The event interface has no members.
    static const MemberTable t("__ZoSystem", {});
    return t;
}

const ClassFactory& zoSystemFactory() {
    // Registers one class: its names, its threading model, a creator that makes a shared ZoSystem,
    // the member and event tables, and the two enumerations of constants exposed to callers.
    static const ClassFactory f({ClassInfo{
        "ZovaSystem.ZoSystem",
        "{5A0E7E57-0008-4000-8000-000000000001}",
        "Zova System Info Control",
        "Apartment",
        0x24591,
        "ZovaSystem 1.0",
        [] { return std::make_shared<ZoSystem>(); },
        []() -> const MemberTable& { return ZoSystem::table().table(); },
        []() -> const MemberTable& { return ZoSystem::eventTable(); },
        {{"LanguageConstants", "zoFrench", zoFrench},
         {"LanguageConstants", "zoEnglish", zoEnglish},
         {"StartModeConstants", "smNormal", smNormal},
         {"StartModeConstants", "smSafe", smSafe},
         {"StartModeConstants", "smSafeNetwork", smSafeNetwork}},
    }});
    return f;
}

} // namespace zova::sysinfo
