/*
 * Shows the database dialogs through WizardCall and turns their boxes into answers. Each function
 * sets the caption and the caption of tab 1, shows the dialog, and returns nullopt when it is not
 * confirmed. askDBConnect reads the selected database type and four text boxes. askSQL also sets
 * both labels, and askCursor reads the SQL, the updatable check and the cursor name. In these last
 * two, the connection box is enabled and read only when connection is true; otherwise the
 * connection field stays empty.
 */
#include "DatabaseAsks.h"

#include "frmJscCursor.h"
#include "frmJscDBConnect.h"
#include "frmJscSQL.h"

#include "Modules/Common/WizardDialog.h"

namespace zova::nav {

std::optional<ConnectArgs> askDBConnect(StringView caption, StringView tab) {
    WizardCall<frmJscDBConnect> dialog;
    dialog->setCaption(String(caption));
    dialog->TabStrip1->setTabCaption(1, String(tab));
    if (!dialog.show())
        return std::nullopt;
    // The database type is the list entry at the selected index.
    return ConnectArgs{dialog->CDBType->list(dialog->CDBType->listIndex()),
                       dialog->CServerName->text(), dialog->CUserName->text(),
                       dialog->CPassword->text(), dialog->CDatabase->text()};
}

std::optional<SqlAnswer> askSQL(StringView caption, StringView tab, const Bilingual& statement,
                                const Bilingual& connectionLabel, bool connection) {
    WizardCall<frmJscSQL> dialog;
    dialog->setCaption(String(caption));
    dialog->TabStrip1->setTabCaption(1, String(tab));
    dialog->lblObject->setCaption(inLanguage(statement));
    dialog->Label1->setCaption(inLanguage(connectionLabel));
    if (connection) {
        dialog->Label1->setEnabled(true);
        dialog->CConnection->setEnabled(true);
    }
    if (!dialog.show())
        return std::nullopt;
    SqlAnswer answer{dialog->CObject->text(), {}};
    if (connection)
        answer.connection = dialog->CConnection->text();
    return answer;
}

std::optional<CursorAnswer> askCursor(StringView caption, StringView tab, bool connection) {
    WizardCall<frmJscCursor> dialog;
    dialog->setCaption(String(caption));
    dialog->TabStrip1->setTabCaption(1, String(tab));
    if (connection) {
        dialog->Label3->setEnabled(true);
        dialog->CConnection->setEnabled(true);
    }
    if (!dialog.show())
        return std::nullopt;
    CursorAnswer answer{
        dialog->CSql->text(), dialog->CUpdatable->value() == 1, dialog->CCursor->text(), {}};
    if (connection)
        answer.connection = dialog->CConnection->text();
    return answer;
}

} // namespace zova::nav
