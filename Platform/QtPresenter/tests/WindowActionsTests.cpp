// The person's input on real widgets reaches the model as the author's actions (the same
// events in the same order as a script gives), and what the program changes in the model
// shows in the widgets at once.
#include "QtTestSupport.h"

#include "Platform/Forms/Buttons.h"
#include "Platform/Forms/ComboBox.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/ImageList.h"
#include "Platform/Forms/ListBox.h"
#include "Platform/Forms/ListView.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/StaticControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/TextBox.h"
#include "Platform/Forms/TreeView.h"
#include "Platform/Forms/UpDown.h"
#include "Platform/QtPresenter/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace zova::forms::testing {

namespace {

const FormDesign& design() {
    static const FormDesign d{
        .name = "frmWindowActions",
        .caption = u"Window actions",
        .width = 9000,
        .height = 6000,
        .controls =
            {
                {make<Label>, "Label1", "", {120, 120, 1200, 255}, u"&Name:", {{u"TabIndex", 0}}},
                {make<TextBox>, "CName", "", {1440, 120, 2000, 315}, u"", {{u"TabIndex", 1}}},
                {make<TextBox>,
                 "CPass",
                 "",
                 {1440, 480, 2000, 315},
                 u"",
                 {{u"PasswordChar", u"*"}, {u"TabIndex", 2}}},
                {make<TextBox>,
                 "CNotes",
                 "",
                 {120, 840, 3300, 900},
                 u"",
                 {{u"MultiLine", true}, {u"ScrollBars", int16_t(2)}}},
                {make<ComboBox>,
                 "CKind",
                 "",
                 {3600, 120, 2000, 315},
                 u"",
                 {{u"Style", int16_t(2)}, {u"List", u"alpha"}, {u"List", u"beta"}}},
                {make<ListBox>,
                 "LItems",
                 "",
                 {3600, 480, 2000, 900},
                 u"",
                 {{u"List", u"one"}, {u"List", u"two"}}},
                {make<Frame>, "Frame1", "", {5760, 120, 3000, 700}, u"Run at"},
                {make<OptionButton>, "ORun", "Frame1", {120, 240, 1200, 255}, u"&Server", {}, 0},
                {make<OptionButton>,
                 "ORun",
                 "Frame1",
                 {1440, 240, 1200, 255},
                 u"C&lient",
                 {{u"Value", true}},
                 1},
                {make<CheckBox>, "CCheck", "", {5760, 960, 2000, 255}, u"&Check"},
                {make<ImageList>,
                 "Pics",
                 "",
                 {},
                 u"",
                 {{u"ListImage", u"Closed"}, {u"ListImage", u"Open"}}},
                {make<TreeView>,
                 "Tree",
                 "",
                 {120, 1920, 2800, 1800},
                 u"",
                 {{u"ImageList", u"Pics"}}},
                {make<ListView>,
                 "Files",
                 "",
                 {3120, 1920, 3000, 1800},
                 u"",
                 {{u"View", int16_t(lvwReport)},
                  {u"ColumnHeader", u"Name"},
                  {u"ColumnHeader", u"Size"}}},
                {make<TabStrip>,
                 "Tabs",
                 "",
                 {6240, 1920, 2600, 1200},
                 u"",
                 {{u"Tab", u"One"}, {u"Tab", u"Two"}}},
                {make<TextBox>, "CCount", "", {6240, 3240, 1000, 315}, u"", {{u"Text", u"0"}}},
                {make<UpDown>,
                 "Spin",
                 "",
                 {7260, 3240, 255, 315},
                 u"",
                 {{u"BuddyControl", u"CCount"}, {u"Min", 0}, {u"Max", 5}}},
                {make<CommandButton>,
                 "cmdOk",
                 "",
                 {6240, 5400, 1095, 315},
                 u"&OK",
                 {{u"Default", true}}},
                {make<CommandButton>,
                 "cmdCancel",
                 "",
                 {7440, 5400, 1095, 315},
                 u"Cancel",
                 {{u"Cancel", true}}},
            },
    };
    return d;
}

class frmWindowActions : public Form {
public:
    frmWindowActions() : Form(design()) {
        CName.wire().onKeyPress = [this](int16_t& key) {
            log.push_back("CName_KeyPress(" + std::to_string(key) + ")");
            if (key == 'x')
                key = 0;
        };
        CName.wire().onChange = [this] {
            log.push_back("CName_Change " + toUtf8(CName->text()));
            Label1->setCaption(u"&Name (" + CName->text() + u"):");
        };
        CKind.wire().onClick = [this] { log.push_back("CKind_Click " + toUtf8(CKind->text())); };
        LItems.wire().onClick = [this] { log.push_back("LItems_Click"); };
        LItems.wire().onDblClick = [this] { log.push_back("LItems_DblClick"); };
        for (auto* o : ORun.wire())
            o->onClick = [this, o] { log.push_back("ORun_Click " + o->displayName()); };
        CCheck.wire().onClick = [this] {
            log.push_back("CCheck_Click " + std::to_string(CCheck->value()));
            cmdOk->setEnabled(CCheck->value() == vbUnchecked);
        };
        Tree.wire().onNodeClick = [this](Node& n) {
            log.push_back("Tree_NodeClick " + toUtf8(n.text()));
        };
        Tree.wire().onDblClick = [this] { log.push_back("Tree_DblClick"); };
        Tree.wire().onExpand = [this](Node& n) {
            log.push_back("Tree_Expand " + toUtf8(n.text()));
        };
        Files.wire().onItemClick = [this](ListItem& i) {
            log.push_back("Files_ItemClick " + toUtf8(i.text()));
        };
        Files.wire().onDblClick = [this] { log.push_back("Files_DblClick"); };
        Files.wire().onColumnClick = [this](ColumnHeader& c) {
            log.push_back("Files_ColumnClick " + toUtf8(c.text()));
        };
        Tabs.wire().onClick = [this] {
            log.push_back("Tabs_Click " + toUtf8(Tabs->selectedItem()->caption()));
        };
        Spin.wire().onUpClick = [this] { log.push_back("Spin_UpClick " + toUtf8(CCount->text())); };
        cmdOk.wire().onClick = [this] {
            log.push_back("cmdOk_Click");
            hide();
        };
        cmdCancel.wire().onClick = [this] {
            log.push_back("cmdCancel_Click");
            hide();
        };
    }
    std::vector<std::string> log;
    bool refuseClose = true;

