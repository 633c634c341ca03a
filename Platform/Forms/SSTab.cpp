#include "SSTab.h"

namespace zova::forms {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}
} // namespace

SSTab::SSTab() : pages_(3) {}

const SSTab::Page& SSTab::page(int32_t tab) const {
    if (tab < 0 || tab >= tabs())
        throw AutomationError(err::InvalidPropertyValue);
    return pages_[static_cast<size_t>(tab)];
}

SSTab::Page& SSTab::page(int32_t tab) {
    return const_cast<Page&>(static_cast<const SSTab*>(this)->page(tab));
}

void SSTab::setTab(int16_t tab) {
    page(tab);
    if (tab == tab_)
        return;
    int16_t previous = tab_;
    tab_ = tab;
    if (onClick)
        onClick(previous);
}

void SSTab::setTabs(int16_t count) {
    if (count < 1)
        throw AutomationError(err::InvalidPropertyValue);
    pages_.resize(static_cast<size_t>(count));
    if (tab_ >= count)
        tab_ = static_cast<int16_t>(count - 1);
}

void SSTab::setTabCaption(int32_t tab, String caption) {
    page(tab).caption = std::move(caption);
}

Variant SSTab::property(StringView name, const Variant& index) const {
    if (is(name, "Tab"))
        return Variant(tab_);
    if (is(name, "Tabs"))
        return Variant(tabs());
    if (is(name, "TabCaption"))
        return Variant(page(index.toLong()).caption);
    if (is(name, "TabEnabled"))
        return Variant(page(index.toLong()).enabled);
    if (is(name, "TabVisible"))
        return Variant(page(index.toLong()).visible);
    return FormControl::property(name, index);
}

void SSTab::design(StringView setting, const Variant& value) {
    if (is(setting, "Tabs")) {
        setTabs(value.toInteger());
    } else if (is(setting, "Tab")) {
        page(value.toInteger());
        tab_ = value.toInteger();
    } else if (is(setting, "TabCaption")) {
        String captions = value.toString();
        size_t start = 0;
        for (int16_t t = 0; start <= captions.size(); ++t) {
            size_t bar = captions.find(u'|', start);
            setTabCaption(t, captions.substr(start, bar - start));
            if (bar == String::npos)
                break;
            start = bar + 1;
        }
    } else {
        FormControl::design(setting, value);
    }
}

void SSTab::switchTab(int32_t tab) {
    if (tab < 0 || tab >= tabs() || !page(tab).visible || !page(tab).enabled)
        throw AuthorError(displayName() + " has no page " + std::to_string(tab) +
                          " that can be chosen");
    takeFocusForAuthor();
    setTab(static_cast<int16_t>(tab));
}

} // namespace zova::forms
