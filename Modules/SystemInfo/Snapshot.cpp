/*
 * Lists, for every Field, how the control takes, reads and stores that piece of the machine
 * snapshot. Each entry pairs the query run at initialisation with the query a property read runs,
 * or with none when a read returns the value held in the control. Both queries are plain functions
 * made from the ModAPI and folder queries by small templates. Each entry also gives the bag key,
 * the stored type and the default used when the bag lacks the key. ZoSystem walks the table at
 * initialisation and when it reads or writes its property bag, and the member table uses it for
 * each property get.
 */
#include "Snapshot.h"

#include "BrowsDlg.h"
#include "ModAPI.h"
#include "dlgAboutBox.h"

#include "Platform/Win32/SystemFacts.h"

namespace zova::sysinfo {

namespace {

using T = VarType;
using namespace win32;

// These templates turn each parameterised query into a function with no arguments, so an entry can
// hold it as a plain function pointer.
template <String (*Query)()> Variant text() {
    return Query();
}
template <int16_t What> Variant processor() {
    return QueryProcessor(What);
}
template <int16_t What> Variant memory() {
    return QueryMemory(What);
}
template <int32_t Csidl> Variant folder() {
    return QuerySpecialFolder(Csidl);
}

// The about form lends its device context and stays loaded.
Variant screenColorsAtStart() {
    // theAboutBox creates the about form or reuses it, and the form lends its device context for
    // the count of colours.
    return QueryScreenColors(theAboutBox()->hDC());
}
// A read unloads the form after use.
Variant screenColorsNow() {
    auto form = theAboutBox();
    int32_t colours = QueryScreenColors(form->hDC());
    // Unloading here keeps a property read from leaving the form loaded.
    form->unload();
    return colours;
}
Variant startMode() {
    return QueryStartMode();
}

// The bag default for most text entries: an empty text.
const Variant none = String();

} // namespace

const std::array<SnapshotEntry, size_t(Field::Count)>& snapshotEntries() {
    using F = Field;
    // The entries must stay in Field order, because snapshotEntry indexes this array by the Field
    // value. DesktopDirectory and StartMode have no live query, so a read returns the value taken
    // at initialisation or read from the bag. StartUpFolder is not persisted: readProperties
    // leaves it alone and writeProperties skips it, but its reads still query live.
    static const std::array<SnapshotEntry, size_t(Field::Count)> entries{{
        {F::WindowsDirectory, u"WindowsDirectory", T::String, text<QueryWindowsDirectory>,
         text<QueryWindowsDirectory>, none},
        {F::SystemDirectory, u"SystemDirectory", T::String, text<QuerySystemDirectory>,
         text<QuerySystemDirectory>, none},
        {F::TempDirectory, u"TempDirectory", T::String, text<QueryTempDirectory>,
         text<QueryTempDirectory>, none},
        {F::ComputerName, u"ComputerName", T::String, text<QueryComputerName>,
         text<QueryComputerName>, none},
        {F::UserName, u"UserName", T::String, text<QueryUserName>, text<QueryUserName>, none},
        {F::OSName, u"OSName", T::String, text<QueryOSName>, text<QueryOSName>, none},
        {F::OSMajorVersion, u"OSMajorVersion", T::String, text<QueryOSMajorVersion>,
         text<QueryOSMajorVersion>, none},
        {F::OSMinorVersion, u"OSMinorVersion", T::String, text<QueryOSMinorVersion>,
         text<QueryOSMinorVersion>, none},
        {F::OSBuildNumber, u"OSBuildNumber", T::String, text<QueryOSBuildNumber>,
         text<QueryOSBuildNumber>, none},
        {F::NumberOfProcessors, u"NumberOfProcessors", T::String, processor<1>, processor<1>,
         Variant(u"1")},
        {F::ProcessorType, u"ProcessorType", T::String, processor<2>, processor<2>,
         Variant(u"486")},
        {F::ScreenResolution, u"ScreenResolution", T::String, text<QueryScreenResolution>,
         text<QueryScreenResolution>, Variant(u"640x480")},
        {F::ScreenColors, u"ScreenColors", T::Long, screenColorsAtStart, screenColorsNow,
         Variant(int16_t(16))},
        {F::TotalPhysicalMemory, u"TotalPhysicalMemory", T::String, memory<1>, memory<1>, none},
        {F::AvailablePhysicalMemory, u"AvailablePhysicalMemory", T::String, memory<2>, memory<2>,
         none},
        {F::TotalVirtualMemory, u"TotalVirtualMemory", T::String, memory<3>, memory<3>, none},
        {F::AvailableVirtualMemory, u"AvailableVirtualMemory", T::String, memory<4>, memory<4>,
         none},
        {F::FreeMemory, u"FreeMemory", T::String, memory<5>, memory<5>, none},
        {F::DesktopFolder, u"DesktopFolder", T::String, folder<CSIDL_DESKTOP>,
         folder<CSIDL_DESKTOP>, none},
        {F::ProgramsFolder, u"ProgramsFolder", T::String, folder<CSIDL_PROGRAMS>,
         folder<CSIDL_PROGRAMS>, none},
        {F::DocumentsFolder, u"DocumentsFolder", T::String, folder<CSIDL_PERSONAL>,
         folder<CSIDL_PERSONAL>, none},
        {F::FavoritesFolder, u"FavoritesFolder", T::String, folder<CSIDL_FAVORITES>,
         folder<CSIDL_FAVORITES>, none},
        {F::StartUpFolder, u"StartUpFolder", T::String, folder<CSIDL_STARTUP>,
         folder<CSIDL_STARTUP>, none, false},
        {F::RecentsFolder, u"RecentsFolder", T::String, folder<CSIDL_RECENT>, folder<CSIDL_RECENT>,
         none},
        {F::SendToFolder, u"SendToFolder", T::String, folder<CSIDL_SENDTO>, folder<CSIDL_SENDTO>,
         none},
        {F::StartMenuFolder, u"StartMenuFolder", T::String, folder<CSIDL_STARTMENU>,
         folder<CSIDL_STARTMENU>, none},
        {F::FontsFolder, u"FontsFolder", T::String, folder<CSIDL_FONTS>, folder<CSIDL_FONTS>, none},
        {F::TemplatesFolder, u"TemplatesFolder", T::String, folder<CSIDL_TEMPLATES>,
         folder<CSIDL_TEMPLATES>, none},
        {F::DesktopDirectory, u"DesktopDirectory", T::String, folder<CSIDL_DESKTOPDIRECTORY>,
         nullptr, none},
        {F::StartMode, u"StartMode", T::Long, startMode, nullptr, Variant(int16_t(0))},
    }};
    // The array is built once, on the first call, and returned by reference, so its entries can be
    // referred to for the rest of the program's life.
    return entries;
}

} // namespace zova::sysinfo
