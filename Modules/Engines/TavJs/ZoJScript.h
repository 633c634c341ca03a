// ZoJScript: the JavaScript wizard control. It holds the host's text object, the
// language of its texts and the undo snapshot of the last insertion; its wizard methods
// (one file per family) write JavaScript at the text object's selection and raise
// jscTagInsert.
#pragma once

#include "JscModuleData.h"
#include "SupportedTags.h"

#include "Modules/Common/InsertingControl.h"

namespace zova::jsc {

// Event identifier of jscTagInsert.
inline constexpr int32_t idJscTagInsert = 1;

class ZoJScript : public InsertingControl {
public:
    ZoJScript();
    ~ZoJScript() override;

    static const ControlTable& propertyTable();
    static const MemberTable& eventTable();
    const MemberTable& memberTable() const override;
    Variant invoke(int32_t id, MemberKind kind, Args& args) override;

    using InsertingControl::HtmlDocument;
    // The instance's Language: 1 French, any other value English.
    int32_t Language() const;
    // True when the texts that a method writes at the call are French.
    bool french() const { return Language() == 1; }

    // Takes the undo snapshot: Text, SelStart and SelLength of the text object.
    using InsertingControl::SaveHtmlState;
    // Raises jscTagInsert once with a copy of the tag and the snapshot by reference.
    void RaiseTagInsert(SupportedTags tag);

private:
    size_t language_;
};

} // namespace zova::jsc
