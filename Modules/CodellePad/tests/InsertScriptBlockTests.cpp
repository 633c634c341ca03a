// The script block insertion: its order of document accesses, the result around the
// selection, the undo snapshot handed back by scrTagInsert, and its failures.
#include "Modules/CodellePad/ZoScrPadProbe.h"
#include "Modules/Common/tests/ControlTestSupport.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::scrpad;
using zova::testing::EventRecorder;
using zova::testing::RecordingDocument;
using zova::testing::RecordingSite;

namespace {

// The text that ends every inserted block after the selected text: a line end, the comment close,
// a line end, then the close tag "</script>" that insert() passes. It is 19 characters long, which
// the caret numbers below rely on.
const String kClose = u"\r\n// -->\r\n</script>";

// Each case builds a fresh Fixture, so the document's access log and the event list start empty.
// The recording document is bound as the pad's HtmlDocument last, after the events are connected.
struct Fixture {
    std::shared_ptr<ZoScrPad> pad = std::make_shared<ZoScrPad>();
    std::shared_ptr<RecordingDocument> doc = std::make_shared<RecordingDocument>();
    std::shared_ptr<EventRecorder> events = std::make_shared<EventRecorder>();

    Fixture() {
        pad->setSite(std::make_shared<RecordingSite>());
        pad->initProperties();
        pad->events().connect(events);
        Args args{Variant(ObjectRef(doc))};
        pad->invoke(0x6803000A, MemberKind::PropertyPutRef, args);
    }
    // The insertion as CreateScript runs it after Insert: the block, then the event.
    void insert(const String& block) {
        // InsertScriptBlock only edits the document. The scrTagInsert event comes from the
        // separate RaiseScrTagInsert call, so tests that call InsertScriptBlock alone see no
        // event.
        ZoScrPadProbe::InsertScriptBlock(*pad, block, u"</script>");
        ZoScrPadProbe::RaiseScrTagInsert(*pad);
    }
};

// A case holds the text and selection before the call, the text and caret expected after it, and
// the exact order of document accesses.
struct InsertCase {
    const char* name;
    String text;
    int32_t selStart, selLength;
    String expected;
    int32_t caret;
    std::vector<std::string> accesses;
};

// Text, SelStart, SelLength and SelText are all read before the first write. Then SelText is
// written twice, with a SelStart read between the two writes.
const std::vector<std::string> kSnapshot = {"get Text",    "get SelStart", "get SelLength",
                                            "get SelText", "put SelText",  "get SelStart",
                                            "put SelText"};

// With an empty selection, one more SelStart write puts the caret between the block and the close.
// Cases with selected text leave the caret at the end of the inserted text instead.
std::vector<std::string> withCaret() {
    auto v = kSnapshot;
    v.push_back("put SelStart");
    return v;
}

} // namespace

TEST(InsertScriptBlock, WritesAroundTheSelectionInTheFixedOrder) {
    const String b = u"<script>\r\nx\r\n";
    // The block b is 13 characters long. For "caret", the caret ends at 2 + 13 = 15. For
    // "selection", it ends at 1 + 13 + 3 + 19 = 36, just after the close that follows "bcd".
    const std::vector<InsertCase> cases = {
        {"empty document", u"", 0, 0, b + kClose, int32_t(b.size()), withCaret()},
        {"caret", u"abcdef", 2, 0, u"ab" + b + kClose + u"cdef", int32_t(2 + b.size()),
         withCaret()},
        {"selection", u"abcdef", 1, 3, u"a" + b + u"bcd" + kClose + u"ef",
         int32_t(1 + b.size() + 3 + kClose.size()), kSnapshot},
        {"whole text", u"abc", 0, 3, b + u"abc" + kClose, int32_t(b.size() + 3 + kClose.size()),
         kSnapshot},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.doc->setUp(c.text, c.selStart, c.selLength);
        f.insert(b);
        // Every case ends with an empty selection, whatever the selection was before.
        EXPECT_EQ(f.doc->model().text(), c.expected) << c.name;
        EXPECT_EQ(f.doc->model().selStart(), c.caret) << c.name;
        EXPECT_EQ(f.doc->model().selLength(), 0) << c.name;
        EXPECT_EQ(f.doc->log, c.accesses) << c.name;

        // The event hands back the state from before the first write: restoring it undoes
        // the insertion.
        ASSERT_EQ(f.events->events.size(), 1u) << c.name;
        // The event's three arguments are the text, SelStart and SelLength read before the first
        // write.
        const auto& [event, args] = f.events->events[0];
        EXPECT_EQ(event, "scrTagInsert");
        ASSERT_EQ(args.size(), 3u);
        // Writing those three values back into the model must give the case's original text and
        // selection.
        f.doc->model().setText(args[0].toString());
        f.doc->model().setSelStart(args[1].toLong());
        f.doc->model().setSelLength(args[2].toLong());
        EXPECT_EQ(f.doc->model().text(), c.text) << c.name;
        EXPECT_EQ(f.doc->model().selStart(), c.selStart) << c.name;
        EXPECT_EQ(f.doc->model().selLength(), c.selLength) << c.name;
    }
}

