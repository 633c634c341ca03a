// A control that inserts into the host's text object held by its `HtmlDocument`
// property, keeps the undo snapshot and raises an insertion event.
#pragma once

#include "OldHtmlState.h"
#include "SharedControl.h"

namespace zova {

class InsertingControl : public SharedControl {
public:
    // The table must hold a property named "HtmlDocument".
    InsertingControl(const ControlTable& table, const MemberTable& events);

    const OldHtmlState& oldHtmlState() const { return state_; }

protected:
    // The object of the control's own `HtmlDocument` property.
    ObjectRef HtmlDocument() const { return propertyGet(htmlDocument_).toObject(); }
    // Takes the snapshot from the document in `HtmlDocument`.
    void SaveHtmlState();
    // Raises the control's insertion event with the snapshot fields by reference.
    void RaiseTagInsert(int32_t eventId, std::optional<Variant> tag = std::nullopt);

private:
    size_t htmlDocument_;
    OldHtmlState state_;
};

} // namespace zova
