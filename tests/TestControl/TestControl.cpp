// A small control used only by the tests of the automation layer and the host.
#include "Modules/Common/WizardDialog.h"
#include "Platform/Automation/ClassFactory.h"
#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Win32/Clock.h"
#include "Platform/Win32/DriveMap.h"

#include <ctime>

namespace {

using namespace zova;
using namespace zova::forms;
using K = MemberKind;
using T = VarType;

// A small dialog that the host's scripts answer: a name (required), a password, a sorted
// combo, two option buttons and a check box.
const FormDesign& dialogDesign() {
    static const FormDesign d{
        "frmZoTest",
        u"Test dialog",
        4000,
        3000,
        {
            {make<Frame>, "Frame1", "", {120, 120, 3735, 2000}, u"&Values"},
            {make<Label>, "Label1", "Frame1", {120, 240, 1000, 255}, u"&Name:"},
            {make<TextBox>, "CName", "Frame1", {1200, 240, 2000, 315}},
            {make<TextBox>,
             "CSecret",
             "Frame1",
             {1200, 600, 2000, 315},
             u"",
             {{u"PasswordChar", u"*"}}},
            {make<ComboBox>,
             "CLanguage",
             "Frame1",
             {1200, 960, 2000, 315},
             u"",
             {{u"Style", int16_t(2)},
              {u"Sorted", true},
              {u"List", u"VBScript"},
              {u"List", u"JScript"}}},
            {make<OptionButton>, "CRunAt", "Frame1", {120, 1320, 1000, 255}, u"Se&rver", {}, 0},
            {make<OptionButton>,
             "CRunAt",
             "Frame1",
             {1200, 1320, 1000, 255},
             u"Clien&t",
             {{u"Value", true}},
             1},
            {make<CheckBox>, "CElse", "Frame1", {120, 1680, 2000, 255}, u"&Else"},
            {make<CommandButton>, "cmdFail", "", {120, 2400, 1095, 300}, u"&Fail"},
            {make<CommandButton>,
             "cmdOk",
             "",
             {1320, 2400, 1095, 300},
             u"&Insert",
             {{u"Enabled", false}}},
            {make<CommandButton>, "cmdCancel", "", {2520, 2400, 1095, 300}, u"&Cancel"},
        },
        {{"cmdOk", u"&Ins\u00E9rer"}, {"cmdCancel", u"&Annuler"}, {"Label1", u"&Nom:"}},
    };
    return d;
}

class frmZoTest : public WizardDialog {
public:
    frmZoTest() : WizardDialog(dialogDesign()) {
        CName.wire().onChange = [this] { cmdOk->setEnabled(!CName->text().empty()); };
        cmdOk.wire().onClick = [this] { cmdOk_Click(); };
        cmdCancel.wire().onClick = [this] { hide(); };
        cmdFail.wire().onClick = [] { throw AutomationError(err::TypeMismatch); };
    }
    Ctl<TextBox> CName{this, "CName"};
    Ctl<TextBox> CSecret{this, "CSecret"};
    Ctl<ComboBox> CLanguage{this, "CLanguage"};
    CtlArray<OptionButton> CRunAt{this, "CRunAt"};
    Ctl<CheckBox> CElse{this, "CElse"};
    Ctl<CommandButton> cmdOk{this, "cmdOk"};
    Ctl<CommandButton> cmdCancel{this, "cmdCancel"};
    Ctl<CommandButton> cmdFail{this, "cmdFail"};

private:
    void cmdOk_Click() {
        if (CName->text() == u"bad") {
            MsgBox(CName->text() + u".\r\nInvalid name !!!", vbExclamation, u"ZoTest");
            CName->setFocus();
            return;
        }
        HitOk = true;
        hide();
    }
};

const FormRegistration dialogRegistration(dialogDesign());

// Shows the dialog as every wizard does; the answers joined by "|", empty when cancelled.
String askName(const String& prefill) {
    WizardCall<frmZoTest> dialog;
    if (!prefill.empty())
        dialog->CName->setText(prefill);
    if (!dialog.show())
        return {};
    return dialog->CName->text() + u"|" + dialog->CLanguage->text() + u"|" +
           (dialog->CRunAt(0).value() ? u"server" : u"client") + u"|" +
           (dialog->CElse->value() == vbChecked ? u"else" : u"") + u"|" +
           fromUtf8(std::to_string(dialog->CSecret->text().size()));
}

// One of the other questions of the presenter; "cancel" when cancelled.
String ask(const String& what) {
    std::optional<String> answer;
    if (what == u"file") {
        answer = presenter().pickFile({true, u"Save As", u"Scripts|*.js"});
    } else if (what == u"folder") {
        answer = presenter().pickFolder(u"Folder", u"", 2);
    } else if (what == u"color") {
        if (auto c = presenter().pickColor(0, 1))
            answer = fromUtf8(std::to_string(*c));
    } else if (what == u"input") {
        answer = presenter().inputBox(u"New folder", u"Name:", u"");
    } else {
        answer = fromUtf8(answerName(MsgBox(u"Replace the file?", vbYesNoCancel + vbQuestion)));
    }
    return answer ? *answer : String(u"cancel");
}

const MemberTable& eventTable() {
    static const MemberTable t("__ZoTest", {{"Fired", 1, K::Method, {{"Text", T::String, true}}},
                                            {"Counted", 2, K::Method, {{"Count", T::Long}}}});
    return t;
}

class ZoTest : public Control {
public:
    ZoTest() : Control(eventTable()) { LiveObjects::add(1); }
    ~ZoTest() override { LiveObjects::add(-1); }

