#include "TextDocument.h"

#include "Platform/Automation/PagesMadeReady.h"

namespace zova::forms {

namespace {

// A copy of the whole text (which an inserting control keeps to undo its insertion), its
// pages made ready beside the copying.
String textOf(TextDocument& d) {
    const String& text = d.model().text();
    String copy;
    copy.reserve(text.size());
    const PagesMadeReady ready(copy.data(), text.size() * sizeof(char16_t));
    copy.assign(text);
    return copy;
}

const DispatchTable<TextDocument>& table() {
    using K = MemberKind;
    using T = VarType;
    static const DispatchTable<TextDocument> t(
        "TextBox", {
                       {{"Text", TextDocument::idText, K::PropertyGet, {}, T::String},
                        [](TextDocument& d, CallArgs&) { return Variant(textOf(d)); }},
                       {{"Text", TextDocument::idText, K::PropertyPut, {}, T::String},
                        [](TextDocument& d, CallArgs& a) {
                            d.model().setText(a.value().toString());
                            return Variant();
                        }},
                       {{"SelStart", TextDocument::idSelStart, K::PropertyGet, {}, T::Long},
                        [](TextDocument& d, CallArgs&) { return Variant(d.model().selStart()); }},
                       {{"SelStart", TextDocument::idSelStart, K::PropertyPut, {}, T::Long},
                        [](TextDocument& d, CallArgs& a) {
                            d.model().setSelStart(a.value().toLong());
                            return Variant();
                        }},
                       {{"SelLength", TextDocument::idSelLength, K::PropertyGet, {}, T::Long},
                        [](TextDocument& d, CallArgs&) { return Variant(d.model().selLength()); }},
                       {{"SelLength", TextDocument::idSelLength, K::PropertyPut, {}, T::Long},
                        [](TextDocument& d, CallArgs& a) {
                            d.model().setSelLength(a.value().toLong());
                            return Variant();
                        }},
                       {{"SelText", TextDocument::idSelText, K::PropertyGet, {}, T::String},
                        [](TextDocument& d, CallArgs&) { return Variant(d.model().selText()); }},
                       {{"SelText", TextDocument::idSelText, K::PropertyPut, {}, T::String},
                        [](TextDocument& d, CallArgs& a) {
                            d.model().setSelText(a.value().toString());
                            return Variant();
                        }},
                   });
    return t;
}

} // namespace

const MemberTable& TextDocument::memberTable() const {
    return table().table();
}

Variant TextDocument::invoke(int32_t id, MemberKind kind, Args& args) {
    return table().invoke(*this, id, kind, args);
}

} // namespace zova::forms
