// A stand-in for the link builder, used only by the tests of the path dialogs. It keeps
// the settings written to it and, for each link request, asks through the presenter's
// input box for the URL, its prompt telling what it was given; an answer raises
// NewLinkCreated, a cancel raises nothing. Like the link builder, CreateExternalLink does
// nothing while InitDir is empty.
#include "Platform/Automation/ClassFactory.h"
#include "Platform/Forms/Presenter.h"

namespace {

using namespace zova;
using K = MemberKind;
using T = VarType;

// NewLinkCreated has id 2, which askForLink passes to raiseEvent, and it carries two string
// arguments, Url and Text.
const MemberTable& eventTable() {
    static const MemberTable t(
        "__ZoUrlBdrStandIn",
        {{"NewLinkCreated", 2, K::Method, {{"Url", T::String, true}, {"Text", T::String, true}}}});
    return t;
}

class UrlBdrStandIn : public Control {
public:
    // Each instance adds one to LiveObjects when built and removes one when destroyed.
    UrlBdrStandIn() : Control(eventTable()) { LiveObjects::add(1); }
    ~UrlBdrStandIn() override { LiveObjects::add(-1); }

    static const DispatchTable<UrlBdrStandIn>& table();
    const MemberTable& memberTable() const override { return table().table(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return table().invoke(*this, id, kind, args);
    }

    // The prompt is the request followed by the five settings as last written, numbers in decimal.
    // An empty answer means the input box was cancelled, so the method returns without an event.
    // Otherwise NewLinkCreated carries the URL and an empty Text.
    void askForLink(const String& request) {
        const String prompt = request + u" Language=" + fromUtf8(std::to_string(language_)) +
                              u" Anchors=" + anchors_ + u" Urls=" + urls_ + u" InitDir=" +
                              initDir_ + u" Filter=" + fromUtf8(std::to_string(filter_));
        auto url = forms::presenter().inputBox(u"Link", prompt, u"");
        if (!url)
            return;
        Args args{Variant(*url), Variant(String())};
        raiseEvent(2, args);
    }

    // These stay 0 or empty until a property put assigns them.
    int32_t filter_ = 0;
    int32_t language_ = 0;
    String initDir_, anchors_, urls_;
};

String flag(const Variant& v) {
    return v.toBool() ? u"True" : u"False";
}
// Adds up a.given for the two optional arguments starting at `from`. Dialogs that pass neither
// argument therefore show "optional=0".
String given(CallArgs& a, size_t from) {
    return fromUtf8(std::to_string(a.given(from) + a.given(from + 1)));
}

// Builds one property-put binding per field. if constexpr picks toString for String fields and
// toLong for the int32_t fields, so each field gets its type's conversion.
template <auto Field> Binding<UrlBdrStandIn> put(const char* name, int32_t id, VarType type) {
    return {{name, id, K::PropertyPut, {}, type}, [](UrlBdrStandIn& s, CallArgs& a) {
                if constexpr (std::is_same_v<decltype(s.*Field), String&>)
                    s.*Field = a.value().toString();
                else
                    s.*Field = a.value().toLong();
                return Variant();
            }};
}

const DispatchTable<UrlBdrStandIn>& UrlBdrStandIn::table() {
    static const DispatchTable<UrlBdrStandIn> t(
        "_ZoUrlBdrStandIn",
        {
            put<&UrlBdrStandIn::filter_>("Filter", 0x6803000E, T::Long),
            put<&UrlBdrStandIn::initDir_>("InitDir", 0x6803000F, T::String),
            put<&UrlBdrStandIn::anchors_>("AnchorFileName", 0x68030010, T::String),
            put<&UrlBdrStandIn::urls_>("UrlFileName", 0x68030011, T::String),
            put<&UrlBdrStandIn::language_>("Language", 0x68030012, T::Long),
            {{"CreateLocalLink",
              0x60030015,
              K::Method,
              {{"BasePath", T::String},
               {"BaseDocument", T::String},
               {"ShowExternal", T::Boolean},
               {"AllowText", T::Boolean},
               {"DefaultUrl", T::Any, false, true},
               {"DefaultText", T::Any, false, true}}},
             [](UrlBdrStandIn& s, CallArgs& a) {
                 // Shows BasePath and BaseDocument as passed and the two Boolean arguments as True
                 // or False. It asks regardless of InitDir.
                 s.askForLink(u"CreateLocalLink(" + a.str(0) + u", " + a.str(1) + u", " +
                              flag(a[2]) + u", " + flag(a[3]) + u") optional=" + given(a, 4));
                 return Variant();
             }},
            {{"CreateExternalLink",
              0x60030016,
              K::Method,
              {{"CanSelectFile", T::Boolean},
               {"AllowText", T::Boolean},
               {"DefaultUrl", T::Any, false, true},
               {"DefaultText", T::Any, false, true}}},
             [](UrlBdrStandIn& s, CallArgs& a) {
                 // Without InitDir there is no input box and no event, so a dialog's file button
                 // leaves its text box unchanged.
                 if (s.initDir_.empty())
                     return Variant();
                 s.askForLink(u"CreateExternalLink(" + flag(a[0]) + u", " + flag(a[1]) +
                              u") optional=" + given(a, 2));
                 return Variant();
             }},
        });
    return t;
}

// The class name is the one PathDialogs assigns to classOverride. The factory creates an instance
// and supplies both the method table and the event table.
const ClassFactory& factory() {
    static const ClassFactory f({ClassInfo{
        "ZovaTest.ZoUrlBdrStandIn",
        "{5A0E7E57-0007-4000-8000-00000000B0FF}",
        "Link builder stand-in for tests",
        "Apartment",
        0x24591,
        "ZovaTestUrlBdr 1.0",
        [] { return std::make_shared<UrlBdrStandIn>(); },
        []() -> const MemberTable& { return UrlBdrStandIn::table().table(); },
        []() -> const MemberTable& { return eventTable(); },
        {},
    }});
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())
