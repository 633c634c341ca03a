// The wizards of the server's global functions.
#include "NavMembers.h"
#include "NavWizard.h"
#include "ZoNetNav.h"
#include "frmJscUrl.h"

#include "Modules/Common/WizardDialog.h"

namespace zova::nav {

namespace {

// Members that insert their text with no dialog; each row gives the exact call text and its tag.
const FixedText fixedMembers[] = {
    {"jsfFlush", u"flush()", jsfStFlush},
    {"jsfSsjs_GenerateClientID", u"ssjs_generateClientID()", jsfStSsjs_GenerateClientID},
    {"jsfSsjs_GetCGIVariable", u"ssjs_getCGIVariable()", jsfStSsjs_GetCGIVariable},
    {"jsfSsjs_GetClientID", u"ssjs_getClientID()", jsfStSsjs_GetClientID},
};

// frmJscString with one argument: function + "(" + the answer (quoted or not) + ")".
struct OneArgMember {
    const char* name;
    const char16_t* caption;
    StringView tab;
    Bilingual label;
    // Forwarded unchanged as the fourth item of the askString request.
    bool var;
    // Holds the function name with its opening parenthesis, so only the closing one is appended
    // after the answer.
    const char16_t* function;
    // When true, the answer goes through quoted. The write row leaves it false so the expression
    // is inserted as typed.
    bool quote;
    SupportedTags tag;
};

// Worked results: jsfBlob with path x gives blob(<quoted x>), and jsfWrite with expression a+b
// gives write(a+b).
const OneArgMember oneArgMembers[] = {
    {"jsfBlob",
     u"JavaScript : Blob()",
     tabLiveWire,
     {u"&Path:", u"&Chemin d'acc\u00E8s:"},
     false,
     u"blob(",
     true,
     jsfStBlob},
    {"jsfDebug", u"JavaScript : Debug()", tabLiveWire, both(u"&Expression:"), false, u"debug(",
     true, jsfStDebug},
    {"jsfDeleteResponseHeader",
     u"JavaScript : DeleteResponseHeader()",
     tabServer,
     {u"&Field Name:", u"Nom du &Champ:"},
     true,
     u"deleteResponseHeader(",
     true,
     jsfStDeleteResponseHeader},
    {"jsfWrite", u"Write", tabLiveWire, both(u"&Expression:"), false, u"write(", false, jsfStWrite},
};

// frmJscUrl: the URL, built in the link builder or typed.
std::optional<String> askUrl(StringView caption) {
    // All setup is done on the dialog before show: caption, the caption of tab 1, the label, and
    // the link builder's filter. show returning false yields nullopt; otherwise the result is the
    // text of CUrl.
    WizardCall<frmJscUrl> dialog;
    dialog->setCaption(String(caption));
    dialog->TabStrip1->setTabCaption(1, String(tabLiveWire));
    dialog->Label1->setCaption(u"&Url:");
    // The filter value is sent to the link builder's idFilter property as a PropertyPut with a
    // single Long argument.
    Args filter{Variant(int32_t(urlbdr::urlFtrAll))};
    invokeId(dialog->ZoUrlBdr1->object(), urlbdr::idFilter, MemberKind::PropertyPut, filter);
    if (!dialog.show())
        return std::nullopt;
    return dialog->CUrl->text();
}

// Shared by AddClient and Redirect. The function name comes without a parenthesis, so "redirect"
// and URL u give redirect(<quoted u>). A cancelled URL dialog inserts nothing.
void urlCall(ZoNetNav& ctl, StringView caption, StringView function, SupportedTags tag) {
    auto url = askUrl(caption);
    if (url)
        ctl.InsertNavTag(String(function) + u"(" + quoted(*url) + u")", tag);
}

} // namespace

NavFamily serverFunctionWizards() {
    NavFamily out{
        {"jsfAddClient",
         [](ZoNetNav& ctl, CallArgs&) {
             urlCall(ctl, u"JavaScript : AddClient()", u"addClient", jsfStAddClient);
         }},
        {"jsfRedirect",
         [](ZoNetNav& ctl, CallArgs&) {
             urlCall(ctl, u"JavaScript : Redirect()", u"redirect", jsfStRedirect);
         }},
        {"jsfAddResponseHeader",
         [](ZoNetNav& ctl, CallArgs&) {
             // Both the header name and its value are quoted in the inserted call.
             auto a = askString2({u"JavaScript : AddResponseHeader()",
                                  tabServer,
                                  {u"&Field Name:", u"&Nom du Champs:"},
                                  {u"&Value:", u"&Valeur:"},
                                  false});
             if (a)
                 ctl.InsertNavTag(u"addResponseHeader(" + quoted(a->first) + u", " +
                                      quoted(a->second) + u")",
                                  jsfStAddResponseHeader);
         }},
        {"jsfGetOptionValue",
         [](ZoNetNav& ctl, CallArgs&) {
             // The first answer, the select variable name, is quoted. The second is appended as
             // typed, e.g. getOptionValue(<quoted name>, 2).
             auto a =
                 askStringInt({u"JavaScript : GetOptionValue()",
                               tabLiveWire,
                               {u"&Variable Name (Select):", u"Nom de la &Variable (Select):"}});
             if (a)
                 ctl.InsertNavTag(u"getOptionValue(" + quoted(a->first) + u", " + a->second + u")",
                                  jsfStGetOptionValue);
         }},
        {"jsfGetOptionValueCount",
         [](ZoNetNav& ctl, CallArgs&) {
             // resultForm gets an empty second argument here, unlike the DBPool connection wizard,
             // which passes the pool name in that place.
             auto a = askString2({u"JavaScript : GetOptionValueCount()",
                                  tabLiveWire,
                                  {u"&Field Name:", u"Nom du &Champ:"},
                                  resultLabel});
             if (a)
                 ctl.InsertNavTag(
                     resultForm(a->second, u"", u"getOptionValueCount(" + quoted(a->first) + u")"),
                     jsfStGetOptionValueCount);
         }},
        // No body: nothing shown, nothing inserted.
        {"jsfCallC", [](ZoNetNav&, CallArgs&) {}},
        {"jsfRegisterFunction", [](ZoNetNav&, CallArgs&) {}},
    };
    addFixedTexts(out, fixedMembers);
    // Each row's caption, tab, label and var flag go into the dialog request. Capturing the row by
    // reference relies on oneArgMembers having static storage.
    for (const auto& m : oneArgMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto answer = askString({m.caption, m.tab, m.label, m.var});
                           if (answer)
                               ctl.InsertNavTag(m.function + (m.quote ? quoted(*answer) : *answer) +
                                                    u")",
                                                m.tag);
                       }});
    return out;
}

} // namespace zova::nav
