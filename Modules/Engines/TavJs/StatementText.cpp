#include "StatementText.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Automation/Variant.h"

namespace zova::jsc {

namespace {

struct CommentLines {
    StringView first, middle, last;
};

CommentLines commentLines(int32_t language) {
    if (language == 1)
        return {u"/* Inserez votre commentaire ici", u"* Inserez votre commentaire ici",
                u"Inserez votre commentaire ici */"};
    return {u"/* Insert Comment Here", u"* Insert Comment Here", u"Insert Comment Here */"};
}

String line(StringView text) {
    return String(text) + String(CrLf);
}

} // namespace

String breakWithSelection(StringView selection) {
    return u"break " + String(selection);
}

String breakWithLabel(StringView label) {
    return label.empty() ? String(u"break") : u"break " + String(label);
}

String returnText(StringView expression) {
    return expression.empty() ? String(u"return") : u"return " + String(expression);
}

String varText(StringView name, StringView value) {
    return u"var " + String(name) + u" = " + String(value);
}

String newText(StringView constructor) {
    return u"new " + String(constructor);
}

StringView commentSingleText(int32_t language) {
    return language == 1 ? u"// Inserez votre commentaire ici" : u"// Insert Comment Here";
}

std::optional<int16_t> commentLineCount(StringView typed) {
    int16_t n = 0;
    try {
        n = Variant(typed).toInteger();
    } catch (const AutomationError&) {
        return std::nullopt;
    }
    if (n < minCommentLines || n > maxCommentLines)
        return std::nullopt;
    return n;
}

std::vector<String> commentMultipleWrites(int16_t lines, int32_t language) {
    const CommentLines c = commentLines(language);
    if (lines <= 2)
        return {line(c.first) + line(c.last)};
    std::vector<String> writes;
    writes.reserve(static_cast<size_t>(lines));
    writes.push_back(line(c.first));
    for (int i = 0; i < lines - 2; ++i)
        writes.push_back(line(c.middle));
    writes.push_back(line(c.last));
    return writes;
}

} // namespace zova::jsc