// The handler assigns to the event's arguments, and the pad then reads them back into
// oldHtmlState.
TEST(InsertScriptBlock, AHandlerThatAssignsTheParametersChangesTheSnapshot) {
    Fixture f;
    f.doc->setUp(u"hello", 5, 0);
    f.events->handler = [](Args& args) {
        args[0] = Variant(u"changed");
        args[1] = Variant(int32_t(3));
        // A 16-bit length is still read back as 1.
        args[2] = Variant(int16_t(1));
    };
    f.insert(u"x");
    const auto& s = f.pad->oldHtmlState();
    EXPECT_EQ(s.OldHtmlText, u"changed");
    EXPECT_EQ(s.OldHtmlSelStart, 3);
    EXPECT_EQ(s.OldHtmlSelLength, 1);

    // Left alone, the parameters keep the snapshot as taken.
    f.events->handler = nullptr;
    f.doc->setUp(u"abc", 1, 1);
    f.insert(u"y");
    EXPECT_EQ(f.pad->oldHtmlState().OldHtmlText, u"abc");
    EXPECT_EQ(f.pad->oldHtmlState().OldHtmlSelStart, 1);
    EXPECT_EQ(f.pad->oldHtmlState().OldHtmlSelLength, 1);
}

TEST(InsertScriptBlock, WithoutADocumentNothingIsWrittenAndNoEventRaised) {
    Fixture f;
    f.doc->setUp(u"abc", 1, 0);
    // Putting a null object reference unbinds the document, so the next insertion must fail with
    // ObjectNotSet.
    Args none{Variant(ObjectRef{})};
    f.pad->invoke(0x6803000A, MemberKind::PropertyPutRef, none);
    try {
        f.insert(u"x");
        FAIL() << "expected error 91";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::ObjectNotSet);
    }
    EXPECT_TRUE(f.events->events.empty());
    // The old document was unbound before the call, so it is never touched.
    EXPECT_TRUE(f.doc->log.empty());
    EXPECT_EQ(f.doc->model().text(), u"abc");
}

TEST(InsertScriptBlock, ADocumentWithoutSelTextFailsBeforeAnyWrite) {
    // A text object that offers Text, SelStart and SelLength only.
    class ThreeMembers : public Dispatch {
    public:
        const MemberTable& memberTable() const override {
            static const MemberTable t("Doc", {{"Text", 0, MemberKind::PropertyGet},
                                               {"SelStart", 1, MemberKind::PropertyGet},
                                               {"SelLength", 2, MemberKind::PropertyGet}});
            return t;
        }
        Variant invoke(int32_t id, MemberKind, Args&) override {
            ++reads;
            // Text returns "abc"; SelStart and SelLength both return 1.
            return id == 0 ? Variant(u"abc") : Variant(int32_t(1));
        }
        int reads = 0;
    };
    Fixture f;
    auto doc = std::make_shared<ThreeMembers>();
    Args args{Variant(ObjectRef(doc))};
    f.pad->invoke(0x6803000A, MemberKind::PropertyPutRef, args);
    try {
        // InsertScriptBlock is called alone, so no event could be raised even on success.
        ZoScrPadProbe::InsertScriptBlock(*f.pad, u"x", u"</script>");
        FAIL() << "expected error 438";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::NotSupported);
    }
    // Exactly three reads happen, Text, SelStart and SelLength, before the missing member stops
    // the call.
    EXPECT_EQ(doc->reads, 3);
    // The text snapshot is already stored before the failing SelText read.
    EXPECT_EQ(f.pad->oldHtmlState().OldHtmlText, u"abc");
    EXPECT_TRUE(f.events->events.empty());
}
