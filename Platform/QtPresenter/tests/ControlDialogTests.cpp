// A control's own dialog worked by a person with the keyboard and the mouse: the
// JavaScript for-loop wizard writes into the document as it does for a script.
#include "QtTestSupport.h"

#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Automation/Dispatch.h"
#include "Platform/Forms/TextDocument.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zova::forms::testing {

namespace {

class Site : public ContainerSite {
public:
    String ambientFontName() const override { return u"MS Sans Serif"; }
    void propertyChanged(StringView, int32_t) override {}
};

class ControlDialog : public QtTest {};

TEST_F(ControlDialog, APersonWorksTheForWizardAndTheBlockIsWritten) {
    auto control = createControl("ZovaJScript.ZoJScript");
    control->setSite(std::make_shared<Site>());
    control->initProperties();
    ObjectRef obj = control;
    auto doc = std::make_shared<TextDocument>();
    putRefProperty(obj, u"HtmlDocument", doc);
    onShown([&](FormWindow& w) {
        EXPECT_EQ(w.windowTitle(), "For...");
        QWidget* condition = w.widgetOf("CCondition");
        QWidget* ok = w.widgetOf("cmdOk");
        EXPECT_FALSE(condition->isEnabled());
        EXPECT_FALSE(ok->isEnabled());
        QTest::mouseClick(w.widgetOf("CIniExp"), Qt::LeftButton);
        QTest::keyClicks(w.widgetOf("CIniExp"), "i = 0");
        // The dialog's Change handler enables the next box; the widget follows at once.
        EXPECT_TRUE(condition->isEnabled());
        QTest::keyClick(w.widgetOf("CIniExp"), Qt::Key_Tab);
        QTest::keyClicks(condition, "i < 10");
        QTest::mouseClick(w.widgetOf("CUptExp"), Qt::LeftButton);
        QTest::keyClicks(w.widgetOf("CUptExp"), "i++");
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    callMethod(obj, u"jscFor");
    EXPECT_EQ(toUtf8(doc->model().text()),
              "for (i = 0 ; i < 10 ; i++) {\r\nInsert statements here\r\n}");
    EXPECT_EQ(doc->model().selStart(), 30);
    EXPECT_EQ(doc->model().selLength(), 22);
    control->terminate();
}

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

} // namespace

} // namespace zova::forms::testing
