// The two-box member flow: a call of a one-argument method written on an object, both
// asked in frmJscString2 under the tab "JavaScript 1.2". A selection that is no reserved
// word stands locked in the upper box and is replaced by the call; a selected reserved
// word stays in front of the call, followed by a space; a cancelled dialog writes nothing.
#pragma once

#include "SupportedTags.h"

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

class ZoJScript;

struct TwoBoxMember {
    StringView caption;    // "String.concat()"
    StringView label1[2];  // English, French
    StringView label2[2];  // English, French
    bool var;              // the lower box holds a variable name too
    StringView memberText; // ".concat("
    SupportedTags tag;
};

// The text that replaces the selection: the object, the member text, the argument and
// ")"; after a selected reserved word, that word as selected and a space in front.
String twoBoxCallText(StringView selText, bool reservedSelected, StringView object,
                      StringView argument, StringView memberText);

void RunTwoBoxMemberFlow(ZoJScript& ctl, const TwoBoxMember& member);

} // namespace zova::jsc
