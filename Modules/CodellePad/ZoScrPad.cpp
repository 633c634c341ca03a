#include "ZoScrPad.h"

#include "ScrPadProperties.h"
#include "ScriptDialogAccess.h"
#include "ScriptPadSettings.h"

#include "Modules/Common/DialogGuard.h"
#include "Platform/Automation/ClassFactory.h"

namespace zova::scrpad {

namespace {

using K = MemberKind;
using T = VarType;

const ParamInfo defaultScriptText{"DefaultScriptText", T::Any, false, true};

std::vector<Binding<ZoScrPad>> bindings() {
    auto out = SharedControl::propertyBindings<ZoScrPad>(scrPadProperties());
    out.push_back({{"CreateScript", ZoScrPad::idCreateScript, K::Method, {defaultScriptText}},
                   [](ZoScrPad& s, CallArgs& a) {
                       s.CreateScript(a[0]);
                       return Variant();
                   }});
    out.push_back(
        {{"CreateScriptForEvent", ZoScrPad::idCreateScriptForEvent, K::Method, {defaultScriptText}},
         [](ZoScrPad& s, CallArgs& a) {
             s.CreateScriptForEvent(a[0]);
             return Variant();
         }});
    return out;
}

} // namespace

ZoScrPad::ZoScrPad() : InsertingControl(scrPadProperties(), eventTable()) {
    LiveObjects::add(1);
}

ZoScrPad::~ZoScrPad() {
    LiveObjects::add(-1);
}

const DispatchTable<ZoScrPad>& ZoScrPad::table() {
    static const DispatchTable<ZoScrPad> t("_ZoScrPad", bindings());
    return t;
}

const MemberTable& ZoScrPad::eventTable() {
    static const MemberTable t("__ZoScrPad", {tagInsertEvent("scrTagInsert", idScrTagInsert)});
    return t;
}

void ZoScrPad::CreateScript(const Variant& DefaultScriptText) {
    scriptPadSettings().ScriptTagMode = true;
    runScriptDialog(DefaultScriptText, [this](const String& block) {
        InsertScriptBlock(block, u"</script>");
        RaiseTagInsert(idScrTagInsert);
    });
}

void ZoScrPad::CreateScriptForEvent(const Variant& DefaultScriptText) {
    scriptPadSettings().ScriptTagMode = false;
    runScriptDialog(DefaultScriptText,
                    [this](const String& script) { HostDocument(HtmlDocument()).setText(script); });
}

void ZoScrPad::runScriptDialog(const Variant& DefaultScriptText,
                               const std::function<void(const String&)>& insert) {
    auto dialog = scriptDialog();
    // However the call ends, a failure included, the pointer is the default again and the
    // dialog is unloaded, so that the next call starts from a freshly loaded one.
    DialogGuard guard(unloadScriptDialog);
    if (!DefaultScriptText.isMissing())
        dialog->setScriptText(DefaultScriptText.toString());
    dialog->showModal();
    if (dialog->HitOk())
        insert(dialog->RetrieveData());
    dialog->setCanUnload(true);
    dialog.reset();
    guard.finish();
}

void ZoScrPad::InsertScriptBlock(const String& block, const String& closingTag) {
    SaveHtmlState();
    HostDocument document(HtmlDocument());
    const String oldSelection = document.SelText();
    document.setSelText(block + oldSelection);
    const int32_t caret = document.SelStart();
    document.setSelText(u"\r\n// -->\r\n" + closingTag);
    if (oldSelection.empty())
        document.setSelStart(caret);
}

} // namespace zova::scrpad