    Ctl<Label> Label1{this, "Label1"};
    Ctl<TextBox> CName{this, "CName"};
    Ctl<TextBox> CPass{this, "CPass"};
    Ctl<TextBox> CNotes{this, "CNotes"};
    Ctl<ComboBox> CKind{this, "CKind"};
    Ctl<ListBox> LItems{this, "LItems"};
    CtlArray<OptionButton> ORun{this, "ORun"};
    Ctl<CheckBox> CCheck{this, "CCheck"};
    Ctl<TreeView> Tree{this, "Tree"};
    Ctl<ListView> Files{this, "Files"};
    Ctl<TabStrip> Tabs{this, "Tabs"};
    Ctl<TextBox> CCount{this, "CCount"};
    Ctl<UpDown> Spin{this, "Spin"};
    Ctl<CommandButton> cmdOk{this, "cmdOk"};
    Ctl<CommandButton> cmdCancel{this, "cmdCancel"};

protected:
    void Form_Load() override {
        Node& root = Tree->add(Variant::missing(), Variant::missing(), Variant(String(u"r")),
                               Variant(String(u"Objects")));
        Tree->add(Variant(String(u"r")), Variant(tvwChild), Variant(String(u"w")),
                  Variant(String(u"window")));
        (void)root;
        ListItem& a =
            Files->addItem(Variant::missing(), Variant::missing(), Variant(String(u"a.htm")));
        a.setSubItem(1, u"12");
        Files->addItem(Variant::missing(), Variant::missing(), Variant(String(u"b.js")));
    }
    void Form_QueryUnload(int16_t& cancel, int16_t mode) override {
        log.push_back("Form_QueryUnload " + std::to_string(mode));
        if (refuseClose) {
            cancel = 1;
            refuseClose = false;
        }
    }
};

template <class W> W* widget(FormWindow& w, const char* name) {
    auto* found = qobject_cast<W*>(w.widgetOf(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

bool contains(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

class WindowActions : public QtTest {};

TEST_F(WindowActions, TypingGoesThroughKeyPressThenChangeAndShowsTheModel) {
    auto form = std::make_shared<frmWindowActions>();
    onShown([&](FormWindow& w) {
        auto* name = widget<QLineEdit>(w, "CName");
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(name, "abx");
        // The zeroed key is not typed; each typed key raised KeyPress, then Change.
        EXPECT_EQ(toUtf8(form->CName->text()), "ab");
        EXPECT_EQ(name->text(), "ab");
        // What the handler wrote in the model shows at once.
        EXPECT_EQ(widget<QLabel>(w, "Label1")->text(), "&Name (ab):");
        QTest::keyClick(name, Qt::Key_Backspace);
        EXPECT_EQ(name->text(), "a");
        // The program's text shows, and a selection made in the widget is the model's.
        form->CName->setText(u"hello");
        presenter.syncAll();
        EXPECT_EQ(name->text(), "hello");
        name->setSelection(1, 3);
        EXPECT_EQ(form->CName->selStart(), 1);
        EXPECT_EQ(form->CName->selLength(), 3);
        QTest::keyClicks(name, "Z");
        EXPECT_EQ(toUtf8(form->CName->text()), "hZo");
        // A fixed light background keeps dark text under a dark desktop palette, and a
        // fixed dark one light text.
        QPalette dark = name->palette();
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Base, Qt::black);
        name->setPalette(dark);
        form->CName->setBackColor(0x00FFFF);
        presenter.syncAll();
        EXPECT_EQ(name->palette().color(QPalette::Text), QColor(Qt::black));
        form->CName->setBackColor(0x400000);
        presenter.syncAll();
        EXPECT_EQ(name->palette().color(QPalette::Text), QColor(Qt::white));
        // A password box shows the model's text masked.
        form->CPass->setText(u"secret");
        presenter.syncAll();
        EXPECT_EQ(widget<QLineEdit>(w, "CPass")->echoMode(), QLineEdit::Password);
        // A multi-line box shows the model's CR LF as one line break; positions in the
        // widget are the model's positions.
        auto* notes = widget<QPlainTextEdit>(w, "CNotes");
        form->CNotes->setText(u"a\r\nb");
        presenter.syncAll();
        EXPECT_EQ(notes->toPlainText(), "a\nb");
        notes->setFocus(Qt::MouseFocusReason);
        QTextCursor end = notes->textCursor();
        end.movePosition(QTextCursor::End);
        notes->setTextCursor(end);
        EXPECT_EQ(form->CNotes->selStart(), 4);
        QTest::keyClicks(notes, "c");
        EXPECT_EQ(form->CNotes->text(), u"a\r\nbc");
        EXPECT_EQ(notes->toPlainText(), "a\nbc");
        EXPECT_EQ(notes->textCursor().position(), 4);
        QTest::mouseClick(widget<QPushButton>(w, "cmdOk"), Qt::LeftButton);
    });
    form->showModal();
    std::vector<std::string> typed(form->log.begin(), form->log.begin() + 5);
    EXPECT_EQ(typed, (std::vector<std::string>{"CName_KeyPress(97)", "CName_Change a",
                                               "CName_KeyPress(98)", "CName_Change ab",
                                               "CName_KeyPress(120)"}));
    EXPECT_EQ(form->log.back(), "cmdOk_Click");
    EXPECT_FALSE(form->visible());
}

TEST_F(WindowActions, ClicksChoicesAndDoubleClicksRaiseTheAuthorsEvents) {
    auto form = std::make_shared<frmWindowActions>();
    onShown([&](FormWindow& w) {
        auto* kind = widget<QComboBox>(w, "CKind");
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_Down);
        EXPECT_EQ(form->CKind->listIndex(), 0);

        auto* items = widget<QListWidget>(w, "LItems");
        QRect second = items->visualItemRect(items->item(1));
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, second.center());
        EXPECT_EQ(form->LItems->listIndex(), 1);
        QTest::mouseDClick(items->viewport(), Qt::LeftButton, {}, second.center());

        QTest::mouseClick(widget<QRadioButton>(w, "ORun(0)"), Qt::LeftButton);
        EXPECT_TRUE(form->ORun(0).value());
        EXPECT_FALSE(form->ORun(1).value());
        EXPECT_FALSE(widget<QRadioButton>(w, "ORun(1)")->isChecked());

        // The check box's handler disables OK: the button shows it at once.
        QTest::mouseClick(widget<QCheckBox>(w, "CCheck"), Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(form->CCheck->value(), vbChecked);
        EXPECT_FALSE(widget<QPushButton>(w, "cmdOk")->isEnabled());

        auto* tree = widget<QTreeWidget>(w, "Tree");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(root).center());
        EXPECT_EQ(form->Tree->selectedItem()->text(), u"Objects");
        root->setExpanded(true);
        EXPECT_TRUE(form->Tree->node(Variant(String(u"r"))).expanded());
        QTreeWidgetItem* child = root->child(0);
        ASSERT_NE(child, nullptr);
        tree->doItemsLayout();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(child).center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                           tree->visualItemRect(child).center());
        EXPECT_EQ(form->Tree->selectedItem()->text(), u"window");

        auto* files = widget<QTreeWidget>(w, "Files");
        ASSERT_EQ(files->topLevelItemCount(), 2);
        EXPECT_EQ(files->topLevelItem(0)->text(1), "12");
        QRect b = files->visualItemRect(files->topLevelItem(1));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, b.center());
        EXPECT_EQ(form->Files->selectedItem()->text(), u"b.js");
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, b.center());
        QHeaderView* header = files->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));

        auto* tabs = w.widgetOf("Tabs")->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        EXPECT_EQ(form->Tabs->selectedItem()->caption(), u"Two");

        auto* up = w.widgetOf("Spin")->findChild<QToolButton*>("up");
        ASSERT_NE(up, nullptr);
        QTest::mouseClick(up, Qt::LeftButton);
        EXPECT_EQ(form->Spin->value(), 1);
        EXPECT_EQ(widget<QLineEdit>(w, "CCount")->text(), "1");

        // The close box asks the form: refused once, then Escape presses Cancel.
        w.close();
        EXPECT_TRUE(form->visible());
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    form->showModal();
    const auto& log = form->log;
    for (const char* line :
         {"CKind_Click alpha", "LItems_Click", "LItems_DblClick", "ORun_Click ORun(0)",
          "CCheck_Click 1", "Tree_NodeClick Objects", "Tree_Expand Objects",
          "Tree_NodeClick window", "Tree_DblClick", "Files_ItemClick b.js", "Files_DblClick",
          "Files_ColumnClick Size", "Tabs_Click Two", "Spin_UpClick 1", "Form_QueryUnload 0",
          "cmdCancel_Click"})
        EXPECT_TRUE(contains(log, line)) << line;
    // A double-click on an item is its click, then the double-click, as in a script.
    auto at = [&](const std::string& l) { return std::find(log.begin(), log.end(), l); };
    EXPECT_LT(at("Tree_NodeClick window"), at("Tree_DblClick"));
    EXPECT_EQ(log.back(), "cmdCancel_Click");
}

