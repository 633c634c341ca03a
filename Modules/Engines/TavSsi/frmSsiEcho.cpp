/*
 * Defines the echo-directive dialog: a combo box whose list holds server variable names and whose
 * text may also be typed. The design is built once in a function-local static and registered at
 * namespace scope. Typing and picking from the list both call SetCmdOk, so Insert is enabled
 * exactly while the box holds text. Insert then ends the modal display through an unload request.
 */
#include "frmSsiEcho.h"

namespace zova::ssi {

namespace {

using namespace forms;

// Returns the combo's settings: the Sorted flag first, then one List entry for each of the 33
// names, 34 settings in all.
std::vector<DesignSetting> serverVariables() {
    std::vector<DesignSetting> out{{u"Sorted", true}};
    for (const char16_t* name : {u"ACCEPT_LANGUAGE",
                                 u"AUTH_TYPE",
                                 u"CONTENT_LENGTH",
                                 u"CONTENT_TYPE",
                                 u"DATE_GMT",
                                 u"DATE_LOCAL",
                                 u"DOCUMENT_NAME",
                                 u"DOCUMENT_ROOT",
                                 u"DOCUMENT_URI",
                                 u"FORWARDED",
                                 u"FROM",
                                 u"GATEWAY_INTERFACE",
                                 u"HTTP_ACCEPT",
                                 u"HTTP_COOKIE",
                                 u"HTTP_FROM",
                                 u"HTTP_REFERER",
                                 u"HTTP_USER_AGENT",
                                 u"LAST_MODIFIED",
                                 u"PATH_INFO",
                                 u"PATH_TRANSLATED",
                                 u"QUERY_STRING",
                                 u"QUERY_STRING_UNESCAPED",
                                 u"REFERER",
                                 u"REMOTE_ADDR",
                                 u"REMOTE_HOST",
                                 u"REMOTE_IDENT",
                                 u"REMOTE_USER",
                                 u"REQUEST_METHOD",
                                 u"SCRIPT_NAME",
                                 u"SERVER_NAME",
                                 u"SERVER_PORT",
                                 u"SERVER_PROTOCOL",
                                 u"SERVER_SOFTWARE"})
        out.push_back({u"List", name});
    return out;
}

const FormDesign& design() {
    static const FormDesign d = oneBoxDialog({.name = "frmSsiEcho",
                                              .caption = u"SSI+ : Echo",
                                              .width = 3225,
                                              .frameWidth = 3015,
                                              .frameCaption = u"&Variable",
                                              .boxKind = make<ComboBox>,
                                              .box = "CVariable",
                                              .boxWidth = 2775,
                                              .boxHeight = 330,
                                              .boxSettings = serverVariables(),
                                              .buttonsLeft = 840});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmSsiEcho::frmSsiEcho() : SsiDialog(design()) {
    // onChange catches typing and onClick catches a pick from the list. One handler serves both
    // because only the resulting text matters.
    CVariable.wire().onChange = [this] { SetCmdOk(); };
    CVariable.wire().onClick = [this] { SetCmdOk(); };
}

void frmSsiEcho::SetCmdOk() {
    // Clearing the box, for example by deleting the typed text, turns Insert off again.
    cmdOk->setEnabled(!CVariable->text().empty());
}

void frmSsiEcho::cmdOk_Click() {
    HitOk = true;
    unload(); // refused while CanUnload is False: the dialog hides
}

} // namespace zova::ssi
