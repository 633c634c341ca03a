#include "ScrPadProperties.h"

namespace zova::scrpad {

namespace {

using T = VarType;
using S = ControlSettings;

PropertySpec text(const char16_t* name, int32_t id, SettingsField field, int readOrder,
                  int writeOrder) {
    return stringProperty(name, id, field, readOrder, writeOrder);
}

} // namespace

// In the order of the dispatch interface.
const ControlTable& scrPadProperties() {
    static const ControlTable table{{
        htmlDocumentProperty(0x6803000A, settingsField<&S::HtmlDocument>()),
        text(u"RegistryKey", 0x68030009, settingsField<&S::RegistryKey>(), 11, 11),
        text(u"RegistrySubkey", 0x68030008, settingsField<&S::RegistrySubkey>(), 12, 12),
        text(u"RegistrySetting", 0x68030007, settingsField<&S::RegistrySetting>(), 13, 13),
        {.name = u"Language",
         .id = 0x68030006,
         .type = T::Long,
         .settings = settingsField<&S::Language>(),
         .initial = scrEnglish,
         .bagDefault = scrEnglish,
         .readKey = u"Language",
         .writeKey = u"Language",
         .readOrder = 3,
         .writeOrder = 3},
        text(u"HtmlBasePath", 0x68030005, settingsField<&S::HtmlBasePath>(), 5, 5),
        text(u"HtmlFileName", 0x68030004, settingsField<&S::HtmlFileName>(), 6, 6),
        {.name = u"HtmlLocalLink",
         .id = 0x68030003,
         .type = T::Boolean,
         .settings = settingsField<&S::HtmlLocalLink>(),
         .initial = false,
         .bagDefault = false,
         .readKey = u"HtmlLocalLink",
         .writeKey = u"HtmlLocalLink",
         .readOrder = 7,
         .writeOrder = 7},
        text(u"AnchorFileName", 0x68030002, settingsField<&S::AnchorFileName>(), 8, 8),
        text(u"UrlFileName", 0x68030001, settingsField<&S::UrlFileName>(), 9, 9),
        text(u"InitDir", 0x68030000, settingsField<&S::InitDir>(), 10, 10),
        fontNameProperty(0x68030014, 1, 2),
        {.name = u"SaveFormat",
         .id = 0x68030015,
         .type = T::Long,
         .settings = settingsField<&S::SaveFormat>(),
         .initial = sfDos,
         .bagDefault = sfDos,
         .readKey = u"SaveFormat",
         .writeKey = u"SaveFormat",
         .readOrder = 4,
         .writeOrder = 4},
    }};
    return table;
}

} // namespace zova::scrpad
