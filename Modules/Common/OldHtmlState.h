// The undo snapshot of an insertion and the insertion event that hands it back.
#pragma once

#include "HostDocument.h"

#include "Platform/Automation/Events.h"

#include <optional>

namespace zova {

struct OldHtmlState {
    String OldHtmlText;
    int32_t OldHtmlSelStart = 0;
    int32_t OldHtmlSelLength = 0;
};

// The insertion event's member: the snapshot's three fields by reference, behind a first
// by-reference tag parameter when `lastTag` names one.
MemberInfo tagInsertEvent(std::string name, int32_t id, std::string lastTag = {});

// Reads Text, then SelStart, then SelLength of the document into the snapshot, each
// field as soon as it is read.
void SaveHtmlState(OldHtmlState& state, const HostDocument& document);

// Raises the insertion event `eventId`: the tag (when the event has one, passed as a
// copy) and the three snapshot fields, all by reference. What a handler assigns to the
// snapshot parameters is the snapshot afterwards.
void RaiseTagInsert(EventSource& events, int32_t eventId, OldHtmlState& state,
                    std::optional<Variant> tag = std::nullopt);

} // namespace zova
