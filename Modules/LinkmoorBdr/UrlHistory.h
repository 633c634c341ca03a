// The recent-URL list of the link wizard: a profile file with section "Url" (keys Url1,
// Url2, ...) named by UrlFileName, and the highest entry number in use kept in the
// per-user settings store under RegistryKey, RegistrySubkey and RegistrySetting. All four
// come from the deliverable's ControlSettings.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::forms {
class ComboBox;
}
namespace zova::win32 {
class ProfileText;
}

namespace zova::linkmoor {

// The highest number the history ever gives an entry.
inline constexpr int16_t kUrlHistoryLimit = 32767;

// The value of the key in the section of a profile, or the default; at most 2047
// characters, as the profile reader fills a buffer of 2048.
String ReadIniString(StringView key, StringView defaultValue, StringView section,
                     const win32::ProfileText& profile);

// Reads the stored count into UrlHistoryCount (below 0 as 0, above 32767 as 32767) and
// adds every non-empty entry from 1 to the count to the box, without its blanks at either
// end, with the entry number as its item data (the file is read once, the box filled at
// once). A stored count that is not a number fails with 13 and is left as it is.
void LoadUrlHistory(forms::ComboBox& urlBox);

// Adds the text of the dialog's URL box as the next entry, unless the history is full or
// the text holds a line break (it then takes no number): the count first, then the entry,
// both under the settings store's lock, so that wizards of other processes number their
// entries after it. Every step that fails is skipped.
void SaveUrlHistory(const forms::ComboBox& CUrl);

} // namespace zova::linkmoor
