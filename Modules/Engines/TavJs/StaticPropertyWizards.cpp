// The static properties of Number and RegExp: the full name followed by ";", written
// right after the selection, with no dialog.
#include "Insertion.h"
#include "JscMembers.h"
#include "ZoJScript.h"

namespace zova::jsc {

namespace {

struct StaticProperty {
    const char* method;
    const char16_t* text;
    SupportedTags tag;
};

// clang-format off
const StaticProperty properties[] = {
    {"jscNumberMAX_VALUE", u"Number.MAX_VALUE", jscStNumberMAX_VALUE},
    {"jscNumberMIN_VALUE", u"Number.MIN_VALUE", jscStNumberMIN_VALUE},
    {"jscNumberNaN", u"Number.NaN", jscStNumberNaN},
    {"jscNumberNEGATIVE_INFINITY", u"Number.NEGATIVE_INFINITY", jscStNumberNEGATIVE_INFINITY},
    {"jscNumberPOSITIVE_INFINITY", u"Number.POSITIVE_INFINITY", jscStNumberPOSITIVE_INFINITY},
    {"jscRegExpInput", u"RegExp.input", jscStRegExpInput},
    {"jscRegExpLastMatch", u"RegExp.lastMatch", jscStRegExpLastMatch},
    {"jscRegExpLastParen", u"RegExp.lastParen", jscStRegExpLastParen},
    {"jscRegExpLeftContext", u"RegExp.leftContext", jscStRegExpLeftContext},
    {"jscRegExpMultiline", u"RegExp.multiline", jscStRegExpMultiline},
    {"jscRegExpRightContext", u"RegExp.rightContext", jscStRegExpRightContext},
};
// clang-format on

} // namespace

JscFamily staticPropertyWizards() {
    JscFamily family;
    for (const auto& p : properties) {
        family.push_back(
            {p.method, [&p](ZoJScript& ctl, CallArgs&) { InsertJscTag(ctl, p.text, p.tag); }});
    }
    return family;
}

} // namespace zova::jsc
