/*
 * Turns a catalogue number into a method call on one of the script dialog's hosted controls.
 * DispatchScriptTag finds the number's row in catalogueTable, and that row holds either a fixed
 * action or a suffix family. Both kinds end in runAction, which invokes the member on the control
 * chosen by hostedControl and then moves the focus to ScriptText.
 */
#include "ModCodelle.h"

#include "Catalogue/CatalogueActions.h"
#include "frmTagScript.h"

namespace zova::scrpad {

namespace {

const forms::HostedControl& hostedControl(frmTagScript& dialog, HostedLanguage control) {
    switch (control) {
    case HostedLanguage::ZoJScript1:
        return *dialog.ZoJScript1;
    case HostedLanguage::ZoNetNav1:
        return *dialog.ZoNetNav1;
    case HostedLanguage::ZoVbs1:
        return *dialog.ZoVbs1;
    case HostedLanguage::ZoAsp1:
        return *dialog.ZoAsp1;
    case HostedLanguage::ZoHom1:
        break;
    }
    // ZoHom1, and any value outside the listed cases, falls through to here, so every control
    // value gives a reference.
    return *dialog.ZoHom1;
}

void runAction(HostedLanguage control, std::optional<int32_t> member,
               std::optional<int32_t> argument) {
    auto dialog = forms::SingleInstance<frmTagScript>::get();
    if (member) {
        Args args;
        // At most one argument is passed; without one, the method is invoked with an empty list.
        if (argument)
            args.emplace_back(*argument);
        invokeId(hostedControl(*dialog, control).object(), *member, MemberKind::Method, args);
    }
    dialog->ScriptText->setFocus();
}

} // namespace

void RunCatalogueAction(const CatalogueAction& action) {
    runAction(action.control, action.member, action.argument);
}

void RunSuffixAction(const SuffixAction& action, const String& suffix) {
    std::optional<int32_t> member;
    for (const auto& [own, id] : action.members)
        if (own == suffix) {
            member = id;
            break;
        }
    runAction(action.control, member, std::nullopt);
}

void DispatchScriptTag(int32_t number) {
    if (number < firstCatalogueNumber || number > lastCatalogueNumber)
        return;
    // The subtraction gives a zero-based index: firstCatalogueNumber maps to 0, and the range
    // check above keeps the index inside the table.
    const CatalogueRow& row = catalogueTable()[static_cast<size_t>(number - firstCatalogueNumber)];
    // A row's fixed action takes precedence over its suffix action.
    if (row.action)
        RunCatalogueAction(*row.action);
    else if (row.suffixAction)
        RunSuffixAction(*row.suffixAction, row.suffix);
}

void InsertHtmlChar(forms::TextBox& box, int16_t code) {
    box.setSelText(forms::SingleInstance<frmTagScript>::get()->HtmlCharFor(code));
}

} // namespace zova::scrpad
