// A host document that fails while a block or statement wizard writes: the error reaches
// the caller, no event is raised, and the dialog is unloaded all the same.
#include "Modules/Engines/TavJs/JscMembers.h"
#include "Modules/Engines/TavJs/ZoJScript.h"
#include "Modules/Engines/TavJs/frmJscComment.h"
#include "Modules/Engines/TavJs/frmJscFor.h"
#include "Modules/Engines/TavJs/frmJscReturn.h"
#include "Modules/Engines/TavJs/frmJscVar.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/TextDocument.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::jsc;

namespace {

// A text box whose SelText cannot be written: the snapshot and the reads work.
class ReadOnlySelection : public forms::TextDocument {
public:
    // Only a write to SelText fails, with PermissionDenied; every other call goes to TextDocument,
    // so a wizard can snapshot and read the selection before its write.
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        if (id == idSelText && kind == MemberKind::PropertyPut)
            throw AutomationError(err::PermissionDenied);
        return TextDocument::invoke(id, kind, args);
    }
};

// Counts every event the control raises; the test expects none.
class CountingSink : public EventSink {
public:
    void onEvent(const MemberInfo&, Args&) override { ++events; }
    int events = 0;
};

// One wizard to run: the control method, the form the presenter answers, how its boxes are filled
// before OK, and whether its single instance still exists afterwards.
struct Case {
    const char* method;
    const char* form;
    std::function<void(forms::ScriptedPresenter::Author&)> answer;
    std::function<bool()> loaded;
};

TEST(WizardFailure, TheDialogIsUnloadedWhenTheDocumentFails) {
    std::vector<std::string> failures;
    forms::ScriptedPresenter p;
    forms::PresenterScope scope{p};
    // Presenter failures are collected here and must be empty at the end.
    p.setFailureHook([&](const std::string& f) { failures.push_back(f); });

    auto ctl = std::make_shared<ZoJScript>();
    ctl->initProperties();
    auto sink = std::make_shared<CountingSink>();
    ctl->events().connect(sink);
    auto doc = std::make_shared<ReadOnlySelection>();
    doc->model().setText(u"x");
    // The document holds "x" with that one character selected, so every wizard starts from a
    // nonempty selection.
    doc->model().setSelLength(1);
    Args put{Variant(ObjectRef(doc))};
    // Hands the document to the control by reference; each wizard below writes into it.
    ctl->invoke(idHtmlDocument, MemberKind::PropertyPutRef, put);

    // jscReturn needs no box filled, and a comment of 3 lines takes the path that writes one line
    // at a time.
    const Case cases[] = {
        {"jscFor", "frmJscFor",
         [](auto& a) { a.set("CIniExp", u"i").set("CCondition", u"c").set("CUptExp", u"u"); },
         [] { return forms::SingleInstance<frmJscFor>::exists(); }},
        {"jscVar", "frmJscVar", [](auto& a) { a.set("CName", u"n").set("CValue", u"1"); },
         [] { return forms::SingleInstance<frmJscVar>::exists(); }},
        {"jscReturn", "frmJscReturn", [](auto&) {},
         [] { return forms::SingleInstance<frmJscReturn>::exists(); }},
        {"jscCommentMultiple", "frmJscComment", [](auto& a) { a.set("CComment", u"3"); },
         [] { return forms::SingleInstance<frmJscComment>::exists(); }},
    };
    for (const auto& c : cases) {
        // The answers are queued on the presenter before the method runs, because the dialog is
        // shown from inside invoke.
        auto author = p.author(c.form);
        c.answer(author);
        author.click("cmdOk");
        Args none;
        try {
            // The PermissionDenied thrown by the document must reach the caller unchanged;
            // returning normally is a failure.
            ctl->invoke(ctl->memberId(fromUtf8(c.method)), MemberKind::Method, none);
            ADD_FAILURE() << c.method << " did not fail";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), err::PermissionDenied) << c.method;
        }
        // Even after the failure the form is unloaded and the mouse pointer is back to the
        // default.
        EXPECT_FALSE(c.loaded()) << c.method;
        EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault) << c.method;
    }
    // No failing wizard raised its tag event, and the text was left as it was.
    EXPECT_EQ(sink->events, 0);
    EXPECT_EQ(doc->model().text(), u"x");
    p.check();
    EXPECT_TRUE(failures.empty()) << failures.front();
}

} // namespace
