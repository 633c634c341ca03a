#include "NavWizard.h"

#include "frmJscCombo.h"
#include "frmJscString.h"
#include "frmJscString2.h"
#include "frmJscStringInt.h"

#include "Modules/Common/ControlSettings.h"
#include "Modules/Common/WizardDialog.h"
#include "Modules/Common/frmJscValue.h"
#include "Modules/Common/frmJscValues.h"

#include "Platform/Outside/SharedUtility.h"

namespace zova::nav {

String inLanguage(const Bilingual& text) {
    return String(controlSettings().Language == 1 ? text.french : text.english);
}

std::optional<String> askString(const StringAsk& ask) {
    WizardCall<frmJscString> dialog;
    dialog->setCaption(ask.caption);
    dialog->TabStrip1->setTabCaption(1, String(ask.tab));
    dialog->lblObject->setCaption(inLanguage(ask.label));
    dialog->Var = ask.var;
    if (!dialog.show())
        return std::nullopt;
    return dialog->CObject->text();
}

std::optional<std::pair<String, String>> askString2(const String2Ask& ask) {
    WizardCall<frmJscString2> dialog;
    dialog->setCaption(ask.caption);
    dialog->Var = ask.var;
    dialog->TabStrip1->setTabCaption(1, String(ask.tab));
    dialog->lblObject->setCaption(inLanguage(ask.label));
    dialog->lblResult->setCaption(inLanguage(ask.result));
    if (!dialog.show())
        return std::nullopt;
    return std::pair{dialog->CObject->text(), dialog->CResult->text()};
}

std::optional<std::pair<String, String>> askStringInt(const StringIntAsk& ask) {
    WizardCall<frmJscStringInt> dialog;
    dialog->setCaption(ask.caption);
    dialog->TabStrip1->setTabCaption(1, String(ask.tab));
    dialog->lblObject->setCaption(inLanguage(ask.label));
    if (ask.number)
        dialog->lblResult->setCaption(inLanguage(*ask.number));
    if (!dialog.show())
        return std::nullopt;
    return std::pair{dialog->CObject->text(), dialog->CIndex->text()};
}

std::optional<String> askValue(StringView caption, StringView tab, const Bilingual& frame) {
    WizardCall<common::frmJscValue> dialog;
    dialog->setCaption(String(caption));
    dialog->TabStrip1->setTabCaption(1, String(tab));
    dialog->Frame1->setCaption(inLanguage(frame));
    if (!dialog.show())
        return std::nullopt;
    return dialog->CValue->text();
}

std::optional<std::array<String, 2>> askValues(StringView caption, StringView tab) {
    WizardCall<common::frmJscValues> dialog;
    dialog->setCaption(String(caption));
    dialog->TabStrip1->setTabCaption(1, String(tab));
    if (!dialog.show())
        return std::nullopt;
    return std::array<String, 2>{dialog->CValue(0).text(), dialog->CValue(1).text()};
}

std::optional<String> askCombo(StringView caption, StringView tab, const Bilingual& label,
                               const std::vector<StringView>& items) {
    WizardCall<frmJscCombo> dialog;
    dialog->setCaption(String(caption));
    dialog->TabStrip1->setTabCaption(1, String(tab));
    dialog->lblObject->setCaption(inLanguage(label));
    dialog->CObject->clear();
    for (auto item : items)
        dialog->CObject->addItem(String(item));
    dialog->CObject->setListIndex(0);
    if (!dialog.show())
        return std::nullopt;
    return dialog->CObject->list(dialog->CObject->listIndex());
}

std::optional<String> askChainedName(const StringAsk& ask) {
    auto name = askString(ask);
    if (!name || trimmedBlanks(*name).empty())
        return std::nullopt;
    return name;
}

StringView trimmedBlanks(StringView text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == StringView::npos)
        return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

String quoted(StringView text) {
    return outside::moduleSharedUtility().QuoteValue(text);
}

String resultForm(StringView result, StringView object, StringView call) {
    String out;
    if (!result.empty())
        out = String(result) + u"=";
    out += String(object) + String(call);
    if (!result.empty())
        out += u";";
    return out;
}

String connectArguments(const ConnectArgs& a) {
    return quoted(a.type) + u", " + quoted(a.server) + u", " + quoted(a.user) + u", " +
           quoted(a.password) + u", " + quoted(a.database);
}

String cursorCall(StringView cursor, StringView target, StringView sql, bool updatable) {
    String out;
    if (!cursor.empty())
        out = String(cursor) + u" = ";
    out += String(target) + u".cursor(" + quoted(sql);
    if (updatable)
        out += u", true";
    return out + u")";
}

} // namespace zova::nav
