/*
 * Builds and registers four ODBC directive dialogs: connect, debug, format and SQL statement.
 * Connect enables Insert only when the database, user and password boxes all hold text. Debug and
 * format share SsiOneValueDialog, which starts with Insert enabled and hides on Insert. The SQL
 * dialog opens its clauses step by step as earlier ones get text, and on Insert it passes all
 * seven fields through SqlStatement into SodbcSqlStatement. Each design is a function-local
 * static, so the namespace-scope registrations see it built.
 */
#include "frmSsiOdbc.h"

#include "DirectiveText.h"

namespace zova::ssi {

namespace {

using namespace forms;

// Shared settings for every control of the SQL dialog that starts disabled.
const std::vector<DesignSetting> disabled{{u"Enabled", false}};

const FormDesign& connectDesign() {
    static const FormDesign d{
        .name = "frmSsiOdbcConnect",
        .caption = u"SSI+ : ODBC Connect",
        .width = 3840,
        .height = 2895,
        .controls = withButtons(
            {
                {make<Frame>, "Frame2", "", {120, 0, 3600, 735}, u"&Database"},
                {make<TextBox>, "CDataBase", "Frame2", {120, 240, 3360, 315}},
                {make<Frame>, "Frame3", "", {120, 795, 3600, 735}, u"&User Id"},
                {make<TextBox>, "CUserName", "Frame3", {120, 240, 3360, 315}},
                {make<Frame>, "Frame4", "", {120, 1590, 3600, 735}, u"&Password"},
                {make<TextBox>,
                 "CPassword",
                 "Frame4",
                 {120, 240, 3360, 315},
                 u"",
                 {{u"PasswordChar", u"*"}}},
            },
            1440, 2460, false),
        .french = frenchCaptions({{"Frame2", u"&Base de Donn\u00E9es"},
                                  {"Frame3", u"&Utilisateur"},
                                  {"Frame4", u"&Mot de Passe"}}),
    };
    return d;
}

// The width drives the layout. Debug's 4560 gives a frame of 4320, a box of 4080 and buttons at
// 2145; format's 4680 gives 4440, 4200 and 2265.
FormDesign oneValueDesign(std::string name, String caption, int32_t width, String frame,
                          std::string box, std::vector<DesignSetting> boxSettings) {
    return oneBoxDialog({.name = std::move(name),
                         .caption = std::move(caption),
                         .width = width,
                         .frameWidth = width - 240,
                         .frameCaption = std::move(frame),
                         .boxKind = make<TextBox>,
                         .box = std::move(box),
                         .boxWidth = width - 480,
                         .boxSettings = std::move(boxSettings),
                         .buttonsLeft = width - 2415,
                         .insertEnabled = true});
}

const FormDesign& debugDesign() {
    static const FormDesign d =
        oneValueDesign("frmSsiOdbcDebug", u"SSI+ : ODBC Debug", 4560, u"&Debug", "CDebug", {});
    return d;
}
const FormDesign& formatDesign() {
    static const FormDesign d = oneValueDesign("frmSsiOdbcFormat", u"SSI+ : ODBC Format", 4680,
                                               u"&Format", "CFormat", {{u"MultiLine", true}});
    return d;
}

const FormDesign& sqlDesign() {
    // Only the select row starts enabled. The From, Where, operand, filter, Like and Order By
    // controls stay disabled until the handlers below open them.
    static const FormDesign d{
        .name = "frmSsiOdbcSql",
        .caption = u"SSI+ : ODBC Sql Statement",
        .width = 5175,
        .height = 4695,
        .controls = withButtons(
            {
                {make<Frame>, "Frame1", "", {120, 0, 4935, 4215}, u""},
                {make<Label>, "Label1", "Frame1", {120, 240, 4695, 255}, u"&Select: "},
                {make<TextBox>,
                 "CSelect",
                 "Frame1",
                 {120, 480, 4695, 975},
                 u"",
                 {{u"MultiLine", true}, {u"ScrollBars", int16_t(2)}}},
                {make<Label>, "Label2", "Frame1", {120, 1515, 4695, 255}, u"&From: ", disabled},
                {make<TextBox>, "CFrom", "Frame1", {120, 1755, 4695, 315}, u"", disabled},
                {make<Label>, "Label3", "Frame1", {120, 2130, 4695, 255}, u"&Where: ", disabled},
                {make<TextBox>, "CWhere", "Frame1", {120, 2370, 4695, 315}, u"", disabled},
                {make<ComboBox>,
                 "COperand",
                 "Frame1",
                 {120, 2745, 855, 330},
                 u"",
                 {{u"Enabled", false},
                  {u"List", u"="},
                  {u"List", u"!="},
                  {u"List", u">"},
                  {u"List", u"!>"},
                  {u"List", u"<"},
                  {u"List", u"!<"}}},
                {make<TextBox>, "CFilter", "Frame1", {1080, 2745, 3735, 315}, u"", disabled},
                {make<Label>, "Label4", "Frame1", {120, 3120, 1095, 255}, u"&Like: ", disabled},
                {make<TextBox>, "CLike", "Frame1", {1320, 3120, 3495, 315}, u"", disabled},
                {make<Label>, "Label5", "Frame1", {120, 3495, 1095, 255}, u"Order &By: ", disabled},
                {make<TextBox>, "COrderBy", "Frame1", {1320, 3495, 3495, 315}, u"", disabled},
            },
            2760, 4290, false),
        .french = frenchCaptions(),
    };
    return d;
}

const FormRegistration registrations[] = {
    FormRegistration(connectDesign()),
    FormRegistration(debugDesign()),
    FormRegistration(formatDesign()),
    FormRegistration(sqlDesign()),
};

} // namespace

frmSsiOdbcConnect::frmSsiOdbcConnect() : SsiDialog(connectDesign()) {
    CDataBase.wire().onChange = [this] { SetCmdOk(); };
    CUserName.wire().onChange = [this] { SetCmdOk(); };
    CPassword.wire().onChange = [this] { SetCmdOk(); };
}

void frmSsiOdbcConnect::SetCmdOk() {
    // All three boxes must hold text; the password box shows the design's password character in
    // place of what is typed.
    cmdOk->setEnabled(!CDataBase->text().empty() && !CUserName->text().empty() &&
                      !CPassword->text().empty());
}

void frmSsiOdbcConnect::cmdOk_Click() {
    HitOk = true;
    // Only marks the result and hides; the three values stay in their boxes.
    hide();
}

void SsiOneValueDialog::cmdOk_Click() {
    // Nothing is checked here, and the design enabled Insert from the start, so an empty value can
    // be inserted.
    HitOk = true;
    hide();
}

frmSsiOdbcDebug::frmSsiOdbcDebug() : SsiOneValueDialog(debugDesign()) {}

frmSsiOdbcFormat::frmSsiOdbcFormat() : SsiOneValueDialog(formatDesign()) {}

frmSsiOdbcSql::frmSsiOdbcSql() : SsiDialog(sqlDesign()) {
    CSelect.wire().onChange = [this] { CSelect_Change(); };
    CFrom.wire().onChange = [this] { CFrom_Change(); };
    CWhere.wire().onChange = [this] { CWhere_Change(); };
}

void frmSsiOdbcSql::CSelect_Change() {
    const bool on = !CSelect->text().empty();
    Label2->setEnabled(on);
    CFrom->setEnabled(on);
    // Insert needs both Select and From. Each of the two handlers tests its own box together with
    // the other's text, so the result is the same whichever box changed last.
    cmdOk->setEnabled(!CFrom->text().empty() && on);
}

void frmSsiOdbcSql::CFrom_Change() {
    const bool on = !CFrom->text().empty();
    Label3->setEnabled(on);
    CWhere->setEnabled(on);
    Label5->setEnabled(on);
    COrderBy->setEnabled(on);
    cmdOk->setEnabled(!CSelect->text().empty() && on);
}

void frmSsiOdbcSql::CWhere_Change() {
    const bool on = !CWhere->text().empty();
    // Where opens only the optional operand, filter and Like rows; Insert does not depend on them.
    COperand->setEnabled(on);
    CFilter->setEnabled(on);
    Label4->setEnabled(on);
    CLike->setEnabled(on);
}

void frmSsiOdbcSql::cmdOk_Click() {
    HitOk = true;
    // All seven texts go in, including those of disabled boxes; SqlStatement builds the statement
    // from them.
    SodbcSqlStatement = SqlStatement({.Select = CSelect->text(),
                                      .From = CFrom->text(),
                                      .Where = CWhere->text(),
                                      .Operand = COperand->text(),
                                      .Filter = CFilter->text(),
                                      .Like = CLike->text(),
                                      .OrderBy = COrderBy->text()});
    hide();
}

} // namespace zova::ssi
