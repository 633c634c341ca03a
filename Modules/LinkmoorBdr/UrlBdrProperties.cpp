#include "UrlBdrProperties.h"

#include "Platform/Outside/SharedTexts.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::linkmoor {

namespace {

using T = VarType;
using S = ControlSettings;

// A string property with its own start value and bag write key.
PropertySpec text(const char16_t* name, int32_t id, SettingsField field, const char16_t* initial,
                  const char16_t* writeKey, int readOrder, int writeOrder) {
    return stringProperty(name, id, field, readOrder, writeOrder, initial, writeKey);
}

PropertySpec number(const char16_t* name, int32_t id, SettingsField field, int32_t initial,
                    int readOrder, int writeOrder) {
    return {.name = name,
            .id = id,
            .type = T::Long,
            .settings = field,
            .initial = initial,
            .bagDefault = initial,
            .readKey = name,
            .writeKey = name,
            .readOrder = readOrder,
            .writeOrder = writeOrder};
}

// The utility and text objects learn the language from every write of Language.
void handLanguageOver(SharedControl&, const Variant& value) {
    const int32_t language = value.toLong();
    outside::moduleSharedUtility().setLanguage(language);
    outside::moduleSharedTexts().setLanguage(language);
}

} // namespace

// In the order of the dispatch interface. The bag writes two keys with a lower-case "n"
// and reads them with an upper-case one. The container's font name is kept in
// ControlSettings only; it is no member and is not stored.
const ControlTable& urlBdrProperties() {
    static const ControlTable table{
        {
            [] {
                auto p = number(u"Language", 0x68030012, settingsField<&S::Language>(), urlEnglish,
                                2, 1);
                p.afterWrite = handLanguageOver;
                return p;
            }(),
            text(u"RegistryKey", 0x6803001D, settingsField<&S::RegistryKey>(), u"Tavrin",
                 u"RegistryKey", 7, 6),
            text(u"RegistrySubkey", 0x6803001C, settingsField<&S::RegistrySubkey>(), u"UrlManager",
                 u"RegistrySubkey", 8, 7),
            text(u"RegistrySetting", 0x6803001B, settingsField<&S::RegistrySetting>(), u"UrlCount",
                 u"RegistrySetting", 9, 8),
            text(u"UrlFileName", 0x68030011, settingsField<&S::UrlFileName>(), u"", u"UrlFilename",
                 3, 2),
            text(u"AnchorFileName", 0x68030010, settingsField<&S::AnchorFileName>(), u"",
                 u"AnchorFilename", 4, 3),
            text(u"InitDir", 0x6803000F, settingsField<&S::InitDir>(), u"", u"InitDir", 5, 4),
            number(u"Filter", 0x6803000E, settingsField<&S::Filter>(), urlFtrAll, 6, 5),
            {.name = u"FontName",
             .id = 0,
             .type = T::String,
             .inInstance = false,
             .settings = settingsField<&S::FontName>(),
             .ambientFont = true,
             .readOrder = 1},
        },
        {510, 510},
        [](SharedControl&, const String& font) {
            outside::moduleSharedUtility().setFontName(font);
        },
    };
    return table;
}

} // namespace zova::linkmoor

namespace zova::linkmoor {

const char16_t* fileExtensionOf(int32_t fileType) {
    switch (fileType) {
    case urlFileHtm:
        return u".htm";
    case urlFileSht:
        return u".sht";
    case urlFileAsp:
        return u".asp";
    case urlFileCss:
        return u".css";
    case urlFileJs:
        return u".js";
    case urlFileVbs:
        return u".vbs";
    case urlFileMap:
        return u".map";
    case urlFileImp:
        return u".imp";
    case urlFileCdf:
        return u".cdf";
    default:
        return nullptr;
    }
}

} // namespace zova::linkmoor