TEST_F(WindowActions, TheKeyboardMovesTheFocusInTabIndexOrderAndSelectsABoxsText) {
    auto form = std::make_shared<frmWindowActions>();
    onShown([&](FormWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The form's first focus: the first control of the tab order that takes it.
        EXPECT_EQ(form->activeControl(), &*form->CName);
        EXPECT_EQ(QApplication::focusWidget(), w.widgetOf("CName"));
        form->CPass->setText(u"pw");
        presenter.syncAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form->activeControl(), &*form->CPass);
        EXPECT_EQ(form->CPass->selLength(), 2);
        // The program moves the focus: the widget follows.
        form->CNotes->setFocus();
        presenter.syncAll();
        EXPECT_EQ(QApplication::focusWidget(), w.widgetOf("CNotes"));
        // Enter in a one-line box presses the default button.
        form->CName->setFocus();
        presenter.syncAll();
        QTest::keyClick(w.widgetOf("CName"), Qt::Key_Return);
    });
    form->showModal();
    EXPECT_EQ(form->log.back(), "cmdOk_Click");
}

// Each change the program makes to a tree shows in its widget at the next sync, one after
// another in the same window.
TEST_F(WindowActions, EveryChangeTheProgramMakesToATreeShows) {
    auto form = std::make_shared<frmWindowActions>();
    onShown([&](FormWindow& w) {
        auto* tree = widget<QTreeWidget>(w, "Tree");
        TreeView& model = *form->Tree;
        auto key = [](const char16_t* k) { return Variant(String(k)); };
        auto texts = [](QTreeWidgetItem* parent, QTreeWidget* t) {
            QStringList out;
            const int n = parent ? parent->childCount() : t->topLevelItemCount();
            for (int i = 0; i < n; ++i)
                out << (parent ? parent->child(i) : t->topLevelItem(i))->text(0);
            return out.join(",");
        };
        auto shows = [](QTreeWidgetItem* item, const char16_t* picture) {
            return item->icon(0).pixmap(16).toImage() == namedPicture(picture).pixmap(16).toImage();
        };
        struct Change {
            const char* what;
            std::function<void()> make;
            std::function<bool()> shown;
        };
        const std::vector<Change> changes = {
            {"a node's text", [&] { model.node(key(u"w")).setText(u"frame"); },
             [&] { return texts(tree->topLevelItem(0), tree) == "frame"; }},
            {"a root added",
             [&] {
                 model.add(Variant::missing(), Variant::missing(), key(u"z"),
                           Variant(String(u"zeta")), key(u"Closed"), key(u"Open"));
             },
             [&] {
                 return texts(nullptr, tree) == "Objects,zeta" &&
                        shows(tree->topLevelItem(1), u"Closed");
             }},
            {"a child added",
             [&] { model.add(key(u"r"), Variant(tvwChild), key(u"a"), Variant(String(u"alpha"))); },
             [&] { return texts(tree->topLevelItem(0), tree) == "frame,alpha"; }},
            {"a child added by a walk",
             [&] {
                 model.addChild(model.node(key(u"r")), MemberKey(String(u"b")), u"beta", Variant(),
                                Variant());
             },
             [&] { return texts(tree->topLevelItem(0), tree) == "frame,alpha,beta"; }},
            {"the children sorted", [&] { model.node(key(u"r")).setSorted(true); },
             [&] { return texts(tree->topLevelItem(0), tree) == "alpha,beta,frame"; }},
            {"a node expanded", [&] { model.node(key(u"r")).setExpanded(true); },
             [&] { return tree->topLevelItem(0)->isExpanded(); }},
            {"a node collapsed", [&] { model.node(key(u"r")).setExpanded(false); },
             [&] { return !tree->topLevelItem(0)->isExpanded(); }},
            // A selected node shows its selected picture.
            {"a node selected", [&] { model.node(key(u"z")).setSelected(true); },
             [&] {
                 return tree->currentItem() == tree->topLevelItem(1) &&
                        shows(tree->topLevelItem(1), u"Open");
             }},
            {"the selected item set", [&] { model.setSelectedItem(&model.node(key(u"r"))); },
             [&] {
                 return tree->currentItem() == tree->topLevelItem(0) &&
                        shows(tree->topLevelItem(1), u"Closed");
             }},
            // A click selects as the program does.
            {"a node clicked", [&] { model.clickNode(model.node(key(u"z"))); },
             [&] {
                 return tree->currentItem() == tree->topLevelItem(1) &&
                        shows(tree->topLevelItem(1), u"Open");
             }},
            {"a node removed", [&] { model.remove(key(u"a")); },
             [&] { return texts(tree->topLevelItem(0), tree) == "beta,frame"; }},
            {"every node removed", [&] { model.clear(); },
             [&] { return tree->topLevelItemCount() == 0; }},
        };
        for (const Change& change : changes) {
            change.make();
            presenter.syncAll();
            EXPECT_TRUE(change.shown()) << change.what;
        }
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    form->refuseClose = false;
    form->showModal();
}

// `zova run --gui`: the windows show what the script does, and the person takes over where
// the script's actions run out; what the script left unanswered is asked in windows.
TEST_F(WindowActions, AScriptPlaysOnTheWindowAndThePersonTakesOver) {
    std::vector<std::string> transcript;
    ScriptedPresenter script({[&](const std::string& l) { transcript.push_back(l); }, nullptr});
    script.setLiveView(&presenter);
    presenter.setPace(0);
    setPresenter(&script);
    auto form = std::make_shared<frmWindowActions>();
    script.author("frmWindowActions").type("CName", u"ab").print("CName.Text");
    // Once the script has played its actions, the person finishes the form: the window
    // shows the script's typing.
    std::function<void(FormWindow*)> person = [&](FormWindow* w) {
        if (transcript.size() < 2) {
            QTimer::singleShot(5, w, [&, w] { person(w); });
            return;
        }
        EXPECT_EQ(qobject_cast<QLineEdit*>(w->widgetOf("CName"))->text(), "ab");
        QTest::mouseClick(w->widgetOf("cmdOk"), Qt::LeftButton);
    };
    presenter.setOnShown([&](FormWindow& w) {
        presenter.setOnShown(nullptr);
        person(&w);
    });
    form->showModal();
    EXPECT_EQ(transcript, (std::vector<std::string>{"form frmWindowActions",
                                                    "frmWindowActions.CName.Text = \"ab\""}));
    EXPECT_EQ(form->log.back(), "cmdOk_Click");
    EXPECT_EQ(presenter.topWindow(), nullptr);

    presenter.setOnDialog([](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(box, nullptr);
        for (auto* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::NoRole)
                b->click();
    });
    EXPECT_EQ(MsgBox(u"Go on?", vbYesNo), vbNo);
    EXPECT_EQ(transcript.back(), "msgbox \"Zova\" \"Go on?\" 4 -> no");
    EXPECT_TRUE(script.check());
}

} // namespace

} // namespace zova::forms::testing
