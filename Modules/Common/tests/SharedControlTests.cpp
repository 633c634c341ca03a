// The shared control pattern run from tables that differ the way the controls do: keys
// written and read under different spellings, a 16-bit settings copy, a font name with
// no member, non-empty defaults, hooks, read-only properties and instance-only objects.
#include "ControlTestSupport.h"

#include "Modules/Common/InsertingControl.h"

#include <gtest/gtest.h>

using namespace zova;
using zova::testing::EventRecorder;
using zova::testing::RecordingBag;
using zova::testing::RecordingSite;

namespace {

using T = VarType;
using S = ControlSettings;

// Shared by every test in this file and cleared only where a test inspects it.
std::vector<std::string> trail; // what the hooks saw, in order

const MemberTable& noEvents() {
    // Built once: an event table whose single TagInsert event carries four parameters, used by
    // every control built here.
    static const MemberTable t("__Events", {{"TagInsert",
                                             1,
                                             MemberKind::Method,
                                             {{"LastTag", T::Long, true},
                                              {"OldHtmlText", T::String, true},
                                              {"OldHtmlSelStart", T::Long, true},
                                              {"OldHtmlSelLength", T::Long, true}}}});
    return t;
}

// A table shaped like the link builder's.
const ControlTable& linkLikeTable() {
    // Exercises each place the two spellings differ. UrlFileName reads one key and writes another,
    // and read and write orders differ. FontName has no member and takes the ambient font.
    // Language carries an afterWrite hook. The final lambda runs when the ambient font is applied.
    static const ControlTable t{
        {
            {.name = u"Language",
             .id = 0x68030012,
             .type = T::Long,
             .settings = settingsField<&S::Language>(),
             .initial = int32_t(2),
             .bagDefault = int32_t(2),
             .readKey = u"Language",
             .writeKey = u"Language",
             .readOrder = 2,
             .writeOrder = 1,
             .afterWrite =
                 [](SharedControl&, const Variant& v) {
                     // Records the value just written, so tests can see when and how often the
                     // hook ran.
                     trail.push_back("hook " + toUtf8(v.toString()));
                 }},
            {.name = u"UrlFileName",
             .id = 0x68030011,
             .settings = settingsField<&S::UrlFileName>(),
             .initial = String(),
             .bagDefault = String(),
             .readKey = u"UrlFileName",
             .writeKey = u"UrlFilename",
             .readOrder = 3,
             .writeOrder = 2},
            {.name = u"Filter",
             .id = 0x6803000E,
             .type = T::Long,
             .settings = settingsField<&S::Filter>(),
             .initial = int32_t(1),
             .bagDefault = int32_t(1),
             .readKey = u"Filter",
             .writeKey = u"Filter",
             .readOrder = 4,
             .writeOrder = 3},
            {.name = u"RegistryKey",
             .id = 0x6803001D,
             .settings = settingsField<&S::RegistryKey>(),
             .initial = String(u"Tavrin"),
             .bagDefault = String(u"Tavrin"),
             .readKey = u"RegistryKey",
             .writeKey = u"RegistryKey",
             .readOrder = 5,
             .writeOrder = 4},
            {.name = u"FontName",
             .inInstance = false,
             .settings = settingsField<&S::FontName>(),
             .ambientFont = true,
             .readOrder = 1},
        },
        {510, 510},
        [](SharedControl&, const String& font) { trail.push_back("utility " + toUtf8(font)); },
    };
    return t;
}

// A table shaped like the system information control's, with an instance-only document.
const ControlTable& otherTable() {
    // Language's bag default is a 16-bit 1 while its initial value is a 32-bit 2. OSName is
    // read-only and its get comes from liveRead. HtmlDocument has no settings field, so it lives
    // only in the instance.
    static const ControlTable t{
        {
            {.name = u"Language",
             .id = 0x6803001C,
             .type = T::Long,
             .settings = settingsField<&S::Language>(),
             .initial = int32_t(2),
             .bagDefault = int16_t(1),
             .readKey = u"Language",
             .writeKey = u"Language",
             .readOrder = 1,
             .writeOrder = 1},
            {.name = u"OSName",
             .id = 0x68030017,
             .initial = String(u"snapshot"),
             .bagDefault = String(),
             .readKey = u"OSName",
             .writeKey = u"OSName",
             .readOrder = 2,
             .writeOrder = 2,
             .readOnly = true,
             .liveRead = [] { return Variant(u"live"); }},
            {.name = u"HtmlDocument",
             .id = 0x680300AC,
             .type = T::Object,
             .bagDefault = ObjectRef{},
             .readKey = u"HtmlDocument",
             .writeKey = u"HtmlDocument",
             .readOrder = 3,
             .writeOrder = 3},
        },
        {480, 480},
        nullptr,
    };
    return t;
}

// Wraps either base so that the same table-driven dispatch can be tested on a plain shared control
// and on an inserting one.
template <class Base> class TableControlOf : public Base {
public:
    // The base gets the table and the event table. dispatch_ is built from the table's property
    // bindings. site is initialized before the constructor body runs, so setSite installs the
    // recording site that tests later inspect.
    explicit TableControlOf(const ControlTable& t)
        : Base(t, noEvents()),
          dispatch_("_Table", SharedControl::propertyBindings<TableControlOf>(t)) {
        this->setSite(site);
    }
    const MemberTable& memberTable() const override { return dispatch_.table(); }
    // Every member call goes through the table-built dispatch, not the base's own members.
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return dispatch_.invoke(*this, id, kind, args);
    }
    // get and put look up the member id by name, so an unknown name reaches invoke with whatever
    // id memberId gives.
    Variant get(StringView name) {
        Args a;
        return invoke(this->memberId(name), MemberKind::PropertyGet, a);
    }
    void put(StringView name, Variant v) {
        Args a{std::move(v)};
        invoke(this->memberId(name), MemberKind::PropertyPut, a);
    }
    // Available only on the inserting base. It takes the document snapshot first and then raises
    // TagInsert with the tag.
    void snapshotAndRaise(int32_t tag) requires std::is_same_v<Base, InsertingControl> {
        this->SaveHtmlState();
        this->RaiseTagInsert(1, Variant(tag));
    }

