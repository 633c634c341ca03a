// A control's properties as data: where each value is kept, how it starts, how it is
// read from and written to the container's property bag. The shared control code runs
// every control from its own table.
#pragma once

#include "ControlSettings.h"

#include "Platform/Automation/Control.h"

#include <functional>
#include <vector>

namespace zova {

class SharedControl;

struct PropertySpec {
    String name;                    // the member's name and the name of its change report
    int32_t id = 0;                 // member identifier; 0: not a member of the dispatch interface
    VarType type = VarType::String; // String, Long, Boolean or Object (set by reference)
    bool inInstance = true;         // the instance keeps its own field
    SettingsField settings;         // the ControlSettings field it is copied into, if any
    Variant initial = Variant::missing(); // value of a new control; Missing: left untouched
    Variant bagDefault;                   // the bag's default on reading and writing
    bool ambientFont = false;           // starts as, and defaults to, the container's ambient font
                                        // name, and follows a change of the ambient "Font"
    const char16_t* readKey = nullptr;  // none: reading stores the default
    const char16_t* writeKey = nullptr; // none: not written
    int readOrder = 0;                  // position among the bag reads (1 first); 0: not read
    int writeOrder = 0;                 // position among the bag writes (1 first); 0: not written
    bool emptiedAtEnd = false;          // Terminate empties the ControlSettings copy
    bool readOnly = false;              // a write fails: 394 in design mode, 393 at run time
    Variant (*liveRead)() = nullptr;    // a read answered afresh instead of from a field
    // Runs after a property write stored the value and before the change report; not on
    // initialisation or bag reading.
    std::function<void(SharedControl&, const Variant&)> afterWrite;
};

struct ControlTable {
    std::vector<PropertySpec> properties;
    SizeTwips fixedSize{510, 510};
    // Runs first when the ambient "Font" changes, with the new font name.
    std::function<void(SharedControl&, const String&)> onAmbientFont;
};

// A string property kept in the instance and in ControlSettings, starting as `initial`,
// which is also its bag default; read under its own name and written under `writeKey`
// (its own name when none is given).
inline PropertySpec stringProperty(const char16_t* name, int32_t id, SettingsField field,
                                   int readOrder, int writeOrder, const char16_t* initial = u"",
                                   const char16_t* writeKey = nullptr) {
    return {.name = name,
            .id = id,
            .type = VarType::String,
            .settings = field,
            .initial = String(initial),
            .bagDefault = String(initial),
            .readKey = name,
            .writeKey = writeKey ? writeKey : name,
            .readOrder = readOrder,
            .writeOrder = writeOrder};
}

// FontName: kept in ControlSettings only, following the container's ambient font, under
// its own name in the bag.
inline PropertySpec fontNameProperty(int32_t id, int readOrder, int writeOrder) {
    return {.name = u"FontName",
            .id = id,
            .type = VarType::String,
            .inInstance = false,
            .settings = settingsField<&ControlSettings::FontName>(),
            .ambientFont = true,
            .readKey = u"FontName",
            .writeKey = u"FontName",
            .readOrder = readOrder,
            .writeOrder = writeOrder};
}

// HtmlDocument: the host's text object, set by reference and kept in the instance, with no
// object as its bag default; the bag reads it second and writes it first. With a field
// given, the object is also copied into ControlSettings, and that copy is emptied when the
// control terminates.
inline PropertySpec htmlDocumentProperty(int32_t id, SettingsField copy = {}) {
    return {.name = u"HtmlDocument",
            .id = id,
            .type = VarType::Object,
            .settings = copy,
            .bagDefault = ObjectRef{},
            .readKey = u"HtmlDocument",
            .writeKey = u"HtmlDocument",
            .readOrder = 2,
            .writeOrder = 1,
            .emptiedAtEnd = bool(copy)};
}

} // namespace zova
