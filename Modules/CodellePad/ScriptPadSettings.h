// Module data of the deliverable ZoScript beside its ControlSettings: one copy per
// thread, shared by all ZoScrPad instances of the thread and read by the script dialog.
#pragma once

namespace zova::scrpad {

struct ScriptPadSettings {
    // True: the script dialog builds a whole script tag (CreateScript); False: the bare
    // script of an event handler (CreateScriptForEvent).
    bool ScriptTagMode = false;
};

ScriptPadSettings& scriptPadSettings();

} // namespace zova::scrpad
