// What a host's event handler can do to the snapshot, which a script cannot show.
#include "ZoJScript.h"
#include "JscMembers.h"

#include "Platform/Forms/TextDocument.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::jsc;

namespace {

// Assigns to every by-reference parameter of jscTagInsert and records what it received.
class AssigningSink : public EventSink {
public:
    void onEvent(const MemberInfo&, Args& args) override {
        received.push_back(args[0].toLong());
        args[0] = Variant(int32_t(999));
        args[1] = Variant(String(u"changed"));
        args[2] = Variant(int32_t(42));
        args[3] = Variant(int32_t(7));
    }
    std::vector<int32_t> received;
};

} // namespace

TEST(ZoJScript, HandlerAssignmentsStayInTheSnapshotButNotTheTag) {
    auto ctl = std::make_shared<ZoJScript>();
    ctl->initProperties();
    auto sink = std::make_shared<AssigningSink>();
    ctl->events().connect(sink);
    auto doc = std::make_shared<forms::TextDocument>();
    doc->model().setText(u"x");
    Args put{Variant(ObjectRef(doc))};
    ctl->invoke(idHtmlDocument, MemberKind::PropertyPutRef, put);

    Args none;
    ctl->invoke(ctl->memberId(u"jscAddition"), MemberKind::Method, none);
    EXPECT_EQ(ctl->oldHtmlState().OldHtmlText, u"changed");
    EXPECT_EQ(ctl->oldHtmlState().OldHtmlSelStart, 42);
    EXPECT_EQ(ctl->oldHtmlState().OldHtmlSelLength, 7);

    // jscDoWhile hands the kept snapshot back with its own tag.
    ctl->invoke(ctl->memberId(u"jscDoWhile"), MemberKind::Method, none);
    EXPECT_EQ(sink->received, (std::vector<int32_t>{jscStAddition, jscStDoWhile}));
    EXPECT_EQ(doc->model().text(), u" + x");
}
