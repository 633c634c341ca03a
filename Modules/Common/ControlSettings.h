// The module-level copy of a deliverable's settings that its dialogs and modules read.
// One record per thread and per deliverable: this library is linked into each
// deliverable on its own, with hidden visibility, so two deliverables in one process
// never share it.
#pragma once

#include "Platform/Automation/Variant.h"

#include <cstdint>

namespace zova {

// The copies of the shared property set; a deliverable uses the fields of the
// properties its control carries. Deliverable-specific module data lives with the
// deliverable.
struct ControlSettings {
    String HtmlBasePath;
    String HtmlFileName;
    bool HtmlLocalLink = false;
    int32_t Language = 0;
    String FontName;
    String AnchorFileName;
    String UrlFileName;
    String LabelFileName;
    String InitDir;
    ObjectRef HtmlDocument;
    int32_t SaveFormat = 0;
    String RegistryKey;
    String RegistrySubkey;
    String RegistrySetting;
    int16_t Filter = 0; // the low 16 bits of the property value
};

// This thread's record of this deliverable.
ControlSettings& controlSettings();

// How a property's value is copied into its ControlSettings field and read back.
struct SettingsField {
    void (*store)(ControlSettings&, const Variant&) = nullptr;
    Variant (*load)(const ControlSettings&) = nullptr;
    explicit operator bool() const { return store != nullptr; }
};

// The binding of one field, converted by the field's type: a 16-bit field keeps the low
// 16 bits of the 32-bit value.
template <auto Field> SettingsField settingsField() {
    return {
        [](ControlSettings& s, const Variant& v) {
            auto& f = s.*Field;
            using F = std::remove_reference_t<decltype(f)>;
            if constexpr (std::is_same_v<F, String>)
                f = v.toString();
            else if constexpr (std::is_same_v<F, bool>)
                f = v.toBool();
            else if constexpr (std::is_same_v<F, int32_t>)
                f = v.toLong();
            else if constexpr (std::is_same_v<F, int16_t>)
                f = static_cast<int16_t>(static_cast<uint32_t>(v.toLong()) & 0xFFFFu);
            else
                f = v.toObject();
        },
        [](const ControlSettings& s) { return Variant(s.*Field); },
    };
}

} // namespace zova
