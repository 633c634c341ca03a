#include "CatalogueActions.h"

namespace zova::scrpad {

void bindRun(CatalogueTable& table, HostedLanguage control, int32_t firstNumber, int32_t lastNumber,
             int32_t firstMember) {
    for (int32_t n = firstNumber; n <= lastNumber; ++n)
        bindOne(table, n, {control, firstMember + (n - firstNumber), std::nullopt});
}

void bindOne(CatalogueTable& table, int32_t number, CatalogueAction action) {
    table.at(static_cast<size_t>(number - firstCatalogueNumber)).action = action;
}

void bindSuffix(CatalogueTable& table, int32_t number, const SuffixAction& action, String suffix) {
    CatalogueRow& row = table.at(static_cast<size_t>(number - firstCatalogueNumber));
    row.action.reset();
    row.suffixAction = &action;
    row.suffix = std::move(suffix);
}

const CatalogueTable& catalogueTable() {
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
