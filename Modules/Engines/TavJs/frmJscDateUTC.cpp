#include "frmJscDateUTC.h"
#include "Modules/Common/WizardDialogDesign.h"

#include "LeadingNumber.h"

#include "Modules/Common/ValueDialogs.h"

#include "Platform/Win32/Clock.h"

#include <string>

namespace zova::jsc {

using namespace forms;

namespace {

constexpr int noLimit = -1;

struct DateBox {
    const char* box;
    const char* spin;
    const char* label;
    const char16_t* caption;
    int32_t left;
    int32_t top;
    int32_t labelWidth;
    int32_t boxWidth;
    int32_t min;
    int32_t max;
};

// In the order of the arguments of Date.UTC. The year's box is wide enough for four
// digits within its margins.
// clang-format off
const DateBox boxes[] = {
    {"CYear", "UpDown1", "Label1", u"&Year: ", 240, 240, 615, 540, 0, 9999},
    {"CMonth", "UpDown2", "Label2", u"&Month: ", 1200, 240, 735, 420, 0, 11},
    {"CDay", "UpDown3", "Label3", u"&Day: ", 2160, 240, 615, 420, 1, 31},
    {"CHour", "UpDown4", "Label4", u"&Hour: ", 240, 825, 615, 420, 0, 23},
    {"CMinutes", "UpDown5", "Label5", u"Min&utes: ", 1200, 825, 735, 420, 0, 59},
    {"CSeconds", "UpDown6", "Label6", u"&Seconds: ", 2160, 825, 855, 420, 0, 59},
};
// clang-format on

const FormDesign& frmJscDateUTCDesign() {
    static const FormDesign d = [] {
        std::vector<ControlDesign> inFrame;
        for (const auto& b : boxes) {
            inFrame.push_back(
                {make<Label>, b.label, "", {b.left, b.top, b.labelWidth, 255}, b.caption});
            inFrame.push_back({make<TextBox>, b.box, "", {b.left, b.top + 240, b.boxWidth, 315}});
            inFrame.push_back({make<UpDown>,
                               b.spin,
                               "",
                               {b.left + b.boxWidth, b.top + 240, 195, 315},
                               u"",
                               {{u"BuddyControl", fromUtf8(b.box)},
                                {u"Min", b.min},
                                {u"Max", b.max},
                                {u"Increment", int32_t(1)},
                                {u"Value", b.min}}});
        }
        return common::wizardDialogDesign({.name = "frmJscDateUTC",
                                           .caption = u"Date.UTC()",
                                           .width = 3735,
                                           .height = 2655,
                                           .tabStrip = {120, 120, 3495, 2055},
                                           .tab = u"JavaScript",
                                           .frame = {240, 480, 3255, 1575},
                                           .insert = {1320, 2280, 1095, 300},
                                           .cancel = {2520, 2280, 1095, 300}},
                                          std::move(inFrame),
                                          {
                                              {"Label1", u"A&nn\u00E9e: "},
                                              {"Label2", u"&Mois: "},
                                              {"Label3", u"&Jour: "},
                                              {"Label4", u"&Heure: "},
                                              {"Label5", u"Min&utes: "},
                                              {"Label6", u"&Secondes: "},
                                          });
    }();
    return d;
}

const FormRegistration registration(frmJscDateUTCDesign());

String number(int value) {
    return fromUtf8(std::to_string(value));
}

} // namespace

frmJscDateUTC::frmJscDateUTC() : WizardDialog(frmJscDateUTCDesign()) {
    CYear.wire().onChange = [this] { CYear_Change(); };
    CMonth.wire().onChange = [this] { CMonth_Change(); };
    CDay.wire().onChange = [this] { CDay_Change(); };
    CHour.wire().onChange = [this] { CHour_Change(); };
    CMinutes.wire().onChange = [this] { CMinutes_Change(); };
    CSeconds.wire().onChange = [this] { CSeconds_Change(); };
    // The same key rule for every box: what FilterNumericKey returns, at the selection.
    for (const Ctl<TextBox>* box : {&CYear, &CMonth, &CDay, &CHour, &CMinutes, &CSeconds}) {
        TextBox& b = box->wire();
        b.onKeyPress = [&b](int16_t& KeyAscii) { common::filterValueKey(b, KeyAscii); };
    }
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

// The boxes are filled from one reading of the clock, so that they show one moment.
void frmJscDateUTC::Form_Load() {
    WizardDialog::Form_Load();
    const std::tm now = win32::localNow();
    CYear->setText(number(win32::fullYear(now)));
    CMonth->setText(number(now.tm_mon));
    CDay->setText(number(now.tm_mday));
    CHour->setText(number(now.tm_hour));
    CMinutes->setText(number(now.tm_min));
    CSeconds->setText(number(now.tm_sec));
}

void frmJscDateUTC::applyBoxRule(TextBox& box, StringView refill, int limit) {
    if (box.text().empty())
        box.setText(String(refill));
    else if (limit != noLimit && LeadingNumber(box.text()) > limit)
        box.setText(number(limit));
}

void frmJscDateUTC::CYear_Change() {
    applyBoxRule(*CYear, u"0", noLimit);
    SetCmdOk();
}

void frmJscDateUTC::CMonth_Change() {
    applyBoxRule(*CMonth, u"0", 11);
    SetCmdOk();
}

void frmJscDateUTC::CDay_Change() {
    applyBoxRule(*CDay, u"1", 31);
    SetCmdOk();
}

void frmJscDateUTC::CHour_Change() {
    applyBoxRule(*CHour, u"0", 23);
}

void frmJscDateUTC::CMinutes_Change() {
    applyBoxRule(*CMinutes, u"0", 59);
}

void frmJscDateUTC::CSeconds_Change() {
    applyBoxRule(*CSeconds, u"0", 59);
}

void frmJscDateUTC::SetCmdOk() {
    cmdOk->setEnabled(!CYear->text().empty() && !CMonth->text().empty() && !CDay->text().empty());
}

void frmJscDateUTC::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscDateUTC::cmdCancel_Click() {
    hide();
}

} // namespace zova::jsc
