// The module data of this deliverable, one copy per thread and shared by every ZoSystem
// of the thread.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::sysinfo {

// The thread's about form is its single-instance slot (dlgAboutBox.h).
struct ControlSettings {
    // The language of the texts of the methods and the about box (0 until a control of the
    // thread is initialised, loaded, saved or given a language).
    int32_t language = 0;
};

ControlSettings& controlSettings();

// A text by the thread's language: French for 1, English for 2, nothing otherwise.
String byLanguage(StringView french, StringView english);

} // namespace zova::sysinfo
