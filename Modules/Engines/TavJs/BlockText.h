// The text of the block statements (for, for-in, function, if/else, while, with): the
// opening line built from the dialog's answers and the placeholder line chosen by the
// language. Pure text, no document.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::jsc {

inline constexpr StringView CrLf = u"\r\n";

// What a statement that starts on a new line writes first: the old selection and a line
// break, or nothing when nothing was selected.
String selectionLead(StringView selection);

enum class BlockKind { For, ForIn, Function, IfElse, While, With };

// Opening lines, without their line break; the answers go in as typed.
String forOpening(StringView iniExp, StringView condition, StringView uptExp);
String forInOpening(StringView variable, StringView object);
String functionOpening(StringView name, StringView parameters);
String ifOpening(StringView condition);
String whileOpening(StringView condition);
String withOpening(StringView object);

// The placeholder line of a block, French when the language is 1.
StringView blockPlaceholder(BlockKind kind, int32_t language);
StringView elsePlaceholder(int32_t language);

// The assignments to SelText that write one block, in order. The placeholder is the start
// of `body`; it is selected afterwards.
struct BlockWrite {
    String lead;      // the old selection and a line break; empty when nothing was selected
    String opening;   // the opening line and a line break
    String body;      // the placeholder, a line break and "}"
    String elseBlock; // the else block of if/else; empty otherwise
    int32_t placeholderLength = 0;

    String whole() const { return lead + opening + body + elseBlock; }
};

BlockWrite blockWrite(BlockKind kind, StringView selection, StringView opening, int32_t language,
                      bool withElse = false);

} // namespace zova::jsc
