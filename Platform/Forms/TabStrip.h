// A tab strip: a row of tabs, one of them selected; choosing another raises Click.
#pragma once

#include "FormControl.h"
#include "KeyedCollection.h"

namespace zova::forms {

class TabStrip;

class Tab : public CollectionMember {
public:
    explicit Tab(TabStrip& strip) : strip_(&strip) {}
    const String& caption() const { return caption_; }
    void setCaption(String caption) { caption_ = std::move(caption); }
    const String& tag() const { return tag_; }
    void setTag(String tag) { tag_ = std::move(tag); }
    bool selected() const;

    // Caption, Key, Index, Tag, Selected.
    Variant property(StringView name, const Variant& index) const override;

private:
    friend class TabStrip;
    TabStrip* strip_;
    String caption_;
    String tag_;
};

class TabStrip : public FormControl {
public:
    const char* kindName() const override { return "TabStrip"; }

    // Tabs.Add(Index, Key, Caption); the first tab is the selected one.
    Tab& addTab(const Variant& index = Variant::missing(), const Variant& key = Variant::missing(),
                const Variant& caption = Variant::missing());
    void removeTab(const Variant& indexOrKey);
    Tab& tab(const Variant& indexOrKey) const { return tabs_.item(indexOrKey); }
    const KeyedCollection<Tab>& tabs() const { return tabs_; }

    Tab* selectedItem() const { return selected_; }
    // Selects the tab, from the program as by a click: Click when it was not selected.
    void setSelectedItem(Tab& tab);
    // The caption of tab n, counted from 1.
    void setTabCaption(int32_t tab, String caption) override;

    std::function<void()> onClick;

    // Tabs(...) and SelectedItem as steps of a path.
    const PropertyHolder* child(StringView name, const Variant& index) const override;
    // ("Tab", caption) adds a tab, in order.
    void design(StringView setting, const Variant& value) override;
    // `tab CTRL N`: a click on tab N, counted from 0.
    void switchTab(int32_t tab) override;

private:
    friend class Tab;
    KeyedCollection<Tab> tabs_;
    Tab* selected_ = nullptr;
};

} // namespace zova::forms
