// The conversion functions Number(), String(), taint() and untaint(): wrappers of the
// member flow, the object standing inside the function's parentheses.
#include "MemberRows.h"

namespace zova::jsc {

namespace {

MemberRow conversion(const char* method, StringView caption, StringView versionLabel,
                     StringView prefix, SupportedTags tag) {
    return {method,
            {.caption = caption,
             .versionLabel = versionLabel,
             .labelEnglish = u"&Variable Name (Object):",
             .labelFrench = u"&Nom de la Variable (Objet):",
             .var = true,
             .prefix = prefix,
             .suffix = u")",
             .tag = tag}};
}

const MemberRow rows[] = {
    conversion("jscNumber", u"Number()", u"JavaScript 1.2", u"Number(", jscStNumber),
    conversion("jscString", u"String()", u"JavaScript 1.2", u"String(", jscStString),
    conversion("jscTaint", u"Taint()", u"JavaScript 1.1", u"taint(", jscStTaint),
    conversion("jscUntaint", u"Untaint()", u"JavaScript 1.1", u"untaint(", jscStUntaint),
};

} // namespace

JscFamily conversionWizards() {
    return memberRowFamily(rows);
}

} // namespace zova::jsc
