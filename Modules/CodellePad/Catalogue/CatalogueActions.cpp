/*
 * Fills the catalogue table, an array indexed by number minus 398, from the runs each action
 * module declares. Each bind function turns consecutive numbers into consecutive member
 * identifiers, so with firstNumber 400 and firstMember 10, number 402 calls member 12. Every row
 * is reached through table.at, so a number outside 398..1080 throws std::out_of_range.
 */
#include "CatalogueActions.h"

namespace zova::scrpad {

void bindRun(CatalogueTable& table, HostedLanguage control, int32_t firstNumber, int32_t lastNumber,
             int32_t firstMember) {
    for (int32_t n = firstNumber; n <= lastNumber; ++n)
        bindOne(table, n, {control, firstMember + (n - firstNumber), std::nullopt});
}

void bindRuns(CatalogueTable& table, const std::vector<NamedRun>& runs) {
    for (const NamedRun& run : runs)
        for (size_t i = 0; i < run.members.size(); ++i) {
            const auto offset = static_cast<int32_t>(i);
            bindOne(table, run.firstNumber + offset,
                    {run.control, run.firstMember + offset, run.argument});
        }
}

void bindRuns(CatalogueTable& table, HostedLanguage control, const std::vector<MemberRun>& runs) {
    for (const MemberRun& run : runs)
        bindRun(table, control, run.firstNumber, run.lastNumber, run.firstMember);
}

void bindSuffixes(CatalogueTable& table, const SuffixFamily& family) {
    for (size_t i = 0; i < family.action.members.size(); ++i) {
        CatalogueRow& row = table.at(static_cast<size_t>(
            family.firstNumber + static_cast<int32_t>(i) - firstCatalogueNumber));
        // The direct action is cleared so only the suffix action applies; the row keeps a pointer
        // into family, which must outlive the table.
        row.action.reset();
        row.suffixAction = &family.action;
        row.suffix = family.action.members[i].first;
    }
}

void bindOne(CatalogueTable& table, int32_t number, CatalogueAction action) {
    table.at(static_cast<size_t>(number - firstCatalogueNumber)).action = action;
}

const CatalogueTable& catalogueTable() {
    // Built once, on the first call; a module called later overwrites the action rows an earlier
    // one bound to the same number.
    static const CatalogueTable table = [] {
        CatalogueTable t;
        ModJavaScript(t);
        ModVBScript(t);
        ModASP(t);
        ModObjectModel(t);
        ModNetscape(t);
        return t;
    }();
    return table;
}

} // namespace zova::scrpad
