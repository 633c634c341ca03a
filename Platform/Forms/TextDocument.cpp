#include "TextDocument.h"

namespace zova::forms {

namespace {

const DispatchTable<TextDocument>& table() {
    using K = MemberKind;
    using T = VarType;
    static const DispatchTable<TextDocument> t(
        "TextBox", {
                       {{"Text", TextDocument::idText, K::PropertyGet, {}, T::String},
                        [](TextDocument& d, CallArgs&) { return Variant(d.model().text()); }},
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
