/*
 * Binds the link builder control to its automation members and events: every property binding from
 * urlBdrProperties plus six methods. Each method's lambda unpacks the call's arguments by position
 * and forwards them to the member of the same name. The member table and the event table are each
 * built once on first use and shared by every instance. Construction and destruction keep the
 * live-object count.
 */
#include "ZoUrlBdr.h"

#include "RelativeLinks.h"
#include "UrlBdrProperties.h"

#include "Platform/Automation/ClassFactory.h"

namespace zova::linkmoor {

namespace {

using K = MemberKind;
using T = VarType;

// Shared by the three link methods as their last two parameters; both are typed Any, so the
// lambdas pass the raw Variants through without converting them.
const ParamInfo defaultUrl{"DefaultUrl", T::Any, false, true};
const ParamInfo defaultText{"DefaultText", T::Any, false, true};

std::vector<Binding<ZoUrlBdr>> bindings() {
    // Starts from the property bindings and then appends the methods, so one dispatch table serves
    // both.
    auto out = SharedControl::propertyBindings<ZoUrlBdr>(urlBdrProperties());
    out.push_back({{"CreateLocalLink",
                    ZoUrlBdr::idCreateLocalLink,
                    K::Method,
                    {{"BasePath", T::String},
                     {"BaseDocument", T::String},
                     {"ShowExternal", T::Boolean},
                     {"AllowText", T::Boolean},
                     defaultUrl,
                     defaultText}},
                   [](ZoUrlBdr& s, CallArgs& a) {
                       // Argument positions follow the parameter list above: 0 and 1 as strings, 2
                       // and 3 as booleans, 4 and 5 as Variants; the void method answers with an
                       // empty Variant.
                       s.CreateLocalLink(a.str(0), a.str(1), a.boolean(2), a.boolean(3), a[4],
                                         a[5]);
                       return Variant();
                   }});
    out.push_back(
        {{"CreateExternalLink",
          ZoUrlBdr::idCreateExternalLink,
          K::Method,
          {{"CanSelectFile", T::Boolean}, {"AllowText", T::Boolean}, defaultUrl, defaultText}},
         [](ZoUrlBdr& s, CallArgs& a) {
             s.CreateExternalLink(a.boolean(0), a.boolean(1), a[2], a[3]);
             return Variant();
         }});
    out.push_back({{"CreateLink",
                    ZoUrlBdr::idCreateLink,
                    K::Method,
                    {{"BasePath", T::String},
                     {"BaseDocument", T::String},
                     {"ShowLocal", T::Boolean},
                     {"AllowText", T::Boolean},
                     defaultUrl,
                     defaultText}},
                   [](ZoUrlBdr& s, CallArgs& a) {
                       s.CreateLink(a.str(0), a.str(1), a.boolean(2), a.boolean(3), a[4], a[5]);
                       return Variant();
                   }});
    out.push_back({{"SaveFile",
                    ZoUrlBdr::idSaveFile,
                    K::Method,
                    {{"BasePath", T::String}, {"lpFileType", T::Long}}},
                   [](ZoUrlBdr& s, CallArgs& a) {
                       s.SaveFile(a.str(0), a.lng(1));
                       return Variant();
                   }});
    out.push_back(
        {{"ResolveLocalLink",
          ZoUrlBdr::idResolveLocalLink,
          K::Method,
          {{"lpBaseLink", T::String}, {"lpTargetLink", T::String}},
          T::String},
         [](ZoUrlBdr& s, CallArgs& a) { return Variant(s.ResolveLocalLink(a.str(0), a.str(1))); }});
    out.push_back(
        {{"IsLocalLink", ZoUrlBdr::idIsLocalLink, K::Method, {{"Url", T::String}}, T::Boolean},
         [](ZoUrlBdr& s, CallArgs& a) { return Variant(s.IsLocalLink(a.str(0))); }});
    return out;
}

} // namespace

// Passes the same property list and event table the dispatch table uses, and counts this object as
// live; the destructor takes it off again, so each construction is matched by one decrement.
ZoUrlBdr::ZoUrlBdr() : SharedControl(urlBdrProperties(), eventTable()) {
    LiveObjects::add(1);
}

ZoUrlBdr::~ZoUrlBdr() {
    LiveObjects::add(-1);
}

const DispatchTable<ZoUrlBdr>& ZoUrlBdr::table() {
    static const DispatchTable<ZoUrlBdr> t("_ZoUrlBdr", bindings());
    return t;
}

const MemberTable& ZoUrlBdr::eventTable() {
    // The ids here are the ones raiseEvent is given, so idNewLinkCreated and idFileSaved must
    // match these entries.
    static const MemberTable t(
        "__ZoUrlBdr", {{"NewLinkCreated",
                        idNewLinkCreated,
                        K::Method,
                        {{"Url", T::String, true}, {"Text", T::String, true}}},
                       {"FileSaved", idFileSaved, K::Method, {{"Path", T::String, true}}}});
    return t;
}

String ZoUrlBdr::ResolveLocalLink(const String& lpBaseLink, const String& lpTargetLink) {
    return linkmoor::ResolveLocalLink(lpBaseLink, lpTargetLink);
}

bool ZoUrlBdr::IsLocalLink(const String& Url) {
    return HasParentPath(Url);
}

String ZoUrlBdr::initDir() const {
    // Reads the current value on each call, so a change of InitDir after construction is seen by
    // the next call.
    return propertyGet(propertyIndex(u"InitDir")).toString();
}

void ZoUrlBdr::raiseNewLinkCreated(String Url, String Text) {
    // Url first, Text second, matching the parameter order NewLinkCreated declares; the strings
    // are moved into the Variants.
    Args args{Variant(std::move(Url)), Variant(std::move(Text))};
    raiseEvent(idNewLinkCreated, args);
}

} // namespace zova::linkmoor
