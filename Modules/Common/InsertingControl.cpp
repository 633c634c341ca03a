#include "InsertingControl.h"

namespace zova {

InsertingControl::InsertingControl(const ControlTable& table, const MemberTable& events)
    : SharedControl(table, events), htmlDocument_(propertyIndex(u"HtmlDocument")) {}

void InsertingControl::SaveHtmlState() {
    zova::SaveHtmlState(state_, HostDocument(HtmlDocument()));
}

void InsertingControl::RaiseTagInsert(int32_t eventId, std::optional<Variant> tag) {
    zova::RaiseTagInsert(events(), eventId, state_, std::move(tag));
}

} // namespace zova
