// The enumeration protocol of ZoRfc: one event per value, in order, synchronously, with
// the handler free to call the control again.
#include "Modules/ZoRfc/ZoRfc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace zova::rfc {
namespace {

// One recorded event: the name and id from its MemberInfo and its argument as text. The defaulted
// == lets a test compare whole records.
struct Raised {
    std::string event;
    int32_t id;
    String value;
    bool operator==(const Raised&) const = default;
};

class Recorder : public EventSink {
public:
    // The argument is recorded before onNext runs, so a handler that rewrites args[0] cannot
    // change what was recorded for that event.
    void onEvent(const MemberInfo& event, Args& args) override {
        raised.push_back({event.name, event.id, args.at(0).toString()});
        if (onNext)
            onNext(event, args);
    }
    std::vector<Raised> raised;
    // An optional hook that runs inside the event while the control's Browse loop is still on the
    // stack. When it is empty, the recorder only records.
    std::function<void(const MemberInfo&, Args&)> onNext;
};

// Each fixture gives a new control with the recorder already connected, so tests never see each
// other's events.
struct Fixture {
    std::shared_ptr<ZoRfc> rfc = std::make_shared<ZoRfc>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Fixture() { rfc->events().connect(recorder); }
    void call(int32_t id) {
        Args none;
        // Enumerations return an empty Variant, and their values arrive only through the recorder.
        EXPECT_TRUE(rfc->invoke(id, MemberKind::Method, none).isEmpty());
    }
};

// One expected enumeration: the ids of the method and its event, the number of values, and the
// first and last value.
struct ListRow {
    const char* method;
    int32_t methodId;
    const char* event;
    int32_t eventId;
    size_t count;
    StringView first;
    StringView last;
};

// Every enumerating method in interface order: identifiers, event, length, first and
// last value.
const ListRow Lists[] = {
    {"BrowseForCharSet", 0x60030002, "NextCharSet", 0x01, 130, u"ANSI_X3.4-1968", u"X-X-BIG5"},
    {"BrowseForMimeType", 0x60030003, "NextMimeType", 0x03, 242, u"application/activemessage",
     u"x-conference/x-cooltalk"},
    {"BrowseForProtocol", 0x60030004, "NextProtocol", 0x02, 20, u"", u"wais://"},
    {"BrowseForLang", 0x60030005, "NextLang", 0x04, 124, u"af", u"zu"},
    {"BrowseForDocumentType", 0x6003000A, "NextDocumentType", 0x15, 17,
     u"-//IETF//DTD HTML 2.0 Level 1//EN", u"-//W3C//DTD HTML 4.0 Strict//EN"},
    {"BrowseForLinkRelation", 0x6003000B, "NextLinkRelation", 0x05, 16, u"Alternate",
     u"SubSection"},
    {"BrowseForMedia", 0x6003000C, "NextMedia", 0x06, 10, u"all", u"tv"},
    {"BrowseForHeadingAlign", 0x6003000D, "NextHeadingAlign", 0x07, 4, u"center", u"right"},
    {"BrowseForParagraphAlign", 0x6003000E, "NextParagraphAlign", 0x08, 4, u"center", u"right"},
    {"BrowseForDivisionAlign", 0x6003000F, "NextDivisionAlign", 0x09, 4, u"center", u"right"},
    {"BrowseForTableCellAlign", 0x60030010, "NextTableCellAlign", 0x0A, 5, u"center", u"right"},
    {"BrowseForHorizontalRule", 0x60030011, "NextHorizontalRuleAlign", 0x0B, 3, u"align", u"left"},
    {"BrowseForObjectAlign", 0x60030012, "NextObjectAlign", 0x0C, 8, u"baseline", u"texttop"},
    {"BrowseForImageAlign", 0x60030013, "NextImageAlign", 0x0D, 6, u"bottom", u"top"},
    {"BrowseForFormInputAlign", 0x60030014, "NextFormInputAlign", 0x0E, 6, u"bottom", u"top"},
    {"BrowseForEmbedAlign", 0x6003004E, "NextEmbedAlign", 0x3D, 4, u"bottom", u"top"},
    {"BrowseForFieldSetAlign", 0x60030015, "NextFieldSetAlign", 0x0F, 4, u"bottom", u"top"},
    {"BrowseForTableAlign", 0x60030016, "NextTableAlign", 0x10, 4, u"center", u"right"},
    {"BrowseForTableRules", 0x60030017, "NextTableRules", 0x12, 5, u"all", u"rows"},
    {"BrowseForTableFrames", 0x60030018, "NextTableFrames", 0x13, 9, u"above", u"vsides"},
    {"BrowseForCaptionAlign", 0x60030019, "NextCaptionAlign", 0x14, 4, u"bottom", u"top"},
    {"BrowseForTableCellVAlign", 0x6003001A, "NextTableCellVAlign", 0x11, 4, u"baseline", u"top"},
    {"BrowseForDirection", 0x6003001B, "NextDirection", 0x16, 2, u"ltr", u"rtl"},
    {"BrowseForScheme", 0x6003001C, "NextScheme", 0x17, 3, u"dds", u"ISBN"},
    {"BrowseForSpacerType", 0x6003001E, "NextSpacerType", 0x18, 3, u"block", u"vertical"},
    {"BrowseForSpacerAlign", 0x6003001F, "NextSpacerAlign", 0x19, 5, u"bottom", u"top"},
    {"BrowseForClear", 0x60030020, "NextClear", 0x1A, 5, u"all", u"100 pixel"},
    {"BrowseForTabAlign", 0x60030021, "NextTabAlign", 0x1B, 4, u"center", u"right"},
    {"BrowseForDecimalPoint", 0x60030022, "NextDecimalPoint", 0x1C, 2, u".", u","},
    {"BrowseForNoteClass", 0x60030023, "NextNoteClass", 0x1D, 3, u"caution", u"warning"},
    {"BrowseForFormMethod", 0x60030024, "NextFormMethod", 0x1E, 2, u"Get", u"Post"},
    {"BrowseForFormEncoding", 0x60030025, "NextFormEncoding", 0x1F, 3,
     u"application/x-www-form-urlencoded", u"text/plain"},
    {"BrowseForBulletedListWrap", 0x60030026, "NextBulletedListWrap", 0x20, 3, u"horiz", u"vert"},
    {"BrowseForBulletedListType", 0x60030027, "NextBulletedListType", 0x22, 3, u"circle",
     u"square"},
    {"BrowseForDingBat", 0x60030028, "NextDingBat", 0x21, 40, u"archive", u"uuencoded.document"},
    {"BrowseForTableUnits", 0x60030029, "NextTableUnits", 0x23, 3, u"en", u"relative"},
    {"BrowseForAreaShape", 0x6003002A, "NextAreaShape", 0x24, 3, u"circ", u"rect"},
    {"BrowseForFigureAlign", 0x6003002B, "NextFigureAlign", 0x25, 6, u"bleedleft", u"right"},
    {"BrowseForUnits", 0x6003002C, "NextUnits", 0x26, 2, u"en", u"pixels"},
    {"BrowseForLoop", 0x6003002D, "NextLoop", 0x27, 1, u"infinite", u"infinite"},
    {"BrowseForMovieStart", 0x6003002E, "NextMovieStart", 0x28, 3, u"FileOpen",
     u"MouseOver,FileOpen"},
    {"BrowseForMarqueeAlign", 0x6003002F, "NextMarqueeAlign", 0x29, 3, u"bottom", u"top"},
    {"BrowseForMarqueeBehaviour", 0x60030030, "NextMarqueeBehaviour", 0x2A, 3, u"alternate",
     u"slide"},
    {"BrowseForMarqueeDirection", 0x60030031, "NextMarqueeDirection", 0x2B, 2, u"left", u"right"},
    {"BrowseForAppletAlign", 0x60030032, "NextAppletAlign", 0x2C, 9, u"absbottom", u"top"},
    {"BrowseForLineBreakClear", 0x60030034, "NextLineBreakClear", 0x2D, 4, u"all", u"right"},
    {"BrowseForIFrameAlign", 0x60030036, "NextIFrameAlign", 0x2E, 5, u"bottom", u"top"},
    {"BrowseForTextAreaWrap", 0x60030037, "NextTextAreaWrap", 0x2F, 3, u"off", u"virtual"},
    {"BrowseForFrameScrolling", 0x60030038, "NextFrameScrolling", 0x30, 3, u"Auto", u"Yes"},
    {"BrowseForFrameBorder", 0x60030039, "NextFrameBorder", 0x31, 2, u"no", u"yes"},
    {"BrowseForFrameName", 0x6003004C, "NextFrameName", 0x3A, 4, u"_blank", u"_top"},
    {"BrowseForPreformattedWidth", 0x6003003B, "NextPreformattedTextWidth", 0x32, 3, u"40", u"132"},
    {"BrowseForButtonType", 0x6003003D, "NextButtonType", 0x33, 3, u"button", u"submit"},
    {"BrowseForOptionShape", 0x60030040, "NextOptionShape", 0x35, 4, u"default",
     u"polygon x1,y1,x2,y2,..."},
    {"BrowseForInputType", 0x60030041, "NextInputType", 0x36, 15, u"audio", u"url"},
    {"BrowseForOrderedListType", 0x60030042, "NextOrderedListType", 0x37, 5, u"1", u"I"},
    {"BrowseForLayerVisibility", 0x6003004F, "NextLayerVisibility", 0x3B, 3, u"hidden", u"show"},
    {"BrowseForNetscapePrivilege", 0x60030050, "NextNetscapePrivilege", 0x3C, 7,
     u"UniversalBrowserRead", u"UniversalSendMail"},
    {"BrowseForScriptEvent", 0x6003003E, "NextScriptEvent", 0x34, 32, u"onAbort", u"onZoom"},
    {"GetHtmlNamedColors", 0x60030045, "NextHtmlColor", 0x38, 16, u"Aqua", u"Yellow"},
    {"GetNetscapeNamedColors", 0x60030046, "NextNetscapeColor", 0x39, 139, u"Aliceblue",
     u"Yellowgreen"},
};

// For each row, the name must map to the method id, and the call must raise exactly count events,
// all with the row's event name and id, with matching ends. Because the size is asserted first,
// front() and back() never read an empty vector.
TEST(ZoRfcEnumerations, EachMethodRaisesItsEventOncePerValue) {
    for (const ListRow& row : Lists) {
        SCOPED_TRACE(row.method);
        Fixture f;
        EXPECT_EQ(f.rfc->memberId(fromUtf8(row.method)), row.methodId);
        f.call(row.methodId);
        ASSERT_EQ(f.recorder->raised.size(), row.count);
        for (const Raised& r : f.recorder->raised) {
            EXPECT_EQ(r.event, row.event);
            EXPECT_EQ(r.id, row.eventId);
        }
        EXPECT_EQ(f.recorder->raised.front().value, row.first);
        EXPECT_EQ(f.recorder->raised.back().value, row.last);
    }
}

// The 68 methods are the 61 enumerations plus the seven conversions, each with its own id. Every
// event is raised by one Lists row, and each event carries one parameter passed by value.
TEST(ZoRfcEnumerations, InterfaceHoldsTheMethodsAndEventsOnceEach) {
    const auto& methods = ZoRfc::table().table().members();
    const auto& events = ZoRfcEvents().members();
    EXPECT_EQ(methods.size(), 68u);
    EXPECT_EQ(events.size(), 61u);
    std::set<int32_t> methodIds, eventIds;
    for (const auto& m : methods)
        methodIds.insert(m.id);
    std::set<std::string> raisedEvents;
    for (const ListRow& row : Lists) {
        raisedEvents.insert(row.event);
        eventIds.insert(row.eventId);
    }
    EXPECT_EQ(methodIds.size(), 68u);
    EXPECT_EQ(raisedEvents.size(), 61u); // each event raised by exactly one method
    EXPECT_EQ(eventIds.size(), 61u);
    for (const auto& e : events) {
        EXPECT_TRUE(raisedEvents.count(e.name)) << e.name;
        ASSERT_EQ(e.params.size(), 1u);
        EXPECT_FALSE(e.params[0].byRef);
    }
    EXPECT_EQ(ZoRfcEvents().findName(u"NextLoop")->params[0].name, "LoopValue");
}

// Collects the argument texts in the order they were raised.
std::vector<String> values(const Recorder& r) {
    std::vector<String> out;
    for (const Raised& x : r.raised)
        out.push_back(x.value);
    return out;
}

// Lists arrive as stored, with no repeats removed: "tr" appears at both 99 and 112, exactly twice,
// and the protocol list starts with the empty value.
TEST(ZoRfcEnumerations, RepeatsAndTheEmptyValueAreDelivered) {
    Fixture lang;
    callMethod(lang.rfc, u"BrowseForLang");
    auto langs = values(*lang.recorder);
    ASSERT_EQ(langs.size(), 124u);
    EXPECT_EQ(langs[99], u"tr");
    EXPECT_EQ(langs[112], u"tr");
    EXPECT_EQ(std::count(langs.begin(), langs.end(), u"tr"), 2);
    EXPECT_EQ(langs[98], u"ru-mu");
    EXPECT_EQ(langs[111], u"ts");

    Fixture protocol;
    callMethod(protocol.rfc, u"BrowseForProtocol");
    auto schemes = values(*protocol.recorder);
    ASSERT_EQ(schemes.size(), 20u);
    EXPECT_EQ(schemes[0], u"");
    EXPECT_EQ(schemes[6], u"file://localhost/");

    Fixture loop;
    callMethod(loop.rfc, u"BrowseForLoop");
    EXPECT_EQ(values(*loop.recorder), std::vector<String>{u"infinite"});
}

// Each NextCharSet handler calls BrowseForUnits, which raises both its events before returning,
// and then a conversion. So the record must interleave one charset, "en" and "pixels", for 130 * 3
// = 390 events, which shows that raising is synchronous and that the control accepts calls from
// inside a handler.
TEST(ZoRfcEnumerations, AHandlerMayCallTheControlAgain) {
    Fixture f;
    f.recorder->onNext = [&](const MemberInfo& event, Args&) {
        if (event.name == "NextCharSet") {
            callMethod(f.rfc, u"BrowseForUnits");
            Args name{Variant(String(u"VIOLET"))};
            // "VIOLET" gives 0xEE82EE whatever its case, read back as a long.
            EXPECT_EQ(callMethod(f.rfc, u"NamedColorToHexColor", name).toLong(), 0xEE82EE);
        }
    };
    callMethod(f.rfc, u"BrowseForCharSet");
    const auto& r = f.recorder->raised;
    ASSERT_EQ(r.size(), 130u * 3);
    for (size_t i = 0; i < r.size(); i += 3) {
        EXPECT_EQ(r[i].event, "NextCharSet");
        EXPECT_EQ(r[i + 1], (Raised{"NextUnits", 0x26, u"en"}));
        EXPECT_EQ(r[i + 2], (Raised{"NextUnits", 0x26, u"pixels"}));
    }
    EXPECT_EQ(r[0].value, u"ANSI_X3.4-1968");
    EXPECT_EQ(r[r.size() - 3].value, u"X-X-BIG5");
}

// Rewriting the argument changes neither the recorded value nor the list, so a second call raises
// ltr and rtl again.
TEST(ZoRfcEnumerations, AHandlerCannotChangeTheList) {
    Fixture f;
    f.recorder->onNext = [](const MemberInfo&, Args& args) { args[0] = Variant(String(u"x")); };
    callMethod(f.rfc, u"BrowseForDirection");
    callMethod(f.rfc, u"BrowseForDirection");
    EXPECT_EQ(values(*f.recorder), (std::vector<String>{u"ltr", u"rtl", u"ltr", u"rtl"}));
}

// With no sink connected, the call still runs and returns empty.
TEST(ZoRfcEnumerations, WithoutAHandlerNothingHappens) {
    auto rfc = std::make_shared<ZoRfc>();
    EXPECT_TRUE(callMethod(rfc, u"BrowseForMimeType").isEmpty());
}

// resize answers {510, 510} whatever it is asked. The member table holds only methods, and
// writeProperties stores no entries.
TEST(ZoRfcControl, KeepsItsSizeAndHasNoProperties) {
    ZoRfc rfc;
    EXPECT_EQ(rfc.resize({2000, 1000}), (SizeTwips{510, 510}));
    for (const auto& m : rfc.memberTable().members())
        EXPECT_EQ(m.kind, MemberKind::Method) << m.name;
    MemoryPropertyBag bag;
    rfc.writeProperties(bag);
    EXPECT_TRUE(bag.entries().empty());
}

} // namespace
} // namespace zova::rfc
