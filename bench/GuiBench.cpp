// The windows: opening the script dialog as a window (its catalogue of 828 rows, its
// hosted controls) and closing it, and a switch of its script language with the window
// open; the process's peak memory with the dialog open is reported as peak_MB. Its peer,
// BM_OpenBareTreeDialog, opens and closes a bare Qt dialog whose tree holds the same rows
// (texts, icons, nesting and expansion, copied from the script dialog's tree), shown modal
// the same way.
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Automation/Dispatch.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/PlatformStart.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/QtPresenter/FormWindow.h"
#include "Platform/QtPresenter/QtPresenter.h"
#include "tests/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

using namespace zova;
using namespace zova::forms;

class Site : public ContainerSite {
public:
    String ambientFontName() const override { return u"MS Sans Serif"; }
    void propertyChanged(StringView, int32_t) override {}
};

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The deliverables registered in a scratch registry, the application offscreen, the
// presenter current and a script pad with a document.
struct World {
    World() {
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "config");
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        startPlatform();
        for (const auto& f : std::filesystem::directory_iterator(ZOVA_DELIVERABLES))
            if (f.path().extension() == ".so" && f.path().filename().string().rfind("lib", 0))
                registerLibrary(f.path(), true);
        std::string why;
        if (!ensureApplication(true, why))
            std::abort();
        setPresenter(&presenter);
        control = createControl("ZovaScript.ZoScrPad");
        control->setSite(std::make_shared<Site>());
        control->initProperties();
        obj = control;
        putRefProperty(obj, u"HtmlDocument", std::make_shared<TextDocument>());
    }
    ~World() {
        control->terminate();
        setPresenter(nullptr);
    }
    zova::testing::ScratchFolder folder{"guibench"};
    QtPresenter presenter;
    std::shared_ptr<Control> control;
    ObjectRef obj;
};

// Ended in main, before the deliverables' per-thread data goes at exit.
std::unique_ptr<World>& theWorld() {
    static std::unique_ptr<World> w;
    return w;
}

World& world() {
    if (!theWorld())
        theWorld() = std::make_unique<World>();
    return *theWorld();
}

void pressCancel(FormWindow& w) {
    static_cast<QPushButton*>(w.widgetOf("cmdCancel"))->click();
}

// A row of the script dialog's tree, as the bare dialog fills its own.
struct Row {
    QString text;
    QIcon icon;
    bool expanded = false;
    std::vector<Row> children;
};

std::vector<Row> rowsOf(int count, const std::function<QTreeWidgetItem*(int)>& childAt) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = childAt(i);
        rows.push_back({item->text(0), item->icon(0), item->isExpanded(),
                        rowsOf(item->childCount(), [item](int k) { return item->child(k); })});
    }
    return rows;
}

// The script dialog's tree as it opens, read once.
const std::vector<Row>& scriptDialogRows() {
    static const std::vector<Row> rows = [] {
        World& w = world();
        std::vector<Row> read;
        w.presenter.setOnShown([&](FormWindow& window) {
            auto* tree = static_cast<QTreeWidget*>(window.widgetOf("ScriptView"));
            read =
                rowsOf(tree->topLevelItemCount(), [tree](int i) { return tree->topLevelItem(i); });
            pressCancel(window);
        });
        callMethod(w.obj, u"CreateScript");
        w.presenter.setOnShown(nullptr);
        return read;
    }();
    return rows;
}

int addRows(QTreeWidgetItem* parent, QTreeWidget& tree, const std::vector<Row>& rows) {
    int made = 0;
    QList<QTreeWidgetItem*> items;
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem();
        item->setText(0, row.text);
        item->setIcon(0, row.icon);
        items << item;
    }
    if (parent)
        parent->addChildren(items);
    else
        tree.addTopLevelItems(items);
    for (size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = items[static_cast<int>(i)];
        made += 1 + addRows(item, tree, rows[i].children);
        item->setExpanded(rows[i].expanded);
    }
    return made;
}

void BM_OpenBareTreeDialog(benchmark::State& state) {
    world();
    const std::vector<Row>& rows = scriptDialogRows();
    int made = 0;
    for (auto _ : state) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* tree = new QTreeWidget(&dialog);
        tree->setHeaderHidden(true);
        tree->setUniformRowHeights(true);
        layout->addWidget(tree);
        auto* cancel = new QPushButton("Cancel", &dialog);
        layout->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        made = addRows(nullptr, *tree, rows);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, cancel, &QPushButton::click);
        loop.exec();
    }
    state.counters["tree_rows"] = made;
}
BENCHMARK(BM_OpenBareTreeDialog)->Unit(benchmark::kMillisecond);

void BM_OpenScriptDialog(benchmark::State& state) {
    World& w = world();
    int rows = 0;
    w.presenter.setOnShown([&](FormWindow& window) {
        auto* tree = static_cast<QTreeWidget*>(window.widgetOf("ScriptView"));
        rows = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++rows;
        pressCancel(window);
    });
    for (auto _ : state)
        callMethod(w.obj, u"CreateScript");
    w.presenter.setOnShown(nullptr);
    state.counters["tree_rows"] = rows;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenScriptDialog)->Unit(benchmark::kMillisecond);

void BM_SwitchScriptLanguage(benchmark::State& state) {
    World& w = world();
    w.presenter.setOnShown([&](FormWindow& window) {
        auto* language = static_cast<QComboBox*>(window.widgetOf("CLanguage"));
        int a = language->findText("JavaScript1.2"), b = language->findText("JavaScript");
        bool flip = false;
        for (auto _ : state) {
            language->activated((flip = !flip) ? a : b);
        }
        state.counters["peak_MB"] = peakMegabytes();
        pressCancel(window);
    });
    callMethod(w.obj, u"CreateScript");
    w.presenter.setOnShown(nullptr);
}
BENCHMARK(BM_SwitchScriptLanguage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWorld().reset();
    endApplication();
    return 0;
}
