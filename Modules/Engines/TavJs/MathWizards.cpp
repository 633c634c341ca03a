// The Math wizards: the constants and Math.random() written as they are, the functions of
// one and two arguments through the value dialogs, and Math.pow() through its own dialog.
#include "MathWizards.h"

#include "Insertion.h"
#include "JscMembers.h"
#include "ZoJScript.h"
#include "frmJscMathPow.h"

namespace zova::jsc {

namespace {

struct MathMember {
    const char* method;
    const char16_t* text;
    SupportedTags tag;
};

// Written with no ";".
// clang-format off
const MathMember constants[] = {
    {"jscMathLOG2E", u"Math.LOG2E", jscStMathLOG2E},
    {"jscMathLOG10E", u"Math.LOG10E", jscStMathLOG10E},
    {"jscMathE", u"Math.E", jscStMathE},
    {"jscMathLN2", u"Math.LN2", jscStMathLN2},
    {"jscMathLN10", u"Math.LN10", jscStMathLN10},
    {"jscMathPI", u"Math.PI", jscStMathPI},
    {"jscMathSQRT1_2", u"Math.SQRT1_2", jscStMathSQRT1_2},
    {"jscMathSQRT2", u"Math.SQRT2", jscStMathSQRT2},
    {"jscMathRandom", u"Math.random()", jscStMathRandom},
};

const MathMember oneArgument[] = {
    {"jscMathAbs", u"Math.abs", jscStMathAbs},
    {"jscMathAcos", u"Math.acos", jscStMathAcos},
    {"jscMathAsin", u"Math.asin", jscStMathAsin},
    {"jscMathAtan", u"Math.atan", jscStMathAtan},
    {"jscMathCeil", u"Math.ceil", jscStMathCeil},
    {"jscMathCos", u"Math.cos", jscStMathCos},
    {"jscMathExp", u"Math.exp", jscStMathExp},
    {"jscMathFloor", u"Math.floor", jscStMathFloor},
    {"jscMathLog", u"Math.log", jscStMathLog},
    {"jscMathRound", u"Math.round", jscStMathRound},
    {"jscMathSin", u"Math.sin", jscStMathSin},
    {"jscMathSqrt", u"Math.sqrt", jscStMathSqrt},
    {"jscMathTan", u"Math.tan", jscStMathTan},
};

const MathMember twoArguments[] = {
    {"jscMathMax", u"Math.max", jscStMathMax},
    {"jscMathMin", u"Math.min", jscStMathMin},
    {"jscMathAtan2", u"Math.atan2", jscStMathAtan2},
};
// clang-format on

// The snapshot comes first, so that it is replaced also when the author cancels; the text
// is written while the dialog is hidden but still loaded.
void jscMathPow(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscMathPow> dialog;
    if (!dialog.show())
        return;
    HostDocument doc(ctl.HtmlDocument());
    doc.setSelText(mathPowText(doc.SelText(), dialog->CBase->text(), dialog->CExponant->text()));
    ctl.RaiseTagInsert(jscStMathPow);
}

} // namespace

String mathPowText(StringView selection, StringView base, StringView exponent) {
    return String(selection) + (selection.empty() ? u" Math.pow(" : u" = Math.pow(") +
           String(base) + u"," + String(exponent) + u")";
}

JscFamily mathWizards() {
    JscFamily family;
    for (const auto& m : constants) {
        family.push_back({m.method, [&m](ZoJScript& ctl, CallArgs&) {
                              InsertJscTag(ctl, m.text, m.tag, true);
                          }});
    }
    for (const auto& m : oneArgument) {
        family.push_back({m.method, [&m](ZoJScript& ctl, CallArgs&) {
                              InsertCallOneArg(ctl, m.text, m.tag, u"JavaScript");
                          }});
    }
    for (const auto& m : twoArguments) {
        family.push_back({m.method, [&m](ZoJScript& ctl, CallArgs&) {
                              InsertCallTwoArgs(ctl, m.text, m.tag, u"JavaScript");
                          }});
    }
    family.push_back({"jscMathPow", [](ZoJScript& ctl, CallArgs&) { jscMathPow(ctl); }});
    return family;
}

} // namespace zova::jsc
