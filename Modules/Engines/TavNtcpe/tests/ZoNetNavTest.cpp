// The control's interface as a whole, and what a host's event handler can do to the
// snapshot, which a script cannot show.
#include "ZoNetNav.h"
#include "NavMembers.h"

#include "Platform/Forms/TextDocument.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::nav;

TEST(ZoNetNav, InterfaceHasTheWizardsInOrderThenTheAccessors) {
    const auto& members = navDispatchTable().table().members();
    // 147 wizard methods followed by 12 accessors, each taking two entries, make 171 members.
    ASSERT_EQ(members.size(), 147u + 24u);
    for (size_t i = 0; i < 147; ++i) {
        // Method ids are consecutive from 0x6003000C, so the last one, at index 146, is
        // 0x6003009E.
        EXPECT_EQ(members[i].id, int32_t(0x6003000C + i)) << members[i].name;
        EXPECT_EQ(members[i].kind, MemberKind::Method);
    }
    const char* accessors[] = {"HtmlDocument",    "RegistryKey",   "RegistrySubkey",
                               "RegistrySetting", "Language",      "HtmlBasePath",
                               "HtmlFileName",    "HtmlLocalLink", "AnchorFileName",
                               "UrlFileName",     "InitDir",       "FontName"};
    for (size_t i = 0; i < 12; ++i) {
        // Each accessor's getter sits at an even offset from 147; for example, FontName is at 147
        // + 2 * 11 = 169. The entry after each getter is not checked.
        EXPECT_EQ(members[147 + 2 * i].name, accessors[i]);
        EXPECT_EQ(members[147 + 2 * i].kind, MemberKind::PropertyGet);
    }
}

namespace {

class AssigningSink : public EventSink {
public:
    void onEvent(const MemberInfo&, Args& args) override {
        // Records the tag that the control passes first, then overwrites all four arguments to see
        // which assignments the control keeps.
        received.push_back(args[0].toLong());
        args[0] = Variant(int32_t(999));
        args[1] = Variant(String(u"changed"));
        args[2] = Variant(int32_t(42));
        args[3] = Variant(int32_t(7));
    }
    std::vector<int32_t> received;
};

} // namespace

TEST(ZoNetNav, HandlerAssignmentsStayInTheSnapshotButNotTheTag) {
    auto ctl = std::make_shared<ZoNetNav>();
    ctl->initProperties();
    auto sink = std::make_shared<AssigningSink>();
    ctl->events().connect(sink);
    auto doc = std::make_shared<forms::TextDocument>();
    doc->model().setText(u"abc");
    Args put{Variant(ObjectRef(doc))};
    ctl->invoke(idHtmlDocument, MemberKind::PropertyPutRef, put);

    Args none;
    ctl->invoke(ctl->memberId(u"smsRequestIp"), MemberKind::Method, none);
    // The handler's text, start and length replace the snapshot. The recorded tag is the
    // smsStRequestIp that the control sent, and the document shows request.ip at the start of abc,
    // so the assigned start of 42 did not move the write.
    EXPECT_EQ(ctl->oldHtmlState().OldHtmlText, u"changed");
    EXPECT_EQ(ctl->oldHtmlState().OldHtmlSelStart, 42);
    EXPECT_EQ(ctl->oldHtmlState().OldHtmlSelLength, 7);
    EXPECT_EQ(sink->received, (std::vector<int32_t>{smsStRequestIp}));
    EXPECT_EQ(doc->model().text(), u"request.ipabc");
}
