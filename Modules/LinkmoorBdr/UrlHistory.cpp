#include "UrlHistory.h"

#include "LinkmoorSettings.h"

#include "Modules/Common/ControlSettings.h"
#include "Platform/Automation/AutomationError.h"
#include "Platform/Forms/ComboBox.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Win32/ProfileFile.h"
#include "Platform/Win32/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace zova::linkmoor {

namespace {

constexpr size_t kProfileBuffer = 2048;
constexpr char16_t kSection[] = u"Url";

String keyOf(int32_t entry) {
    return u"Url" + fromUtf8(std::to_string(entry));
}

String trimSpaces(StringView s) {
    const size_t first = s.find_first_not_of(u' ');
    if (first == StringView::npos)
        return {};
    return String(s.substr(first, s.find_last_not_of(u' ') - first + 1));
}

// The count kept in the settings store, as a whole number from 0 to 32767; 13 when the
// stored text is not a number.
int16_t storedCount() {
    const auto& s = controlSettings();
    const String stored =
        win32::getSetting(s.RegistryKey, s.RegistrySubkey, s.RegistrySetting, u"0");
    double value = 0;
    if (!parseNumber(stored, value) || std::isnan(value))
        throw AutomationError(err::TypeMismatch);
    return static_cast<int16_t>(std::nearbyint(std::clamp(value, 0.0, double(kUrlHistoryLimit))));
}

void saveCount(int16_t count) {
    const auto& s = controlSettings();
    try {
        win32::saveSetting(s.RegistryKey, s.RegistrySubkey, s.RegistrySetting,
                           u" " + fromUtf8(std::to_string(count)));
    } catch (const AutomationError&) {
    }
}

} // namespace

String ReadIniString(StringView key, StringView defaultValue, StringView section,
                     const win32::ProfileText& profile) {
    String value = profile.get(section, key).value_or(String(defaultValue));
    if (value.size() > kProfileBuffer - 1)
        value.resize(kProfileBuffer - 1);
    return value;
}

void LoadUrlHistory(forms::ComboBox& urlBox) {
    int16_t& count = linkmoorSettings().UrlHistoryCount;
    count = storedCount();
    // The file is read once for the whole list.
    const auto profile = win32::readProfileFile(controlSettings().UrlFileName);
    for (int32_t entry = 1; entry <= count; ++entry) {
        const String value = ReadIniString(keyOf(entry), u"", kSection, profile);
        if (value.empty())
            continue;
        urlBox.addItem(trimSpaces(value));
        urlBox.setItemData(urlBox.newIndex(), entry);
    }
}

void SaveUrlHistory(const forms::ComboBox& CUrl) {
    forms::Screen::setMousePointer(forms::vbHourglass);
    int16_t& count = linkmoorSettings().UrlHistoryCount;
    // Another wizard may have added entries since this one loaded the list: number the
    // new entry after them, so that none of theirs is overwritten.
    try {
        count = std::max(count, storedCount());
    } catch (const AutomationError&) {
    }
    if (count < kUrlHistoryLimit) {
        ++count;
        saveCount(count);
        win32::writeProfileString(kSection, keyOf(count), CUrl.text(),
                                  controlSettings().UrlFileName);
    }
    saveCount(count);
    forms::Screen::setMousePointer(forms::vbDefault);
}

} // namespace zova::linkmoor