    static const DispatchTable<ZoTest>& table();
    const MemberTable& memberTable() const override { return table().table(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return table().invoke(*this, id, kind, args);
    }

    void initProperties() override {
        name_ = u"";
        count_ = 0;
        font_ = ambientFont();
    }
    void ambientChanged(StringView name) override {
        if (name == u"Font")
            font_ = ambientFont();
    }
    String ambientFont() const { return site() ? site()->ambientFontName() : String(); }
    void readProperties(const PropertyBag& bag) override {
        name_ = bag.read(u"Name", String()).toString();
        count_ = bag.read(u"Count", int32_t(0)).toLong();
    }
    void writeProperties(PropertyBag& bag) override {
        bag.write(u"Document", Variant(doc_), Variant(ObjectRef{}));
        bag.write(u"Name", name_, String());
        bag.write(u"Count", count_, int32_t(0));
    }
    SizeTwips resize(SizeTwips) override { return {510, 510}; }

    String name_;
    int32_t count_ = 0;
    ObjectRef doc_;
    String font_; // the ambient font as last told
};

const DispatchTable<ZoTest>& ZoTest::table() {
    static const DispatchTable<ZoTest> t(
        "_ZoTest",
        {
            {{"Name", 0x68030000, K::PropertyGet, {}, T::String},
             [](ZoTest& s, CallArgs&) { return Variant(s.name_); }},
            {{"Name", 0x68030000, K::PropertyPut, {}, T::String},
             [](ZoTest& s, CallArgs& a) {
                 s.name_ = a.value().toString();
                 return Variant();
             }},
            {{"Count", 0x68030001, K::PropertyGet, {}, T::Long},
             [](ZoTest& s, CallArgs&) { return Variant(s.count_); }},
            {{"Count", 0x68030001, K::PropertyPut, {}, T::Long},
             [](ZoTest& s, CallArgs& a) {
                 s.count_ = a.value().toLong();
                 Args args{Variant(s.count_)};
                 s.events().raise(2, args);
                 return Variant();
             }},
            {{"Document", 0x68030002, K::PropertyGet, {}, T::Object},
             [](ZoTest& s, CallArgs&) { return Variant(s.doc_); }},
            {{"Document", 0x68030002, K::PropertyPutRef, {}, T::Object},
             [](ZoTest& s, CallArgs& a) {
                 s.doc_ = a.value().toObject();
                 return Variant();
             }},
            {{"Add",
              0x60030000,
              K::Method,
              {{"A", T::Long}, {"B", T::Integer, false, true}},
              T::Long},
             [](ZoTest&, CallArgs& a) {
                 return Variant(static_cast<int32_t>(a.lng(0) + (a.given(1) ? a.integer(1) : 1)));
             }},
            {{"Swap", 0x60030001, K::Method, {{"A", T::Any, true}, {"B", T::Any, true}}},
             [](ZoTest&, CallArgs& a) {
                 std::swap(a.ref(0), a.ref(1));
                 return Variant();
             }},
            {{"Fire", 0x60030002, K::Method, {{"Text", T::String}}, T::String},
             [](ZoTest& s, CallArgs& a) {
                 Args args{Variant(a.str(0))};
                 s.events().raise(1, args);
                 return args[0]; // what the handlers left in the by-reference parameter
             }},
            {{"FontName", 0x68030003, K::PropertyGet, {}, T::String},
             [](ZoTest& s, CallArgs&) { return Variant(s.font_); }},
            {{"Now", 0x68030004, K::PropertyGet, {}, T::String},
             [](ZoTest&, CallArgs&) {
                 std::tm t = win32::localNow();
                 char buf[64];
                 std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &t);
                 return Variant(fromUtf8(buf));
             }},
            {{"FileExists", 0x60030004, K::Method, {{"Path", T::String}}, T::Boolean},
             [](ZoTest&, CallArgs& a) {
                 auto path = win32::toNativePath(a.str(0));
                 std::error_code ec;
                 return Variant(path && std::filesystem::exists(*path, ec));
             }},
            {{"SetNull", 0x60030005, K::Method, {{"Value", T::Any, true}}},
             [](ZoTest&, CallArgs& a) {
                 a.ref(0) = Variant::null();
                 return Variant();
             }},
            {{"Insert", 0x60030003, K::Method, {{"Text", T::String}}},
             [](ZoTest& s, CallArgs& a) {
                 putProperty(s.doc_, u"SelText", a.str(0));
                 return Variant();
             }},
            {{"AskName", 0x60030010, K::Method, {{"Default", T::String, false, true}}, T::String},
             [](ZoTest&, CallArgs& a) {
                 return Variant(askName(a.given(0) ? a.str(0) : String()));
             }},
            {{"Ask", 0x60030011, K::Method, {{"What", T::String}}, T::String},
             [](ZoTest&, CallArgs& a) { return Variant(ask(a.str(0))); }},
        });
    return t;
}

const ClassFactory& factory() {
    static const ClassFactory f({ClassInfo{
        "ZovaTest.ZoTest",
        "{5A0E7E57-0000-4000-8000-000000000001}",
        "Zova Test Control",
        "Apartment",
        0x24591,
        "ZovaTest 1.0",
        [] { return std::make_shared<ZoTest>(); },
        []() -> const MemberTable& { return ZoTest::table().table(); },
        []() -> const MemberTable& { return eventTable(); },
        {{"TestConstants", "tstOne", 1}, {"TestConstants", "tstTwo", 2}},
    }});
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())
