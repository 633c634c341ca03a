#include "ZoJScript.h"

#include "JscMembers.h"

#include "Platform/Automation/ClassFactory.h"

namespace zova::jsc {

namespace {

inline constexpr SizeTwips fixedSize{510, 510};
inline constexpr int32_t defaultLanguage = 2;

} // namespace

const MemberTable& ZoJScript::eventTable() {
    using T = VarType;
    static const MemberTable t("__ZoJScript", {{"jscTagInsert",
                                                idJscTagInsert,
                                                MemberKind::Method,
                                                {{"LastJscTag", T::Long, true},
                                                 {"OldHtmlText", T::String, true},
                                                 {"OldHtmlSelStart", T::Long, true},
                                                 {"OldHtmlSelLength", T::Long, true}}}});
    return t;
}

ZoJScript::ZoJScript() : Control(eventTable()) {
    LiveObjects::add(1);
}
ZoJScript::~ZoJScript() {
    LiveObjects::add(-1);
}

const MemberTable& ZoJScript::memberTable() const {
    return jscDispatchTable().table();
}

Variant ZoJScript::invoke(int32_t id, MemberKind kind, Args& args) {
    return jscDispatchTable().invoke(*this, id, kind, args);
}

String ZoJScript::ambientFontName() const {
    return site() ? site()->ambientFontName() : String();
}

void ZoJScript::initProperties() {
    controlSettings().fontName = ambientFontName();
    language_ = defaultLanguage;
    controlSettings().language = defaultLanguage;
}

void ZoJScript::readProperties(const PropertyBag& bag) {
    controlSettings().fontName = bag.read(u"FontName", ambientFontName()).toString();
    htmlDocument_ = bag.read(u"HtmlDocument", Variant(ObjectRef{})).toObject();
    language_ = bag.read(u"Language", Variant(static_cast<int16_t>(defaultLanguage))).toLong();
    controlSettings().language = language_;
}

void ZoJScript::writeProperties(PropertyBag& bag) {
    bag.write(u"HtmlDocument", Variant(htmlDocument_), Variant(ObjectRef{}));
    bag.write(u"FontName", controlSettings().fontName, ambientFontName());
    bag.write(u"Language", language_, defaultLanguage);
}

void ZoJScript::ambientChanged(StringView name) {
    if (name == u"Font")
        controlSettings().fontName = ambientFontName();
}

SizeTwips ZoJScript::resize(SizeTwips) {
    return fixedSize;
}

void ZoJScript::setHtmlDocument(ObjectRef doc) {
    htmlDocument_ = std::move(doc);
    reportChange(u"HtmlDocument", idHtmlDocument);
}

void ZoJScript::setLanguage(int32_t language) {
    language_ = language;
    controlSettings().language = language;
    reportChange(u"Language", idLanguage);
}

String ZoJScript::FontName() const {
    return controlSettings().fontName;
}

void ZoJScript::setFontName(String name) {
    controlSettings().fontName = std::move(name);
    reportChange(u"FontName", idFontName);
}

void ZoJScript::SaveHtmlState() {
    HostDocument doc(HtmlDocument());
    oldHtml_.OldHtmlText = doc.Text();
    oldHtml_.OldHtmlSelStart = doc.SelStart();
    oldHtml_.OldHtmlSelLength = doc.SelLength();
}

void ZoJScript::RaiseTagInsert(SupportedTags tag) {
    Args args{Variant(static_cast<int32_t>(tag)), Variant(oldHtml_.OldHtmlText),
              Variant(oldHtml_.OldHtmlSelStart), Variant(oldHtml_.OldHtmlSelLength)};
    raiseEvent(idJscTagInsert, args);
    // The snapshot fields were passed by reference; the tag was a copy.
    oldHtml_.OldHtmlText = args[1].toString();
    oldHtml_.OldHtmlSelStart = args[2].toLong();
    oldHtml_.OldHtmlSelLength = args[3].toLong();
}

} // namespace zova::jsc
