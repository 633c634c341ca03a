// A host document that fails while a wizard writes: the error reaches the caller after
// the snapshot, no event is raised, and every dialog of the chain is unloaded all the same.
#include "NavMembers.h"
#include "ZoNetNav.h"
#include "frmJscDBConnect.h"
#include "frmJscString.h"
#include "frmJscString2.h"

#include "Modules/Common/frmJscValue.h"

#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/TextDocument.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::nav;

namespace {

// A text box whose SelText cannot be written: the snapshot and the reads work.
class ReadOnlySelection : public forms::TextDocument {
public:
    // Only a put of SelText throws PermissionDenied. Reads, including those that take the
    // snapshot, go to TextDocument, so a wizard gets as far as its write before failing.
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        if (id == idSelText && kind == MemberKind::PropertyPut)
            throw AutomationError(err::PermissionDenied);
        return TextDocument::invoke(id, kind, args);
    }
};

class CountingSink : public EventSink {
public:
    void onEvent(const MemberInfo&, Args&) override { ++events; }
    int events = 0;
};

// True while any dialog type that the cases can open still has its single instance; every case
// must end with this false.
bool anyDialogLoaded() {
    return forms::SingleInstance<frmJscString>::exists() ||
           forms::SingleInstance<frmJscString2>::exists() ||
           forms::SingleInstance<frmJscDBConnect>::exists() ||
           forms::SingleInstance<common::frmJscValue>::exists();
}

TEST(WizardFailure, TheDialogsAreUnloadedWhenTheDocumentFails) {
    std::vector<std::string> failures;
    forms::ScriptedPresenter p;
    forms::PresenterScope scope{p};
    // Presenter failures are collected instead of stopping the test, so every case runs and the
    // list is checked once at the end.
    p.setFailureHook([&](const std::string& f) { failures.push_back(f); });

    auto ctl = std::make_shared<ZoNetNav>();
    ctl->initProperties();
    auto sink = std::make_shared<CountingSink>();
    ctl->events().connect(sink);
    auto doc = std::make_shared<ReadOnlySelection>();
    // The document starts as "x" with one character selected; these are the values each case later
    // expects to find in the snapshot.
    doc->model().setText(u"x");
    doc->model().setSelLength(1);
    Args put{Variant(ObjectRef(doc))};
    ctl->invoke(idHtmlDocument, MemberKind::PropertyPutRef, put);

    struct Case {
        const char* method;
        std::vector<Variant> args;
        std::function<void()> answer;
    };
    // Each answer queues the scripted dialog replies that a wizard consumes, in the order it opens
    // its dialogs. ldsDBPoolConnect asks for a name and then a connection, ldsStprocOutParameters
    // with 1 asks for a name and then a value, and smsRequestIp opens no dialog at all.
    const Case cases[] = {
        {"navDepth", {}, [&] { p.author("frmJscString").set("CObject", u"ch").click("cmdOk"); }},
        {"ldsDBPoolConnect",
         {},
         [&] {
             p.author("frmJscString").set("CObject", u"pool").click("cmdOk");
             p.author("frmJscDBConnect")
                 .set("CServerName", u"s")
                 .set("CDatabase", u"d")
                 .set("CUserName", u"u")
                 .set("CPassword", u"p")
                 .click("cmdOk");
         }},
        {"ldsStprocOutParameters",
         {Variant(int32_t(1))},
         [&] {
             p.author("frmJscString").set("CObject", u"con").click("cmdOk");
             p.author("frmJscValue").click("cmdOk");
         }},
        {"ptyPrototype",
         {Variant(int32_t(9))},
         [&] { p.author("frmJscString2").set("CObject", u"a").click("cmdOk"); }},
        {"smsRequestIp", {}, [] {}},
    };
    for (const auto& c : cases) {
        // Answers are queued before the call because the presenter plays them back while the
        // wizard runs.
        c.answer();
        Args args(c.args);
        try {
            // Every method must reach the document write and fail there; reaching the next line
            // means the call returned normally.
            ctl->invoke(ctl->memberId(fromUtf8(c.method)), MemberKind::Method, args);
            ADD_FAILURE() << c.method << " did not fail";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), err::PermissionDenied) << c.method;
        }
        EXPECT_FALSE(anyDialogLoaded()) << c.method;
        // The mouse pointer must be back to the default even though the wizard left through an
        // exception.
        EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault) << c.method;
        // The snapshot was taken before the write failed.
        EXPECT_EQ(ctl->oldHtmlState().OldHtmlText, u"x") << c.method;
        EXPECT_EQ(ctl->oldHtmlState().OldHtmlSelLength, 1) << c.method;
    }
    // No case raises an event, and the document keeps its text because no write succeeded.
    EXPECT_EQ(sink->events, 0);
    EXPECT_EQ(doc->model().text(), u"x");
    p.check();
    // The streamed operand is evaluated only when the expectation fails, that is when failures is
    // non-empty, so front() is never called on an empty vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

} // namespace
