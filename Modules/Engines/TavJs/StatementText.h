// The text of the simple statements (break, continue, return, var, new, this) and of the
// comments. Pure text, no document.
#pragma once

#include "BlockText.h"

#include <optional>
#include <vector>

namespace zova::jsc {

// break with the selection as its label, in place of the selection.
String breakWithSelection(StringView selection);
// break, then a blank and the label when one was typed.
String breakWithLabel(StringView label);
// return, then a blank and the expression when there is one.
String returnText(StringView expression);
String varText(StringView name, StringView value);
String newText(StringView constructor);
inline constexpr StringView continueText = u"continue";
inline constexpr StringView thisText = u"this";

StringView commentSingleText(int32_t language);

// The line counts a multiple-line comment may have: every count that reads as a 16-bit
// whole number above 0 (the spin button stops at 15000, a typed count goes further).
inline constexpr int16_t minCommentLines = 1;
inline constexpr int16_t maxCommentLines = 32767;
// The count typed in the comment dialog, read as a whole number; none when it cannot be
// read or lies outside the counts a comment may have.
std::optional<int16_t> commentLineCount(StringView typed);
// The assignments to SelText that write a comment of `lines` lines (at least 2): the
// first and last lines together for two lines, otherwise one assignment a line. Every
// line ends with a line break.
std::vector<String> commentMultipleWrites(int16_t lines, int32_t language);

} // namespace zova::jsc
