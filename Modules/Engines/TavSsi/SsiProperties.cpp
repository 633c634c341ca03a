#include "SsiProperties.h"

#include "SupportedTags.h"

namespace zova::ssi {

namespace {

using T = VarType;
using S = ControlSettings;

// A string property read and written at the same position of the bag.
PropertySpec text(const char16_t* name, int32_t id, SettingsField field, int order) {
    return stringProperty(name, id, field, order, order);
}

} // namespace

// In the order of the dispatch interface. The bag reads FontName first and HtmlDocument
// second, and writes them the other way round.
const ControlTable& ssiProperties() {
    static const ControlTable table{{
        htmlDocumentProperty(0x68030034),
        text(u"RegistryKey", 0x68030033, settingsField<&S::RegistryKey>(), 11),
        text(u"RegistrySubkey", 0x68030032, settingsField<&S::RegistrySubkey>(), 12),
        text(u"RegistrySetting", 0x68030031, settingsField<&S::RegistrySetting>(), 13),
        {.name = u"Language",
         .id = 0x68030030,
         .type = T::Long,
         .settings = settingsField<&S::Language>(),
         .initial = ssiEnglish,
         .bagDefault = ssiEnglish,
         .readKey = u"Language",
         .writeKey = u"Language",
         .readOrder = 3,
         .writeOrder = 3},
        text(u"HtmlBasePath", 0x6803002F, settingsField<&S::HtmlBasePath>(), 4),
        text(u"HtmlFileName", 0x6803002E, settingsField<&S::HtmlFileName>(), 5),
        {.name = u"HtmlLocalLink",
         .id = 0x6803002D,
         .type = T::Boolean,
         .settings = settingsField<&S::HtmlLocalLink>(),
         .initial = false,
         .bagDefault = false,
         .readKey = u"HtmlLocalLink",
         .writeKey = u"HtmlLocalLink",
         .readOrder = 6,
         .writeOrder = 6},
        text(u"AnchorFileName", 0x6803002C, settingsField<&S::AnchorFileName>(), 7),
        text(u"LabelFileName", 0x68030054, settingsField<&S::LabelFileName>(), 9),
        text(u"UrlFileName", 0x6803002B, settingsField<&S::UrlFileName>(), 8),
        text(u"InitDir", 0x6803002A, settingsField<&S::InitDir>(), 10),
        fontNameProperty(0x68030055, 1, 2),
    }};
    return table;
}

} // namespace zova::ssi
