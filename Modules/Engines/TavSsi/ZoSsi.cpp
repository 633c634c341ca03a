/*
 * Implements ZoSsi's dispatch and event tables and its 24 directive methods. bindings joins the
 * bindings of ssiProperties with one method binding for each directiveMethods entry, numbered
 * upward from firstDirectiveId. Every directive method except SsiBreak and the selection case of
 * SsiOdbcFormat uses showAndInsert. It shows the modal dialog and, on Insert, passes it to a
 * lambda that builds the directive text. InsertSsiTag then takes the snapshot, appends the text
 * after the selection and raises ssiTagInsert. The path methods set their mode in modSsi before
 * the dialog is obtained.
 */
#include "ZoSsi.h"

#include "DirectiveText.h"
#include "ModSsi.h"
#include "SsiProperties.h"
#include "frmSsiConfig.h"
#include "frmSsiEcho.h"
#include "frmSsiEmail.h"
#include "frmSsiIfGoto.h"
#include "frmSsiLabelList.h"
#include "frmSsiOdbc.h"
#include "frmSsiPath.h"

#include "Platform/Automation/ClassFactory.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::ssi {

namespace {

using K = MemberKind;
using T = VarType;

// The message boxes of the deliverable carry its title.
const outside::ApplicationTitle applicationTitle(outside::titles::ZoSsi);

// The directive methods in the order of the interface, from 0x6003003C up.
struct DirectiveMethod {
    // This is the name exposed through dispatch, with its letter case kept exactly as listed
    // ("ssiConfigCmdEcho" beside "SsiConfigCmdPrefix").
    const char* name;
    void (ZoSsi::*method)();
};
// Entry n gets id firstDirectiveId + n, so reordering or inserting renumbers every later method.
// For example, SsiConfigCmdPrefix is third and gets 0x6003003E.
constexpr DirectiveMethod directiveMethods[] = {
    {"ssiConfigCmdEcho", &ZoSsi::ssiConfigCmdEcho},
    {"ssiConfigCmdPostfix", &ZoSsi::ssiConfigCmdPostfix},
    {"SsiConfigCmdPrefix", &ZoSsi::SsiConfigCmdPrefix},
    {"SsiConfigErrMsg", &ZoSsi::SsiConfigErrMsg},
    {"SsiConfigOnErr", &ZoSsi::SsiConfigOnErr},
    {"SsiConfigSizeFmt", &ZoSsi::SsiConfigSizeFmt},
    {"SsiConfigTimeFmt", &ZoSsi::SsiConfigTimeFmt},
    {"SsiEmail", &ZoSsi::SsiEmail},
    {"SsiFLastModDirect", &ZoSsi::SsiFLastModDirect},
    {"SsiFLastModVirtual", &ZoSsi::SsiFLastModVirtual},
    {"SsiFSizeDirect", &ZoSsi::SsiFSizeDirect},
    {"SsiFSizeVirtual", &ZoSsi::SsiFSizeVirtual},
    {"SsiEcho", &ZoSsi::SsiEcho},
    {"SsiExec", &ZoSsi::SsiExec},
    {"SsiGoto", &ZoSsi::SsiGoto},
    {"SsiIfGoto", &ZoSsi::SsiIfGoto},
    {"SsiIncludeDirect", &ZoSsi::SsiIncludeDirect},
    {"SsiIncludeVirtual", &ZoSsi::SsiIncludeVirtual},
    {"SsiBreak", &ZoSsi::SsiBreak},
    {"SsiLabel", &ZoSsi::SsiLabel},
    {"SsiOdbcConnect", &ZoSsi::SsiOdbcConnect},
    {"SsiOdbcDebug", &ZoSsi::SsiOdbcDebug},
    {"SsiOdbcFormat", &ZoSsi::SsiOdbcFormat},
    {"SsiOdbcStatement", &ZoSsi::SsiOdbcStatement},
};
constexpr int32_t firstDirectiveId = 0x6003003C;

std::vector<Binding<ZoSsi>> bindings() {
    auto out = SharedControl::propertyBindings<ZoSsi>(ssiProperties());
    int32_t id = firstDirectiveId;
    for (const auto& m : directiveMethods)
        out.push_back({{m.name, id++, K::Method}, [method = m.method](ZoSsi& s, CallArgs&) {
                           (s.*method)();
                           // An empty Variant is returned because the methods return nothing.
                           return Variant();
                       }});
    return out;
}

// A configuration directive: its name and the quoted token.
String configDirective(StringView name, StringView token) {
    // For example, name "timefmt" and token T give "<!--#config timefmt=" + Quote(T) + "-->" + CR
    // LF.
    return Directive(u"config " + String(name) + u"=" + Quote(token));
}

// "<!--#flastmod", "<!--#fsize" or "<!--#include", the attribute the dialog's mode
// chose, and the quoted path.
template <class Dialog> String pathDirective(StringView name, Dialog& d) {
    // Valeur, the attribute text the dialog's mode chose, is appended unquoted between the name
    // and the quoted path.
    return Directive(String(name) + d.Valeur + Quote(d.pathBox().text()));
}

} // namespace

