/*
 * Builds the control's dispatch table and the one method that every enumeration shares. On first
 * use, table() binds each of the 59 value lists and the two colour-name lists to a lambda that
 * calls Browse with that list's event id. It binds the seven conversions to lambdas that convert
 * the first argument and call a free function. A call goes from invoke to the table to the lambda,
 * and Browse raises events through the Control base, which the constructor gives the event table.
 * Construction and destruction move a live-object count up and down by one.
 */
#include "ZoRfc.h"

#include "CharReferences.h"
#include "ColorTables.h"
#include "Colors.h"
#include "MimeTypes.h"
#include "UrlSchemes.h"
#include "ValueLists.h"

#include "Platform/Automation/ClassFactory.h"

namespace zova::rfc {

namespace {

using K = MemberKind;
using T = VarType;

// The name is converted from UTF-8 before the lookup, and value() unwraps the result, so each
// list's event name must be spelled exactly as in ZoRfcEvents.
int32_t eventIdOf(std::string_view event) {
    return ZoRfcEvents().idOf(fromUtf8(event)).value();
}

// A method that delivers a list by raising its event once per value.
Binding<ZoRfc> enumeration(std::string_view method, int32_t id, std::string_view event,
                           std::span<const StringView> values,
                           void (ZoRfc::*browse)(int32_t, std::span<const StringView>)) {
    // The id is resolved once, while the table is built, so a call does no name lookup. The lambda
    // captures the id, the span into the static list and the member pointer by value.
    const int32_t eventId = eventIdOf(event);
    // The binding has no parameters and an Empty result, so a caller gets an empty Variant back
    // and sees the values only through events.
    return {{std::string(method), id, K::Method, {}, T::Empty}, [=](ZoRfc& self, CallArgs&) {
                (self.*browse)(eventId, values);
                return Variant();
            }};
}

} // namespace

ZoRfc::ZoRfc() : Control(ZoRfcEvents()) {
    LiveObjects::add(1);
}

ZoRfc::~ZoRfc() {
    LiveObjects::add(-1);
}

void ZoRfc::Browse(int32_t eventId, std::span<const StringView> values) {
    // Each value goes into a new Args. A handler that overwrites its argument changes only that
    // Args, and the next event still carries the list's own value.
    for (StringView value : values) {
        Args args{Variant(value)};
        raiseEvent(eventId, args);
    }
}

const DispatchTable<ZoRfc>& ZoRfc::table() {
    // As a function-local static, the table is built on the first call, only once, and is shared
    // by every instance.
    static const DispatchTable<ZoRfc> t("_ZoRfc", [] {
        std::vector<Binding<ZoRfc>> b;
        for (const ValueList& list : valueLists)
            b.push_back(
                enumeration(list.method, list.methodId, list.event, list.values, &ZoRfc::Browse));
        b.push_back({{"UrlHasProtocol", 0x60030006, K::Method, {{"lpUrl", T::String}}, T::Boolean},
                     [](ZoRfc&, CallArgs& a) { return Variant(UrlHasProtocol(a.str(0))); }});
        b.push_back(
            {{"RemoveProtocolFromUrl", 0x60030007, K::Method, {{"lpUrl", T::String}}, T::String},
             [](ZoRfc&, CallArgs& a) { return Variant(RemoveProtocolFromUrl(a.str(0))); }});
        b.push_back(
            {{"GetMimeTypeOfFile", 0x60030008, K::Method, {{"lpFilename", T::String}}, T::String},
             [](ZoRfc&, CallArgs& a) { return Variant(GetMimeTypeOfFile(a.str(0))); }});
        b.push_back(
            {{"HexColorToHtmlColor", 0x60030044, K::Method, {{"strColor", T::String}}, T::String},
             [](ZoRfc&, CallArgs& a) { return Variant(HexColorToHtmlColor(a.str(0))); }});
        // The colour-name lists are not part of valueLists, but they use the same enumeration
        // binding.
        b.push_back(enumeration("GetHtmlNamedColors", 0x60030045, "NextHtmlColor", htmlColorNames,
                                &ZoRfc::Browse));
        b.push_back(enumeration("GetNetscapeNamedColors", 0x60030046, "NextNetscapeColor",
                                netscapeColorNames, &ZoRfc::Browse));
        b.push_back(
            {{"NamedColorToHexColor", 0x60030047, K::Method, {{"NamedColor", T::String}}, T::Long},
             [](ZoRfc&, CallArgs& a) { return Variant(NamedColorToHexColor(a.str(0))); }});
        b.push_back(
            {{"HtmlColorToHexColor", 0x60030048, K::Method, {{"HtmlColor", T::String}}, T::Long},
             [](ZoRfc&, CallArgs& a) { return Variant(HtmlColorToHexColor(a.str(0))); }});
        // A code outside the 16-bit range fails in the argument conversion, before the call.
        b.push_back(
            {{"CharCodeToHtmlChar", 0x6003004A, K::Method, {{"CharCode", T::Integer}}, T::String},
             [](ZoRfc&, CallArgs& a) { return Variant(CharCodeToHtmlChar(a.integer(0))); }});
        return b;
    }());
    return t;
}

} // namespace zova::rfc
