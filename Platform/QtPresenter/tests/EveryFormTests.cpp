// Every form of every registered control, drawn as a window: each control has the widget
// of its kind at its design place inside its container's widget, with its caption and its
// enabled and visible state.
#include "QtTestSupport.h"

#include "Platform/QtPresenter/Looks.h"
#include "Platform/QtPresenter/Pictures.h"

#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/Buttons.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/ImageList.h"
#include "Platform/Forms/SSTab.h"
#include "Platform/Forms/StaticControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace zova::forms::testing {

namespace {

// Loading every registered deliverable registers its forms.
void loadEveryDeliverable() {
    // With an error code, a missing or unreadable folder ends the loop quietly instead of
    // throwing.
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(classRegistryFolder(), ec))
        if (auto entry = findClass(f.path().stem().string()))
            try {
                // A deliverable that fails with an AutomationError is skipped, so the rest still
                // load.
                loadClass(entry->progId);
            } catch (const AutomationError&) {
            }
}

// The widget's class for the control's kind ("QTabBar" and "QToolButton" name what a tab
// control's and a spin button's widget holds); empty for a control drawn without one.
std::string expectedWidget(const FormControl& c) {
    // Two kinds depend on a property: a multi-line TextBox needs a QPlainTextEdit, and a ListView
    // with View 3 needs a QTreeWidget, any other view a QListWidget.
    std::string kind = c.kindName();
    if (kind == "TextBox")
        return c.property(u"MultiLine", Variant::missing()).toBool() ? "QPlainTextEdit"
                                                                     : "QLineEdit";
    if (kind == "ListView")
        return c.property(u"View", Variant::missing()).toLong() == 3 ? "QTreeWidget"
                                                                     : "QListWidget";
    static const std::map<std::string, std::string> kinds = {{"Label", "QLabel"},
                                                             {"ComboBox", "QComboBox"},
                                                             {"ListBox", "QListWidget"},
                                                             {"CheckBox", "QCheckBox"},
                                                             {"OptionButton", "QRadioButton"},
                                                             {"CommandButton", "QPushButton"},
                                                             {"Frame", "QGroupBox"},
                                                             {"PictureBox", "QLabel"},
                                                             {"TreeView", "QTreeWidget"},
                                                             {"TabStrip", "QTabBar"},
                                                             {"SSTab", "QTabBar"},
                                                             {"UpDown", "QToolButton"}};
    auto it = kinds.find(kind);
    // A kind not in the table gives an empty name, which the tests read as a control that must
    // have no view.
    return it == kinds.end() ? "" : it->second;
}

// A tabbed control passes when its widget holds a tab bar, and a spin button when it holds exactly
// two tool buttons; every other kind is checked by class name, so subclasses also pass.
bool isOfKind(QWidget* w, const std::string& expected) {
    if (expected == "QTabBar")
        return w->findChild<QTabBar*>() != nullptr;
    if (expected == "QToolButton")
        return w->findChildren<QToolButton*>().size() == 2;
    return w->inherits(expected.c_str());
}

