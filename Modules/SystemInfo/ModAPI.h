// The queries of the operating system that answer the properties of ZoSystem and fill its
// snapshot, and the drive-type query of the DriveType method.
#pragma once

#include "Platform/Automation/Strings.h"
#include "Platform/Win32/SystemFacts.h"

#include <cstdint>

namespace zova::sysinfo {

// The text every query gives for what the system cannot tell.
inline constexpr char16_t kUnknown[] = u"(Unknown)";

String QueryWindowsDirectory();
String QuerySystemDirectory();
String QueryTempDirectory();
String QueryComputerName();
String QueryUserName();
String QueryOSName();
String QueryOSMajorVersion();
String QueryOSMinorVersion();
String QueryOSBuildNumber();
// 1 the number of processors, 2 the processor type; any other value "".
String QueryProcessor(int16_t what);
String QueryScreenResolution();
// 2 to the power of bits x planes of a device, saturated at the largest 32-bit count.
int32_t QueryScreenColors(const win32::ScreenMetrics& deviceCaps);
// 1 total physical, 2 available physical, 3 total virtual, 4 available virtual memory in
// "Ko", 5 the memory load in "%"; any other value "".
String QueryMemory(int16_t what);
int32_t QueryStartMode();
// The drive's kind as a text in the thread's language; a blank argument is warned about.
String QueryDriveType(StringView drive);

} // namespace zova::sysinfo
