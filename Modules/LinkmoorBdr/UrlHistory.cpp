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
#include <optional>
#include <vector>

namespace zova::linkmoor {

namespace {

constexpr size_t kProfileBuffer = 2048;

// A value as the profile reader's buffer of 2048 characters holds it.
String asReadIntoBuffer(StringView value) {
    return String(value.substr(0, kProfileBuffer - 1));
}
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

// The entry number of a key "Url" followed by a number without leading zeros, from 1 to
// `count`; 0 for any other key.
int32_t entryOf(StringView key, int32_t count) {
    if (key.size() < 4 || key.size() > 8 || !equalsNoCase(key.substr(0, 3), u"Url") ||
        key[3] == u'0')
        return 0;
    int32_t entry = 0;
    for (char16_t c : key.substr(3)) {
        if (c < u'0' || c > u'9')
            return 0;
        entry = entry * 10 + (c - u'0');
    }
    return entry <= count ? entry : 0;
}

} // namespace

String ReadIniString(StringView key, StringView defaultValue, StringView section,
                     const win32::ProfileText& profile) {
    return asReadIntoBuffer(profile.get(section, key).value_or(String(defaultValue)));
}

void LoadUrlHistory(forms::ComboBox& urlBox) {
    int16_t& count = linkmoorSettings().UrlHistoryCount;
    count = storedCount();
    // One pass over the file gives every entry its value: the first key of each number,
    // as the profile reader finds it.
    std::vector<std::optional<String>> values(static_cast<size_t>(count) + 1);
    const auto profile = win32::readProfileFile(controlSettings().UrlFileName);
    profile.forEachKey(kSection, [&](StringView key, StringView value) {
        if (const int32_t entry = entryOf(key, count); entry > 0 && !values[entry])
            values[entry] = asReadIntoBuffer(value);
    });
    std::vector<forms::ItemList::NewItem> items;
    for (int32_t entry = 1; entry <= count; ++entry)
        if (values[entry] && !values[entry]->empty())
            items.push_back({trimSpaces(*values[entry]), entry});
    urlBox.addItems(std::move(items));
}

void SaveUrlHistory(const forms::ComboBox& CUrl) {
    forms::Screen::setMousePointer(forms::vbHourglass);
    const String url = CUrl.text();
    // A line break would end the entry early and start lines of its own: such a URL is
    // not added and takes no number.
    if (url.find_first_of(u"\r\n") != String::npos) {
        forms::Screen::setMousePointer(forms::vbDefault);
        return;
    }
    int16_t& count = linkmoorSettings().UrlHistoryCount;
    {
        // Numbering and writing the entry is one step for all the wizards of the user: one
        // started by another process at the same time numbers its entry after this one.
        const auto lock = win32::lockSettingsStore(controlSettings().RegistryKey);
        // The list's folder is held too before the count is written: a wait for it ends
        // before anything changes, and one broken off leaves the count and the list as
        // they were.
        const auto listLock = win32::lockProfileFile(controlSettings().UrlFileName);
        try {
            count = std::max(count, storedCount());
        } catch (const AutomationError&) {
        }
        if (count < kUrlHistoryLimit) {
            ++count;
            saveCount(count);
            win32::writeProfileString(kSection, keyOf(count), url, controlSettings().UrlFileName);
        }
        saveCount(count);
    }
    forms::Screen::setMousePointer(forms::vbDefault);
}

} // namespace zova::linkmoor