    std::shared_ptr<RecordingSite> site = std::make_shared<RecordingSite>();

private:
    DispatchTable<TableControlOf> dispatch_;
};

using TableControl = TableControlOf<SharedControl>;
using InsertingTableControl = TableControlOf<InsertingControl>;

} // namespace

TEST(SharedControl, KeysFollowTheTableSpellingAndOrder) {
    TableControl c(linkLikeTable());
    // After initProperties, RegistryKey holds the table's initial string, and FontName has no
    // member to look up.
    c.initProperties();
    EXPECT_EQ(c.get(u"RegistryKey"), Variant(u"Tavrin"));
    EXPECT_EQ(c.memberTable().findName(u"FontName"), nullptr); // no such member
    c.put(u"UrlFileName", u"u.ini");
    c.put(u"RegistryKey", u"");
    RecordingBag bag;
    c.writeProperties(bag);
    // Writes go in writeOrder under writeKey spellings, so UrlFilename appears with a lower-case
    // n.
    EXPECT_EQ(bag.writes,
              (std::vector<std::string>{"Language", "UrlFilename", "Filter", "RegistryKey"}));
    // Only the two values that differ from their bag defaults are stored: u.ini and the emptied
    // RegistryKey. Language 2 and Filter 1 equal their defaults.
    ASSERT_EQ(bag.entries().size(), 2u);
    EXPECT_EQ(bag.entries()[0].first, u"UrlFilename");
    EXPECT_EQ(bag.entries()[1], (MemoryPropertyBag::Entry{u"RegistryKey", Variant(u"")}));

    TableControl d(linkLikeTable());
    d.site->font = u"Tahoma";
    controlSettings().FontName = u"old";
    RecordingBag in;
    in.set(u"FontName", String(u"ignored: this table reads no font key"));
    // Reads follow readOrder and readKey spelling. FontName is first in that order but has no key,
    // so the bag's FontName entry is never read.
    d.readProperties(in);
    EXPECT_EQ(in.reads,
              (std::vector<std::string>{"Language", "UrlFileName", "Filter", "RegistryKey"}));
    // The settings font comes from the site's ambient font, replacing both the earlier value and
    // the bag entry.
    EXPECT_EQ(controlSettings().FontName, u"Tahoma");
}

TEST(SharedControl, ASixteenBitSettingsFieldKeepsTheLowBits) {
    TableControl c(linkLikeTable());
    c.initProperties();
    // The control and the bag keep all of 0x12345, but the 16-bit settings field keeps only the
    // low bits, 0x2345.
    c.put(u"Filter", int32_t(0x12345));
    EXPECT_EQ(c.get(u"Filter"), Variant(int32_t(0x12345)));
    EXPECT_EQ(controlSettings().Filter, 0x2345);
    RecordingBag bag;
    c.writeProperties(bag);
    EXPECT_EQ(bag.read(u"Filter", Variant()), Variant(int32_t(0x12345)));
}