// Each instance counts itself in LiveObjects, and the destructor removes it again.
ZoSsi::ZoSsi() : InsertingControl(ssiProperties(), eventTable()) {
    LiveObjects::add(1);
}

ZoSsi::~ZoSsi() {
    LiveObjects::add(-1);
}

const DispatchTable<ZoSsi>& ZoSsi::table() {
    static const DispatchTable<ZoSsi> t("_ZoSsi", bindings());
    return t;
}

const MemberTable& ZoSsi::eventTable() {
    static const MemberTable t("__ZoSsi",
                               {tagInsertEvent("ssiTagInsert", idSsiTagInsert, "LastSsiTag")});
    return t;
}

void ZoSsi::InsertSsiTag(String text, SupportedTags tag) {
    // The snapshot is taken before the document changes, so it holds the text from before the
    // insertion.
    SaveHtmlState();
    HostDocument document(HtmlDocument());
    // The selection is kept and the text is appended after it. For example, "abc" becomes
    // "abc<!--#break-->" + CR LF.
    document.setSelText(document.SelText() + text);
    RaiseTagInsert(idSsiTagInsert, Variant(int32_t(tag)));
}

void ZoSsi::ssiConfigCmdEcho() {
    showAndInsert<frmSsiConfigEcho>(ssiStConfigCmdEcho, [](frmSsiConfigEcho& d) {
        return configDirective(u"cmdecho", d.CToken->text());
    });
}

void ZoSsi::ssiConfigCmdPostfix() {
    showAndInsert<frmSsiConfigPostfix>(ssiStConfigCmdPostfix, [](frmSsiConfigPostfix& d) {
        return configDirective(u"cmdpostfix", d.CToken->text());
    });
}

void ZoSsi::SsiConfigCmdPrefix() {
    showAndInsert<frmSsiConfigPrefix>(ssiStConfigCmdPrefix, [](frmSsiConfigPrefix& d) {
        return configDirective(u"cmdprefix", d.CToken->text());
    });
}

void ZoSsi::SsiConfigErrMsg() {
    showAndInsert<frmSsiConfigErrMsg>(ssiStConfigErrMsg, [](frmSsiConfigErrMsg& d) {
        return configDirective(u"errmsg", d.CToken->text());
    });
}

void ZoSsi::SsiConfigOnErr() {
    showAndInsert<frmSsiConfigOnErr>(ssiStConfigOnErr, [](frmSsiConfigOnErr& d) {
        // SToken is used as the dialog assembled it, and is not quoted again here.
        return Directive(u"config onerr=" + d.SToken);
    });
}

void ZoSsi::SsiConfigSizeFmt() {
    showAndInsert<frmSsiConfigSizeFmt>(ssiStConfigSizeFmt, [](frmSsiConfigSizeFmt& d) {
        return configDirective(u"sizefmt", d.CToken->text());
    });
}

void ZoSsi::SsiConfigTimeFmt() {
    showAndInsert<frmSsiConfigTimeFmt>(ssiStConfigTimeFmt, [](frmSsiConfigTimeFmt& d) {
        return configDirective(u"timefmt", d.CToken->text());
    });
}

void ZoSsi::SsiEmail() {
    showAndInsert<frmSsiEmail>(ssiStEmail,
                               [](frmSsiEmail& d) { return Directive(u"email" + d.SEmail); });
}

void ZoSsi::SsiFLastModDirect() {
    // The mode is set before showAndInsert creates the dialog, so the dialog can read it. The
    // Direct and Virtual methods differ only in this string and the tag.
    modSsi().FLastModMode = u"Direct";
    showAndInsert<frmSsiFLastMod>(ssiStFLastModDirect,
                                  [](frmSsiFLastMod& d) { return pathDirective(u"flastmod", d); });
}

void ZoSsi::SsiFLastModVirtual() {
    modSsi().FLastModMode = u"Virtual";
    showAndInsert<frmSsiFLastMod>(ssiStFLastModVirtual,
                                  [](frmSsiFLastMod& d) { return pathDirective(u"flastmod", d); });
}

