#include "OldHtmlState.h"

namespace zova {

MemberInfo tagInsertEvent(std::string name, int32_t id, std::string lastTag) {
    MemberInfo event{std::move(name), id, MemberKind::Method, {}};
    if (!lastTag.empty())
        event.params.push_back({std::move(lastTag), VarType::Long, true});
    event.params.push_back({"OldHtmlText", VarType::String, true});
    event.params.push_back({"OldHtmlSelStart", VarType::Long, true});
    event.params.push_back({"OldHtmlSelLength", VarType::Long, true});
    return event;
}

void SaveHtmlState(OldHtmlState& state, const HostDocument& document) {
    state.OldHtmlText = document.Text();
    state.OldHtmlSelStart = document.SelStart();
    state.OldHtmlSelLength = document.SelLength();
}

void RaiseTagInsert(EventSource& events, int32_t eventId, OldHtmlState& state,
                    std::optional<Variant> tag) {
    const size_t first = tag ? 1 : 0;
    Args args(first + 3);
    if (tag)
        args[0] = std::move(*tag);
    // The text travels by move and comes back the same way: the document may be large.
    args[first] = Variant(std::move(state.OldHtmlText));
    args[first + 1] = Variant(state.OldHtmlSelStart);
    args[first + 2] = Variant(state.OldHtmlSelLength);
    auto takeBack = [&] {
        state.OldHtmlText = std::move(args[first]).toString();
        state.OldHtmlSelStart = args[first + 1].toLong();
        state.OldHtmlSelLength = args[first + 2].toLong();
    };
    try {
        events.raise(eventId, args);
    } catch (...) {
        takeBack();
        throw;
    }
    takeBack();
}

} // namespace zova