TEST(SharedControl, HooksRunOnWritesAndAmbientFontOnly) {
    trail.clear();
    TableControl c(linkLikeTable());
    c.initProperties();
    RecordingBag empty;
    // Reading properties from a bag must not run the afterWrite hook.
    c.readProperties(empty);
    EXPECT_TRUE(trail.empty());
    // A put runs the hook once with the new value and reports the change to the site by name and
    // id.
    c.put(u"Language", int32_t(1));
    EXPECT_EQ(trail, (std::vector<std::string>{"hook 1"}));
    EXPECT_EQ(c.site->changes,
              (std::vector<std::pair<std::string, int32_t>>{{"Language", 0x68030012}}));
    c.site->font = u"Arial";
    // Two notifications spelled differently produce a single utility call with the site's current
    // font.
    c.ambientChanged(u"FONT");
    c.ambientChanged(u"Font");
    EXPECT_EQ(trail, (std::vector<std::string>{"hook 1", "utility Arial"}));
    EXPECT_EQ(controlSettings().FontName, u"Arial");
}

TEST(SharedControl, ReadOnlyLiveAndSixteenBitDefaults) {
    TableControl c(otherTable());
    c.initProperties();
    // The read-only property's get comes from liveRead, not from its initial snapshot.
    EXPECT_EQ(c.get(u"OSName"), Variant(u"live"));
    for (bool running : {true, false}) {
        c.site->running = running;
        try {
            c.put(u"OSName", u"x");
            FAIL();
        } catch (const AutomationError& e) {
            // A put on a read-only property fails with a different error number depending on
            // whether the site is in user mode, and reports no change.
            EXPECT_EQ(e.number(), running ? 393 : 394);
        }
    }
    EXPECT_TRUE(c.site->changes.empty());

    // The snapshot value is written and read, and a 16-bit default compares by value.
    RecordingBag bag;
    c.writeProperties(bag);
    // 2 differs from the 16-bit default 1, so it is written. OSName writes its snapshot value.
    EXPECT_EQ(bag.read(u"Language", Variant()), Variant(int32_t(2)));
    EXPECT_EQ(bag.read(u"OSName", Variant()), Variant(u"snapshot"));
    c.put(u"Language", int32_t(1));
    RecordingBag again;
    c.writeProperties(again);
    // After Language is set to 1, it equals the 16-bit default by value, so nothing is written and
    // the read returns an empty Variant.
    EXPECT_EQ(again.read(u"Language", Variant()), Variant());
    TableControl d(otherTable());
    RecordingBag empty;
    d.readProperties(empty);
    EXPECT_EQ(d.get(u"Language"), Variant(int32_t(1))); // stored as 32 bits
    // resize ignores the requested size and returns the table's fixed size.
    EXPECT_EQ(d.resize({1, 1}), (SizeTwips{480, 480}));
}

TEST(SharedControl, AnInstanceOnlyDocumentLeavesTheSettingsAlone) {
    controlSettings().HtmlDocument = nullptr;
    InsertingTableControl c(otherTable());
    auto doc = std::make_shared<zova::testing::RecordingDocument>();
    doc->setUp(u"abc", 1, 2);
    Args a{Variant(ObjectRef(doc))};
    // HtmlDocument has no settings field, so putting it by reference leaves the shared settings
    // null. The instance still holds the document after terminate.
    c.invoke(0x680300AC, MemberKind::PropertyPutRef, a);
    EXPECT_EQ(controlSettings().HtmlDocument, nullptr);
    c.terminate();
    EXPECT_EQ(c.get(u"HtmlDocument").toObject(), doc);

    // The tag goes as a copy; the snapshot parameters write back.
    auto events = std::make_shared<EventRecorder>();
    // The handler overwrites the tag and the selection-start parameter to show which one writes
    // back.
    events->handler = [](Args& args) {
        args[0] = Variant(int32_t(99));
        args[2] = Variant(int32_t(0));
    };
    c.events().connect(events);
    c.snapshotAndRaise(7);
    ASSERT_EQ(events->events.size(), 1u);
    // The snapshot reads Text, SelStart and SelLength, in that order.
    EXPECT_EQ(doc->log, (std::vector<std::string>{"get Text", "get SelStart", "get SelLength"}));
    EXPECT_EQ(c.oldHtmlState().OldHtmlText, u"abc");
    // The handler's 0 replaces the document's start of 1, while text and length keep the snapshot
    // values. The tag's 99 does not come back.
    EXPECT_EQ(c.oldHtmlState().OldHtmlSelStart, 0);
    EXPECT_EQ(c.oldHtmlState().OldHtmlSelLength, 2);
}
