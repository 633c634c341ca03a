/*
 * Answers the control's questions about the machine by asking the system-facts service and turning
 * each answer into display text. Directory and name queries pass the service's text through, with
 * an empty text where it gives none. Version, processor and memory queries format numbers, and the
 * version queries give kUnknown when the version cannot be read. Numbers go through decimal, and
 * memory sizes go through kilobytes, which groups thousands with the user's separator.
 * QueryDriveType maps the system's drive kind to a text in the thread's language.
 */
#include "ModAPI.h"

#include "Texts.h"

#include "Platform/Forms/Presenter.h"

#include <cmath>
#include <limits>
#include <string>

namespace zova::sysinfo {

namespace {

using win32::systemFacts;

// Plain base-10 digits with no grouping and no sign: 1381 gives "1381".
String decimal(uint64_t n) {
    return fromUtf8(std::to_string(n));
}

// The pattern "###,###,##0": the digits grouped by thousands with the user's separator.
String groupedByThousands(uint64_t n) {
    String digits = decimal(n);
    String sep = systemFacts().thousandsSeparator();
    String out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose count of following digits is a multiple of
        // three. For 1234567 (7 digits) it falls before index 1 and index 4, giving 1,234,567 with
        // a comma separator; numbers under 1000 get none.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return out;
}

// Whole kilobytes, rounded down: 16777216 bytes give 16384, shown as "16,384 Ko" with a comma
// separator.
String kilobytes(uint64_t bytes) {
    return groupedByThousands(bytes / 1024) + u" Ko";
}

// A version number as the runtime prints a non-negative number: the sign place, a blank.
String signedPlace(uint32_t n) {
    // Keeps only the low 12 bits and puts a blank in front, so version 4 gives " 4".
    return u" " + decimal(n & 0xFFF);
}

} // namespace

String QueryWindowsDirectory() {
    return systemFacts().windowsDirectory();
}
String QuerySystemDirectory() {
    return systemFacts().systemDirectory();
}
String QueryTempDirectory() {
    return systemFacts().tempPath();
}
String QueryComputerName() {
    return systemFacts().computerName().value_or(String());
}
String QueryUserName() {
    return systemFacts().userName().value_or(String());
}

String QueryOSName() {
    auto v = systemFacts().version();
    // A version that cannot be read gives kUnknown, while an unlisted platform id gives an empty
    // text.
    if (!v)
        return kUnknown;
    switch (v->platformId) {
    case win32::VER_PLATFORM_WIN32s:
        return u"Windows 32s";
    case win32::VER_PLATFORM_WIN32_WINDOWS:
        return u"Windows 95";
    case win32::VER_PLATFORM_WIN32_NT:
        return u"Windows NT";
    default:
        return {};
    }
}

String QueryOSMajorVersion() {
    auto v = systemFacts().version();
    return v ? signedPlace(v->majorVersion) : String(kUnknown);
}

String QueryOSMinorVersion() {
    auto v = systemFacts().version();
    return v ? signedPlace(v->minorVersion) : String(kUnknown);
}

String QueryOSBuildNumber() {
    auto v = systemFacts().version();
    // Unlike the major and minor numbers, the build number has no leading blank; it is also cut to
    // its low 12 bits.
    return v ? decimal(v->buildNumber & 0xFFF) : String(kUnknown);
}

String QueryProcessor(int16_t what) {
    auto info = systemFacts().systemInfo();
    if (what == 1)
        return decimal(info.numberOfProcessors);
    // Only 1 and 2 are questions; any other value gives an empty text before the processor type is
    // looked at.
    if (what != 2)
        return {};
    switch (info.processorType) {
    case win32::PROCESSOR_INTEL_386:
        return u"Intel 386";
    case win32::PROCESSOR_INTEL_486:
        return u"Intel 486";
    case win32::PROCESSOR_INTEL_PENTIUM:
        return u"Intel Pentium";
    case win32::PROCESSOR_MIPS_R4000:
        return u"MIPS R4000";
    case win32::PROCESSOR_ALPHA_21064:
        return u"DEC Alpha 21064";
    // A processor kind outside the five listed gives kUnknown.
    default:
        return kUnknown;
    }
}

String QueryScreenResolution() {
    auto screen = systemFacts().screen();
    // Width then height, with an "x" between them and no grouping: 1024 and 768 give "1024x768".
    return fromUtf8(std::to_string(screen.width) + "x" + std::to_string(screen.height));
}

int32_t QueryScreenColors(const win32::ScreenMetrics& caps) {
    // Computed in double so that large exponents do not overflow an integer: 8 bits and 1 plane
    // give 256, and 24 bits give 16777216. 32 bits give 4294967296, which is clamped to
    // 2147483647.
    double colours = std::pow(2.0, double(caps.bitsPerPixel) * double(caps.planes));
    constexpr double largest = std::numeric_limits<int32_t>::max();
    return colours >= largest ? std::numeric_limits<int32_t>::max() : int32_t(colours);
}

String QueryMemory(int16_t what) {
    auto m = systemFacts().memoryStatus();
    switch (what) {
    case 1:
        return kilobytes(m.totalPhys);
    case 2:
        return kilobytes(m.availPhys);
    case 3:
        return kilobytes(m.totalVirtual);
    case 4:
        return kilobytes(m.availVirtual);
    case 5:
        // The load is a plain number followed by a percent sign, with no grouping.
        return decimal(m.memoryLoad) + u"%";
    default:
        return {};
    }
}

int32_t QueryStartMode() {
    // Passes the system's clean-boot value through unchanged.
    return systemFacts().cleanBoot();
}

String QueryDriveType(StringView drive) {
    auto first = drive.find_first_not_of(u' ');
    // An empty or all-blank argument shows a warning box and gives an empty text.
    if (first == StringView::npos) {
        forms::MsgBox(
            byLanguage(u"Vous devez indiquer la lettre du disque à examiner !!! (Ex : C:\\",
                       u"You must indicate the drive letter !!! (Ex : C:\\"),
            forms::vbExclamation, u"Zova System Info Control");
        return {};
    }
    // The root uses only the argument's first character: "C:\Windows" and "C" both give "C:\".
    String root = String(1, drive[0]) + u":\\";
    switch (systemFacts().driveType(root)) {
    case win32::DRIVE_NO_ROOT_DIR:
        return byLanguage(u"Non présent", u"Not available");
    case win32::DRIVE_REMOVABLE:
        return byLanguage(u"Lecteur de disquette", u"Floppy disk drive");
    case win32::DRIVE_FIXED:
        return byLanguage(u"Disque dur", u"Hard disk drive");
    case win32::DRIVE_REMOTE:
        return byLanguage(u"Lecteur réseau", u"Network drive");
    case win32::DRIVE_CDROM:
        return byLanguage(u"Lecteur CD-ROM", u"CD-ROM drive");
    case win32::DRIVE_RAMDISK:
        return byLanguage(u"Lecteur RAM", u"RAM drive");
    default:
        // Any drive kind not listed above gives the Unknown text.
        return byLanguage(u"Inconnu", u"Unknown");
    }
}

} // namespace zova::sysinfo
