// ZoNetNav: the Netscape objects control. It holds the host's text object, the settings
// its dialogs read and the undo snapshot of the last insertion; its wizard methods (one
// file per family) write channel and server-side JavaScript after the text object's
// selection and raise navTagInsert.
#pragma once

#include "SupportedTags.h"

#include "Modules/Common/InsertingControl.h"

namespace zova::nav {

// Event identifier of navTagInsert.
inline constexpr int32_t idNavTagInsert = 1;

class ZoNetNav : public InsertingControl {
public:
    ZoNetNav();
    ~ZoNetNav() override;

    static const ControlTable& propertyTable();
    static const MemberTable& eventTable();
    const MemberTable& memberTable() const override;
    Variant invoke(int32_t id, MemberKind kind, Args& args) override;

    // The insertion routine: the snapshot, then SelText := the selection followed by the
    // text, then navTagInsert with the tag. Nothing is added to the text.
    void InsertNavTag(StringView text, SupportedTags tag);

    // Takes the undo snapshot: Text, SelStart and SelLength of the text object.
    using InsertingControl::SaveHtmlState;
    // Raises navTagInsert once with a copy of the tag and the snapshot by reference.
    void RaiseTagInsert(SupportedTags tag);
};

} // namespace zova::nav
