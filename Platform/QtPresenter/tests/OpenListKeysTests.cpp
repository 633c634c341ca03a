// The first key in an open list with nothing chosen: Down chooses the first item, Home the
// first, End the last, Page Down the item a page down from the top and Page Up the top one,
// in a combo box's open list as in a list box; with an item chosen, the page keys go a page
// down or up from it. The choice reaches the model as a Click.
#include "QtTestSupport.h"

#include "Platform/Forms/Buttons.h"
#include "Platform/Forms/ComboBox.h"
#include "Platform/Forms/ListBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <string_view>

namespace zova::forms::testing {

namespace {

constexpr int itemCount = 100;

ControlDesign listDesign(ControlFactory kind, const char* name, Twips place,
                         std::vector<DesignSetting> settings) {
    for (int i = 0; i < itemCount; ++i)
        settings.push_back({u"List", fromUtf8("w" + std::to_string(100 + i))});
    return {kind, name, "", place, u"", std::move(settings)};
}

const FormDesign& design() {
    static const FormDesign d{
        .name = "frmOpenLists",
        .caption = u"Open lists",
        .width = 7200,
        .height = 3000,
        .controls =
            {
                listDesign(make<ComboBox>, "CWord", {120, 120, 2000, 315},
                           {{u"Style", int16_t(vbComboDropdown)}}),
                listDesign(make<ComboBox>, "CPick", {2280, 120, 2000, 315},
                           {{u"Style", int16_t(vbComboDropdownList)}}),
                listDesign(make<ListBox>, "LWord", {4440, 120, 2000, 2000}, {}),
                {make<CommandButton>, "cmdOk", "", {4440, 2400, 1095, 315}, u"OK"},
            },
    };
    return d;
}

// Each Click logs the item the list's control then holds.
class frmOpenLists : public Form {
public:
    frmOpenLists() : Form(design()) {
        CWord.wire().onClick = [this] { clicks.push_back(CWord->listIndex()); };
        CPick.wire().onClick = [this] { clicks.push_back(CPick->listIndex()); };
        LWord.wire().onClick = [this] { clicks.push_back(LWord->listIndex()); };
        cmdOk.wire().onClick = [this] { hide(); };
    }
    std::vector<int32_t> clicks;
    Ctl<ComboBox> CWord{this, "CWord"};
    Ctl<ComboBox> CPick{this, "CPick"};
    Ctl<ListBox> LWord{this, "LWord"};
    Ctl<CommandButton> cmdOk{this, "cmdOk"};
};

struct Opening {
    const char* control;
    Qt::FocusReason focus = Qt::TabFocusReason;
};

class OpenListKeys : public QtTest {
protected:
    // Opens the list of CONTROL on a fresh form (a combo box's drop-down list, or the list
    // box given the focus by Tab or the mouse), the item CHOSEN chosen in it first (-1:
    // none), and presses the KEYS there; a combo box's list takes its item with Enter.
    // Returns the items the Clicks reported once the list was open.
    std::vector<int32_t> press(const Opening& opening, std::vector<Qt::Key> keys,
                               int32_t chosen = -1) {
        auto form = std::make_shared<frmOpenLists>();
        if (chosen >= 0) {
            if (std::string_view(opening.control) == "LWord")
                form->LWord->setListIndex(chosen);
            else
                (opening.control == std::string_view("CWord") ? form->CWord : form->CPick)
                    ->setListIndex(chosen);
        }
        onShown([&](FormWindow& w) {
            form->clicks.clear();
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            QWidget* widget = w.widgetOf(opening.control);
            QWidget* target = widget;
            widget->setFocus(opening.focus);
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                combo->showPopup();
                target = combo->view();
                keys.push_back(Qt::Key_Return);
            }
            for (Qt::Key key : keys)
                QTest::keyClick(target, key);
            QTest::mouseClick(w.widgetOf("cmdOk"), Qt::LeftButton);
        });
        form->showModal();
        return form->clicks;
    }
};

TEST_F(OpenListKeys, TheFirstKeyWithNothingChosenMovesFromTheTop) {
    struct FirstKey {
        const char* name;
        Qt::Key key;
        int32_t chosen; // -1: a page down from the first item
    };
    const FirstKey firstKeys[]{
        {"Down", Qt::Key_Down, 0},           {"Up", Qt::Key_Up, 0},
        {"Home", Qt::Key_Home, 0},           {"End", Qt::Key_End, itemCount - 1},
        {"Page Down", Qt::Key_PageDown, -1}, {"Page Up", Qt::Key_PageUp, 0}};
    // The list box given the focus with the mouse has no current item, as a combo box's list.
    for (const Opening& control : {Opening{"CWord"}, Opening{"CPick"}, Opening{"LWord"},
                                   Opening{"LWord", Qt::MouseFocusReason}}) {
        SCOPED_TRACE(std::string(control.control) +
                     (control.focus == Qt::MouseFocusReason ? " (mouse)" : ""));
        // A page down from the first item, chosen first with Down: inside the list.
        std::vector<int32_t> paged = press(control, {Qt::Key_Down, Qt::Key_PageDown});
        ASSERT_FALSE(paged.empty());
        int32_t page = paged.back();
        EXPECT_GT(page, 0);
        EXPECT_LT(page, itemCount - 1);
        for (const FirstKey& k : firstKeys) {
            SCOPED_TRACE(k.name);
            EXPECT_EQ(press(control, {k.key}),
                      std::vector<int32_t>{k.chosen < 0 ? page : k.chosen});
        }
    }
}

TEST_F(OpenListKeys, APageKeyWithAnItemChosenMovesFromIt) {
    constexpr int32_t chosen = 50;
    // The item chosen last; -1 when none was.
    const auto last = [](const std::vector<int32_t>& clicks) {
        return clicks.empty() ? -1 : clicks.back();
    };
    for (const Opening& control : {Opening{"CWord"}, Opening{"CPick"}, Opening{"LWord"},
                                   Opening{"LWord", Qt::MouseFocusReason}}) {
        SCOPED_TRACE(std::string(control.control) +
                     (control.focus == Qt::MouseFocusReason ? " (mouse)" : ""));
        // A page from the first item, chosen first with Down.
        const int32_t page = last(press(control, {Qt::Key_Down, Qt::Key_PageDown}));
        ASSERT_GT(page, 1);
        ASSERT_LT(chosen + page, itemCount - 1);
        EXPECT_EQ(press(control, {Qt::Key_PageDown}, chosen), std::vector<int32_t>{chosen + page});
        EXPECT_EQ(press(control, {Qt::Key_PageUp}, chosen), std::vector<int32_t>{chosen - page});
        // Chosen in the open list with the arrows, then a page on from there.
        EXPECT_EQ(last(press(control, {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown}, chosen)),
                  chosen + 2 + page);
        EXPECT_EQ(last(press(control, {Qt::Key_Up, Qt::Key_PageUp}, chosen)), chosen - 1 - page);
    }
}

} // namespace

} // namespace zova::forms::testing
