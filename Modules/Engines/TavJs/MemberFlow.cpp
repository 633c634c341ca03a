#include "MemberFlow.h"

namespace zova::jsc {

StringView trimSpaces(StringView text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == StringView::npos)
        return {};
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

MemberSelection classifySelection(StringView selection,
                                  const std::function<bool(StringView)>& test) {
    if (selection.empty())
        return MemberSelection::Empty;
    return test(trimSpaces(selection)) ? MemberSelection::Passes : MemberSelection::Fails;
}

String memberObject(MemberSelection how, StringView selection, StringView answer) {
    switch (how) {
    case MemberSelection::Passes:
        return String(selection);
    case MemberSelection::Fails:
        return String(selection) + String(answer);
    case MemberSelection::Empty:
        break;
    }
    return String(answer);
}

std::optional<String> memberText(StringView prefix, StringView object, StringView suffix) {
    if (trimSpaces(object).empty())
        return std::nullopt;
    return String(prefix) + String(object) + String(suffix);
}

} // namespace zova::jsc
