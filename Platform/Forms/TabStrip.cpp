#include "TabStrip.h"

#include "ImageList.h"

namespace zova::forms {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}
} // namespace

bool Tab::selected() const {
    return strip_->selected_ == this;
}

Variant Tab::property(StringView name, const Variant& index) const {
    if (is(name, "Caption"))
        return Variant(caption_);
    if (is(name, "Tag"))
        return Variant(tag_);
    if (is(name, "Selected"))
        return Variant(selected());
    return CollectionMember::property(name, index);
}

Tab& TabStrip::addTab(const Variant& index, const Variant& key, const Variant& caption) {
    int32_t at = insertionIndex(index, tabs_.count());
    tabs_.checkNewKey(key);
    auto tab = std::make_shared<Tab>(*this);
    tab->caption_ = caption.isMissing() ? String() : caption.toString();
    Tab* raw = tab.get();
    tabs_.insert(at, std::move(tab), key);
    if (!selected_)
        selected_ = raw;
    return *raw;
}

void TabStrip::removeTab(const Variant& indexOrKey) {
    Tab& tab = tabs_.item(indexOrKey);
    bool wasSelected = selected_ == &tab;
    tabs_.remove(&tab);
    if (wasSelected)
        selected_ = tabs_.count() > 0 ? tabs_.items().front().get() : nullptr;
}

void TabStrip::setSelectedItem(Tab& tab) {
    if (selected_ == &tab)
        return;
    selected_ = &tab;
    if (onClick)
        onClick();
}

void TabStrip::setTabCaption(int32_t tab, String caption) {
    tabs_.item(Variant(tab)).setCaption(std::move(caption));
}

const PropertyHolder* TabStrip::child(StringView name, const Variant& index) const {
    if (is(name, "Tabs"))
        return tabs_.reach(index);
    if (is(name, "SelectedItem")) {
        if (!selected_)
            throw AutomationError(err::ObjectNotSet);
        return selected_;
    }
    return FormControl::child(name, index);
}

void TabStrip::design(StringView setting, const Variant& value) {
    if (is(setting, "Tab"))
        addTab(Variant::missing(), Variant::missing(), value);
    else
        FormControl::design(setting, value);
}

void TabStrip::switchTab(int32_t tab) {
    if (tab < 0 || tab >= tabs_.count())
        throw AuthorError(displayName() + " has no tab " + std::to_string(tab));
    takeFocusForAuthor();
    setSelectedItem(*tabs_.items()[static_cast<size_t>(tab)]);
}

} // namespace zova::forms
