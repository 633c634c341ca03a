// jscDateUTC: a call of Date.UTC with its six numbers, asked in frmJscDateUTC; the call
// replaces the selection.
#include "DateUtcWizard.h"

#include "JscMembers.h"
#include "ZoJScript.h"
#include "frmJscDateUTC.h"

namespace zova::jsc {

namespace {

void jscDateUTC(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    std::array<String, 6> values;
    {
        WizardCall<frmJscDateUTC> dialog;
        if (!dialog.show())
            return;
        values = {dialog->CYear->text(), dialog->CMonth->text(),   dialog->CDay->text(),
                  dialog->CHour->text(), dialog->CMinutes->text(), dialog->CSeconds->text()};
    }
    HostDocument(ctl.HtmlDocument()).setSelText(dateUtcCall(values));
    ctl.RaiseTagInsert(jscStDateUTC);
}

} // namespace

String dateUtcCall(const std::array<String, 6>& values) {
    String out = u"Date.UTC(";
    for (size_t i = 0; i < values.size(); ++i)
        out += (i ? u"," : u"") + values[i];
    return out + u")";
}

JscFamily dateUtcWizard() {
    return {{"jscDateUTC", [](ZoJScript& ctl, CallArgs&) { jscDateUTC(ctl); }}};
}

} // namespace zova::jsc