// Buttons of every sort report their text, group boxes their title and labels their text; any
// other widget reports an empty caption.
QString shownCaption(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

class EveryForm : public QtTest {
protected:
    // Draws each form of every deliverable once, as a window, and hands it on; the number
    // of forms drawn.
    size_t drawEachForm(const std::function<void(const FormDesign&, Form&, FormWindow&)>& look) {
        loadEveryDeliverable();
        std::set<std::string> seen;
        for (const FormDesign* design : registeredForms()) {
            // A design whose name was already drawn is skipped, so the count returned is of
            // distinct form names.
            if (!seen.insert(design->name).second)
                continue;
            SCOPED_TRACE(design->name);
            auto form = std::make_shared<Form>(*design);
            FormWindow window(*form, presenter, nullptr);
            // The window is synced before the checks, so its widgets reflect the form's state.
            window.sync();
            look(*design, *form, window);
        }
        return seen.size();
    }
};

TEST_F(EveryForm, EachControlHasTheWidgetOfItsKindAtItsDesignPlace) {
    int controls = 0;
    size_t forms = drawEachForm([&](const FormDesign& design, Form& form, FormWindow& window) {
        EXPECT_EQ(window.size(), QSize(pixels(design.width), pixels(design.height)));
        EXPECT_EQ(window.windowTitle(), qs(design.caption));
        for (const auto& c : form.controls()) {
            SCOPED_TRACE(c->displayName());
            ControlView* view = window.view(*c);
            std::string expected = expectedWidget(*c);
            if (expected.empty()) {
                EXPECT_EQ(view, nullptr);
                continue;
            }
            ASSERT_NE(view, nullptr);
            ++controls;
            QWidget* w = view->widget();
            EXPECT_TRUE(isOfKind(w, expected))
                << expected << " is " << w->metaObject()->className();
            EXPECT_EQ(w->geometry(), pixels(c->place()));
            // A control with no container is expected directly inside the window.
            QWidget* holder = c->container() ? window.view(*c->container())->widget() : &window;
            EXPECT_EQ(w->parentWidget(), holder);
            // isEnabledTo judges the widget's own state, so a control disabled only through its
            // container is not counted against it.
            EXPECT_EQ(w->isEnabledTo(w->parentWidget()), c->enabled());
            // A visible control must still be hidden when it sits on a tab page that is not
            // current.
            EXPECT_EQ(w->isHidden(), !(c->visible() && window.onCurrentPage(*c)));
            if (c->hasCaption()) {
                QString caption = qs(c->caption());
                auto* label = qobject_cast<QLabel*>(w);
                EXPECT_EQ(shownCaption(w),
                          label && !label->buddy() ? withoutMnemonic(caption) : caption);
            }
        }
    });
    // These lower bounds keep the test from passing when few or no deliverables loaded.
    EXPECT_GT(forms, 50u);
    EXPECT_GT(controls, 400);
}

TEST_F(EveryForm, ATabbedDialogShowsThePageOfItsCurrentTabOnly) {
    loadEveryDeliverable();
    const FormDesign* design = nullptr;
    for (const FormDesign* d : registeredForms())
        if (d->name == "frmWizUrlBuilder")
            design = d;
    ASSERT_NE(design, nullptr);
    auto form = std::make_shared<Form>(*design);
    FormWindow window(*form, presenter, nullptr);
    auto* tabs = dynamic_cast<SSTab*>(form->findControl("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    for (int16_t tab : {0, 1, 0}) {
        tabs->setTab(tab);
        // setTab changes only the model; sync pushes the new page to the widgets before they are
        // checked.
        window.sync();
        EXPECT_EQ(window.widgetOf("PicExternal")->isHidden(), tab != 0);
        EXPECT_EQ(window.widgetOf("PicInternal")->isHidden(), tab != 1);
        EXPECT_EQ(window.widgetOf("SSTab1")->findChild<QTabBar*>()->currentIndex(), tab);
    }
}

TEST_F(EveryForm, EveryPictureThatAFormNamesIsDrawn) {
    std::set<std::string> drawn;
    drawEachForm([&](const FormDesign& design, Form& form, FormWindow& window) {
        for (const auto& c : form.controls()) {
            SCOPED_TRACE(c->displayName());
            String picture;
            // Each image in an image list is looked up by its picture name, or by its key when it
            // has none.
            if (auto* images = dynamic_cast<ImageList*>(c.get())) {
                for (const auto& image : images->listImages().items())
                    EXPECT_TRUE(
                        knowsPicture(image->picture().empty() ? image->key() : image->picture()))
                        << toUtf8(image->key());
            }
            if (auto* button = dynamic_cast<CommandButton*>(c.get()); button) {
                picture = button->picture();
                auto* shown = qobject_cast<QPushButton*>(window.view(*c)->widget());
                // A button shows an icon exactly when it names a picture.
                EXPECT_EQ(shown->icon().isNull(), picture.empty());
            }
            if (auto* box = dynamic_cast<PictureBox*>(c.get()); box) {
                picture = box->picture();
                auto* shown = qobject_cast<QLabel*>(window.view(*c)->widget());
                EXPECT_EQ(shown->pixmap().isNull(), picture.empty());
            }
            if (picture.empty())
                continue;
            EXPECT_TRUE(knowsPicture(picture)) << toUtf8(picture);
            // Forms and controls whose pictures were drawn are recorded as "form.control".
            drawn.insert(design.name + "." + c->displayName());
        }
    });
    // The buttons that browse for a file or a link or choose a colour, and the about box.
    for (const char* control :
         {"frmTagScript.cmdSrc", "frmWizUrlBuilder.cmdSelect", "frmSsiInclude.cmdFile",
          "frmSsiExec.cmdFile", "frmSsiFLastMod.cmdFile", "frmSsiFSize.cmdFile", "frmJscUrl.cmdUrl",
          "frmJscFontColor.cmdSelectColor", "dlgAboutBox.Image1"})
        EXPECT_TRUE(drawn.contains(control)) << control;
}

// The controls of a form that a person reaches with Tab, in the order the form reads: the
// controls of each container in rows from top to bottom (a control that starts above the
// middle of a control of the row shares its row) and left to right within a row, a page of a tabbed
// dialog before the next, and what a container holds right after it. The dialog's buttons stand
// below its fields, so they come after them. Tab controls switch pages and stand apart.
std::vector<const FormControl*> readingOrder(const Form& form) {
    // Controls are grouped by container; the null key gathers those placed directly on the form.
    std::map<const FormControl*, std::vector<const FormControl*>> held;
    for (const auto& c : form.controls())
        held[c->container()].push_back(c.get());
    std::vector<const FormControl*> order;
    std::function<void(const FormControl*)> read = [&](const FormControl* holder) {
        // A copy is sorted, leaving the grouping unchanged for later calls.
        auto controls = held[holder];
        auto middle = [](const FormControl* c) { return c->place().top + c->place().height / 2; };
        // Sorting by page, then top, puts each page's controls together; the stable sort keeps
        // design order among equal keys.
        std::stable_sort(controls.begin(), controls.end(), [](auto* a, auto* b) {
            return std::pair(a->page(), a->place().top) < std::pair(b->page(), b->place().top);
        });
        for (size_t row = 0; row < controls.size();) {
            size_t end = row + 1;
            // A row grows while the next control on the same page starts above the lowest middle
            // seen so far. For example, A at top 100 with height 300 has its middle at 250; B at
            // top 200 joins and, with height 400, moves the middle to 400; C at top 350 joins; D
            // at top 450 starts the next row.
            for (int32_t rowMiddle = middle(controls[row]);
                 end < controls.size() && controls[end]->page() == controls[row]->page() &&
                 controls[end]->place().top < rowMiddle;
                 ++end)
                rowMiddle = std::max(rowMiddle, middle(controls[end]));
            // Within a row, controls are ordered from left to right.
            std::stable_sort(controls.begin() + row, controls.begin() + end,
                             [](auto* a, auto* b) { return a->place().left < b->place().left; });
            row = end;
        }
        for (const FormControl* c : controls) {
            std::string kind = c->kindName();
            if (c->canTakeFocus() && kind != "TabStrip" && kind != "SSTab")
                order.push_back(c);
            // Recursing right after each control puts what a container holds directly after the
            // container; for a control that holds nothing, the call adds nothing.
            read(c);
        }
    };
    read(nullptr);
    return order;
}

std::string names(const std::vector<const FormControl*>& controls) {
    std::string out;
    for (const FormControl* c : controls)
        out += (out.empty() ? "" : " ") + c->displayName();
    return out;
}

TEST_F(EveryForm, TabRunsThroughTheFieldsInReadingOrderThenTheButtons) {
    size_t forms = drawEachForm([&](const FormDesign&, Form& form, FormWindow& window) {
        std::vector<const FormControl*> expected = readingOrder(form);
        std::map<const QWidget*, const FormControl*> byWidget;
        // Controls are matched through the widget that takes their focus; a control without a view
        // is left out.
        for (const FormControl* c : expected)
            if (ControlView* v = window.view(*c))
                byWidget[v->focusWidget()] = c;
        // The window's focus chain, as Tab follows it, from the first field on.
        std::vector<const FormControl*> chain;
        // The walk goes once around the window's focus ring, skipping widgets that belong to no
        // expected control.
        for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
            if (auto it = byWidget.find(w); it != byWidget.end())
                chain.push_back(it->second);
        // The ring is turned to start at the first expected control, so where Qt begins the ring
        // does not matter; if that control is absent, the chain is compared as found.
        if (auto first = std::find(chain.begin(), chain.end(), expected.front());
            first != chain.end())
            std::rotate(chain.begin(), first, chain.end());
        EXPECT_EQ(names(chain), names(expected));
    });
    EXPECT_GT(forms, 50u);
}

} // namespace

} // namespace zova::forms::testing
