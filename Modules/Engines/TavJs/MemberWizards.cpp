// The member wizards that run the member flow with the object dialog frmJscString.
#include "JscMembers.h"
#include "MemberFlow.h"

namespace zova::jsc {

namespace {

const MemberParams arrayLength{
    .caption = u"Array.length",
    .versionLabel = u"JavaScript 1.1",
    .labelEnglish = u"&Variable Name:",
    .labelFrench = u"&Nom de la Variable:",
    .var = true,
    .prefix = u"",
    .suffix = u".length",
    .tag = jscStArrayLength,
};

} // namespace

JscFamily memberFlowWizards() {
    return {
        {"jscArrayLength", [](ZoJScript& ctl, CallArgs&) { runMemberFlow(ctl, arrayLength); }},
    };
}

} // namespace zova::jsc
