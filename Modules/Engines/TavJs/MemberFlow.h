// The member flow: a member of a built-in object (arr.length, d.getDate(), ...) or a
// wrapper function applied to an object taken from the selection when it is a name,
// otherwise asked in the object dialog frmJscString.
#pragma once

#include "SupportedTags.h"

#include "Platform/Automation/Strings.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace zova::jsc {

class ZoJScript;

// What one member passes to the flow.
struct MemberParams {
    StringView caption;      // the dialog's title, "Array.length"
    StringView versionLabel; // the dialog's tab, "JavaScript 1.1"
    StringView labelEnglish; // the label above the box
    StringView labelFrench;
    bool var = true;     // the box takes a variable name
    StringView prefix;   // written before the object: "" or "escape("
    StringView suffix;   // written after it: ".length" or ")"
    SupportedTags tag{}; // the value of the insertion event
    // The test a trimmed selection must pass to be taken as the object without asking;
    // the name rule when empty.
    std::function<bool(StringView)> selectionTest;
};

// How the selection stands towards the member.
enum class MemberSelection {
    Empty,  // nothing selected: the object is asked
    Passes, // the trimmed selection passes the test: it is the object, no dialog
    Fails,  // the object is the selection followed by the answer of the dialog
};

// The text with the spaces at both ends removed (spaces only).
StringView trimSpaces(StringView text);

MemberSelection classifySelection(StringView selection,
                                  const std::function<bool(StringView)>& test);

// The object from the selection and the dialog's answer (empty when it was not asked).
String memberObject(MemberSelection how, StringView selection, StringView answer);

// The text written in place of the selection; none when the object is only spaces.
std::optional<String> memberText(StringView prefix, StringView object, StringView suffix);

// The object dialog step: frmJscString with the member's caption, tab, label (by the
// control's language) and Var; the answer as typed, empty when cancelled.
String askObject(const ZoJScript& ctl, const MemberParams& member);

// The member flow: the snapshot, the object from the selection or the dialog, the member
// written in place of the selection, the insertion event. Nothing is written when the
// object is only spaces.
void runMemberFlow(ZoJScript& ctl, const MemberParams& member);

} // namespace zova::jsc
