// A control's own dialog worked by a person with the keyboard and the mouse: the
// JavaScript for-loop wizard writes into the document as it does for a script.
#include "QtTestSupport.h"

#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Automation/Dispatch.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/Forms/TreeView.h"
#include "Platform/QtPresenter/Looks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace zova::forms::testing {

namespace {

class Site : public ContainerSite {
public:
    String ambientFontName() const override { return u"MS Sans Serif"; }
    void propertyChanged(StringView, int32_t) override {}
};

class ControlDialog : public QtTest {};

// Fixes the ambient font name every control reads from its site and drops property-change notices,
// so a control can be set up with no real container around it.
TEST_F(ControlDialog, APersonWorksTheForWizardAndTheBlockIsWritten) {
    auto control = createControl("ZovaJScript.ZoJScript");
    control->setSite(std::make_shared<Site>());
    control->initProperties();
    ObjectRef obj = control;
    auto doc = std::make_shared<TextDocument>();
    putRefProperty(obj, u"HtmlDocument", doc);
    // The steps must be registered before callMethod, because jscFor opens the wizard modally and
    // only returns once the wizard's window is closed; the steps run inside that modal loop.
    onShown([&](FormWindow& w) {
        EXPECT_EQ(w.windowTitle(), "For...");
        QWidget* condition = w.widgetOf("CCondition");
        QWidget* ok = w.widgetOf("cmdOk");
        // Before an initial expression is typed, neither the condition box nor OK can be used.
        EXPECT_FALSE(condition->isEnabled());
        EXPECT_FALSE(ok->isEnabled());
        QTest::mouseClick(w.widgetOf("CIniExp"), Qt::LeftButton);
        QTest::keyClicks(w.widgetOf("CIniExp"), "i = 0");
        // The dialog's Change handler enables the next box; the widget follows at once.
        EXPECT_TRUE(condition->isEnabled());
        // Tab leaves the initial box; the condition is then typed straight into its widget.
        QTest::keyClick(w.widgetOf("CIniExp"), Qt::Key_Tab);
        QTest::keyClicks(condition, "i < 10");
        QTest::mouseClick(w.widgetOf("CUptExp"), Qt::LeftButton);
        QTest::keyClicks(w.widgetOf("CUptExp"), "i++");
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    callMethod(obj, u"jscFor");
    // The selection covers the placeholder line: "for (i = 0 ; i < 10 ; i++) {" is 28 characters,
    // and the CR LF makes 30, where "Insert statements here" (22 characters) begins.
    EXPECT_EQ(toUtf8(doc->model().text()),
              "for (i = 0 ; i < 10 ; i++) {\r\nInsert statements here\r\n}");
    EXPECT_EQ(doc->model().selStart(), 30);
    EXPECT_EQ(doc->model().selLength(), 22);
    control->terminate();
}

// Closing the window instead of pressing OK must leave the text set before the wizard opened
// untouched.
TEST_F(ControlDialog, TheCloseBoxEndsTheWizardWithNothingWritten) {
    auto control = createControl("ZovaJScript.ZoJScript");
    control->setSite(std::make_shared<Site>());
    control->initProperties();
    ObjectRef obj = control;
    auto doc = std::make_shared<TextDocument>();
    doc->model().setTextSilently(u"keep");
    putRefProperty(obj, u"HtmlDocument", doc);
    onShown([](FormWindow& w) { w.close(); });
    callMethod(obj, u"jscFor");
    EXPECT_EQ(doc->model().text(), u"keep");
    control->terminate();
}

TEST_F(ControlDialog, SwitchingTheScriptLanguageShowsTheNewCatalogueAtOnce) {
    auto control = createControl("ZovaScript.ZoScrPad");
    control->setSite(std::make_shared<Site>());
    control->initProperties();
    ObjectRef obj = control;
    putRefProperty(obj, u"HtmlDocument", std::make_shared<TextDocument>());
    onShown([&](FormWindow& w) {
        auto* language = qobject_cast<QComboBox*>(w.widgetOf("CLanguage"));
        auto* tree = qobject_cast<QTreeWidget*>(w.widgetOf("ScriptView"));
        ASSERT_TRUE(language && tree);
        auto roots = [tree] {
            QStringList out;
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                out << tree->topLevelItem(i)->text(0);
            return out;
        };
        QStringList before = roots();
        // The choices end on VBScript, so the roots compared after the loop are those of the last
        // catalogue shown.
        for (const char* choice : {"VBScript", "JavaScript1.2", "JavaScript", "VBScript"}) {
            // The focus is given with the mouse reason, as a person's click gives it, before the
            // combo box's activated signal is emitted directly.
            language->setFocus(Qt::MouseFocusReason);
            language->activated(language->findText(choice));
            EXPECT_EQ(language->currentText(), choice);
            // The form's own CLanguage control must take each choice as its Text, not just the
            // widget.
            EXPECT_EQ(toUtf8(w.form()
                                 .findControl("CLanguage")
                                 ->property(u"Text", Variant::missing())
                                 .toString()),
                      choice);
        }
        EXPECT_NE(roots(), before);
        int rows = 0;
        // The iterator counts items at every depth, so equal counts mean the tree shows exactly
        // the model's nodes, with none left over from an earlier catalogue.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++rows;
        auto* model = dynamic_cast<TreeView*>(w.form().findControl("ScriptView"));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(rows, model->nodes().count());
        // Cancel closes the dialog so that CreateScript returns.
        qobject_cast<QPushButton*>(w.widgetOf("cmdCancel"))->click();
    });
    callMethod(obj, u"CreateScript");
    control->terminate();
}

} // namespace

} // namespace zova::forms::testing
