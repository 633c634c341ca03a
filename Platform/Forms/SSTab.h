// A tabbed dialog: pages counted from 0, each with a caption, that hold the controls laid
// on them; one page is current. Changing the page, from the program or by a click, raises
// Click with the page that was current before.
#pragma once

#include "FormControl.h"

namespace zova::forms {

class SSTab : public FormControl {
public:
    SSTab();
    const char* kindName() const override { return "SSTab"; }
    bool isContainer() const override { return true; }
    int16_t pageCount() const override { return tabs(); }

    int16_t tab() const { return tab_; }
    // 380 outside 0 to Tabs - 1; Click(previous page) when the page changes.
    void setTab(int16_t tab);
    int16_t tabs() const { return static_cast<int16_t>(pages_.size()); }
    // At least one page; the current page stays within them.
    void setTabs(int16_t count);
    String tabCaption(int16_t tab) const { return page(tab).caption; }
    void setTabCaption(int32_t tab, String caption) override;
    bool tabEnabled(int16_t tab) const { return page(tab).enabled; }
    void setTabEnabled(int16_t tab, bool on) { page(tab).enabled = on; }
    bool tabVisible(int16_t tab) const { return page(tab).visible; }
    void setTabVisible(int16_t tab, bool on) { page(tab).visible = on; }

    std::function<void(int16_t PreviousTab)> onClick;

    // Tab, Tabs, TabCaption(n), TabEnabled(n), TabVisible(n).
    Variant property(StringView name, const Variant& index) const override;
    // ("Tabs", n), ("Tab", n), ("TabCaption", "a|b|...") the captions from page 0.
    void design(StringView setting, const Variant& value) override;
    // `tab CTRL N`: a click on page N, which must be shown and enabled.
    void switchTab(int32_t tab) override;

private:
    struct Page {
        String caption;
        bool enabled = true;
        bool visible = true;
    };
    const Page& page(int32_t tab) const;
    Page& page(int32_t tab);

    std::vector<Page> pages_;
    int16_t tab_ = 0;
};

} // namespace zova::forms
