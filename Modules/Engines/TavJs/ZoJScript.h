// ZoJScript: the JavaScript wizard control. It holds the host's text object, the
// language of its texts and the undo snapshot of the last insertion; its wizard methods
// (one file per family) write JavaScript at the text object's selection and raise
// jscTagInsert.
#pragma once

#include "JscModuleData.h"
#include "SupportedTags.h"

#include "Platform/Automation/Control.h"

namespace zova::jsc {

// Event identifier of jscTagInsert.
inline constexpr int32_t idJscTagInsert = 1;

class ZoJScript : public Control {
public:
    ZoJScript();
    ~ZoJScript() override;

    static const MemberTable& eventTable();
    const MemberTable& memberTable() const override;
    Variant invoke(int32_t id, MemberKind kind, Args& args) override;

    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) override;
    void ambientChanged(StringView name) override;
    SizeTwips resize(SizeTwips asked) override;

    // Properties as the host sees them.
    const ObjectRef& HtmlDocument() const { return htmlDocument_; }
    void setHtmlDocument(ObjectRef doc);
    int32_t Language() const { return language_; }
    void setLanguage(int32_t language);
    String FontName() const;
    void setFontName(String name);

    // True when the texts that a method writes at the call are French.
    bool french() const { return language_ == 1; }

    // Takes the undo snapshot: Text, SelStart and SelLength of the text object.
    void SaveHtmlState();
    // Raises jscTagInsert once with the tag and the snapshot; what a handler assigns to
    // the snapshot parameters stays in the snapshot.
    void RaiseTagInsert(SupportedTags tag);
    const OldHtmlState& oldHtmlState() const { return oldHtml_; }

private:
    String ambientFontName() const;

    ObjectRef htmlDocument_;
    int32_t language_ = 2;
    OldHtmlState oldHtml_;
};

} // namespace zova::jsc
