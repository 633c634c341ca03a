// The global function wizards. Five take a text and always write it quoted: a selection
// that is not empty is the text, otherwise frmJscString asks for it. isNaN takes a value
// through the one-argument call routine.
#include "GlobalFunctionWizards.h"
#include "Insertion.h"
#include "JscMembers.h"
#include "MemberFlow.h"
#include "ZoJScript.h"

#include "Modules/Common/WizardDialog.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::jsc {

std::optional<String> globalCallText(StringView function, StringView quotedArgument,
                                     size_t longerThan) {
    if (quotedArgument.size() <= longerThan)
        return std::nullopt;
    return String(function) + String(quotedArgument) + u")";
}

namespace {

struct TextFunction {
    const char* method;
    StringView caption;
    StringView function;
    // escape ends at an empty answer and writes any argument; the others quote even the
    // empty answer and write an argument longer than its two quotes.
    bool escape;
    SupportedTags tag;
};

const TextFunction textFunctions[] = {
    {"jscEscape", u"Escape()", u"escape(", true, jscStEscape},
    {"jscEval", u"Eval()", u"eval(", false, jscStEval},
    {"jscParseInt", u"ParseInt()", u"parseInt(", false, jscStParseInt},
    {"jscParseFloat", u"ParseFloat()", u"parseFloat(", false, jscStParseFloat},
    {"jscUnescape", u"Unescape()", u"unescape(", false, jscStUnescape},
};

void runTextFunction(ZoJScript& ctl, const TextFunction& f) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    String text = doc.SelText();
    if (text.empty()) {
        text = askObject(ctl, {.caption = f.caption,
                               .versionLabel = u"JavaScript",
                               .labelEnglish = u"&String:",
                               .labelFrench = u"&Cha\u00EEne de Caract\u00E8res:",
                               .var = false});
        if (f.escape && text.empty())
            return;
    }
    const auto call = globalCallText(f.function, outside::moduleSharedUtility().QuoteValue(text),
                                     f.escape ? 0 : 2);
    if (!call)
        return;
    doc.setSelText(*call);
    ctl.RaiseTagInsert(f.tag);
}

} // namespace

JscFamily globalFunctionWizards() {
    JscFamily family;
    for (const auto& f : textFunctions)
        family.push_back({f.method, [&f](ZoJScript& ctl, CallArgs&) { runTextFunction(ctl, f); }});
    family.push_back({"jscIsNaN", [](ZoJScript& ctl, CallArgs&) {
                          InsertCallOneArg(ctl, u"isNaN", jscStIsNaN, u"JavaScript 1.1");
                      }});
    return family;
}

} // namespace zova::jsc