void ZoSsi::SsiFSizeDirect() {
    modSsi().FSizeMode = u"Direct";
    showAndInsert<frmSsiFSize>(ssiStFSizeDirect,
                               [](frmSsiFSize& d) { return pathDirective(u"fsize", d); });
}

void ZoSsi::SsiFSizeVirtual() {
    modSsi().FSizeMode = u"Virtual";
    showAndInsert<frmSsiFSize>(ssiStFSizeVirtual,
                               [](frmSsiFSize& d) { return pathDirective(u"fsize", d); });
}

void ZoSsi::SsiEcho() {
    showAndInsert<frmSsiEcho>(ssiStEcho, [](frmSsiEcho& d) {
        return Directive(u"echo var=" + Quote(d.CVariable->text()));
    });
}

void ZoSsi::SsiExec() {
    // Both strings are appended as the dialog left them, with no blank or quoting added here.
    showAndInsert<frmSsiExec>(
        ssiStExec, [](frmSsiExec& d) { return Directive(u"exec" + d.SExecFilter + d.SExec); });
}

void ZoSsi::SsiGoto() {
    showAndInsert<frmSsiGoto>(
        ssiStGoto, [](frmSsiGoto& d) { return Directive(u"goto=" + Quote(d.labelBox().text())); });
}

void ZoSsi::SsiIfGoto() {
    showAndInsert<frmSsiIfGoto>(ssiStIfGoto, [](frmSsiIfGoto& d) {
        // EActionText is passed as the dialog prepared it, and IfGotoDirective quotes only the two
        // conditions.
        return IfGotoDirective(d.CCondition1->text(), d.CFilter->text(), d.CCondition2->text(),
                               d.CAction->text(), d.EActionText);
    });
}

void ZoSsi::SsiIncludeDirect() {
    modSsi().IncludeMode = u"Direct";
    showAndInsert<frmSsiInclude>(ssiStIncludeDirect,
                                 [](frmSsiInclude& d) { return pathDirective(u"include", d); });
}

void ZoSsi::SsiIncludeVirtual() {
    modSsi().IncludeMode = u"Virtual";
    showAndInsert<frmSsiInclude>(ssiStIncludeVirtual,
                                 [](frmSsiInclude& d) { return pathDirective(u"include", d); });
}

void ZoSsi::SsiBreak() {
    // There is no dialog, so the directive is inserted straight away.
    InsertSsiTag(Directive(u"break"), ssiStBreak);
}

void ZoSsi::SsiLabel() {
    showAndInsert<frmSsiLabel>(ssiStLabel, [](frmSsiLabel& d) {
        return Directive(u"label=" + Quote(d.labelBox().text()));
    });
}

void ZoSsi::SsiOdbcConnect() {
    showAndInsert<frmSsiOdbcConnect>(ssiStOdbcConnect, [](frmSsiOdbcConnect& d) {
        return OdbcConnectDirective(d.CDataBase->text(), d.CUserName->text(), d.CPassword->text());
    });
}

void ZoSsi::SsiOdbcDebug() {
    showAndInsert<frmSsiOdbcDebug>(ssiStOdbcDebug, [](frmSsiOdbcDebug& d) {
        return Directive(u"odbc debug=" + Quote(d.CDebug->text()));
    });
}

void ZoSsi::SsiOdbcFormat() {
    HostDocument document(HtmlDocument());
    // When the selection is empty, the dialog path below is taken, and InsertSsiTag takes the
    // snapshot there.
    const String selection = document.SelText();
    if (!selection.empty()) {
        // The directive takes the place of the selection it quotes.
        SaveHtmlState();
        // Unlike InsertSsiTag, this replaces the selection instead of appending after it.
        document.setSelText(Directive(u"odbc format=" + Quote(selection)));
        RaiseTagInsert(idSsiTagInsert, Variant(int32_t(ssiStOdbcFormat)));
        return;
    }
    showAndInsert<frmSsiOdbcFormat>(ssiStOdbcFormat, [](frmSsiOdbcFormat& d) {
        return Directive(u"odbc format=" + Quote(d.CFormat->text()));
    });
}

void ZoSsi::SsiOdbcStatement() {
    showAndInsert<frmSsiOdbcSql>(ssiStOdbcStatement, [](frmSsiOdbcSql& d) {
        // The whole statement is quoted once after "select ".
        return Directive(u"select " + Quote(d.SodbcSqlStatement));
    });
}

} // namespace zova::ssi
