// The insertion routines of the simpler wizard methods: each takes the undo snapshot,
// writes through SelText of the host's text object and raises jscTagInsert.
#pragma once

#include "SupportedTags.h"

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

class ZoJScript;

// Writes the text right after the selection, which stays in front of it, followed by ";"
// unless noSemicolon is set (the optional third argument of the original routine).
void InsertJscTag(ZoJScript& ctl, StringView text, SupportedTags tag, bool noSemicolon = false);

// Writes a call of a one-argument function ("Math.abs"): a numeric selection becomes its
// argument; otherwise frmJscValue asks for the value and the selection stays in front.
void InsertCallOneArg(ZoJScript& ctl, StringView function, SupportedTags tag, StringView tabLabel);

// Writes a call of a two-argument function: frmJscValues asks for both values, a numeric
// selection standing as the first one, locked.
void InsertCallTwoArgs(ZoJScript& ctl, StringView function, SupportedTags tag, StringView tabLabel);

} // namespace zova::jsc
