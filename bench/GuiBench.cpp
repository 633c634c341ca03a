// The windows: opening the script dialog as a window (its catalogue of 828 rows, its
// hosted controls) until it has been drawn, and closing it, and a switch of its script
// language with the window open; the process's peak memory with the dialog open is reported as
// peak_MB. Its peer, BM_OpenBareTreeDialog, opens and closes a bare Qt dialog whose tree holds the
// same rows (texts, icons, nesting and expansion, copied from the script dialog's tree), shown
// modal the same way, beside the same widgets as the script dialog's form: the same Qt classes
// (each of our widgets as the Qt Widgets class it is made from), in the same places, with the
// same texts, fonts, scroll bars and nesting, made directly with Qt Widgets. Each dialog is closed
// once it has been drawn, as a person sees it open.
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Automation/Dispatch.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/PlatformStart.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/QtPresenter/FormWindow.h"
#include "Platform/QtPresenter/QtPresenter.h"
#include "tests/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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

// Calls `then` with a modal window once it has been drawn for the first time: just after
// the drawing that sent its first paint event, which draws the window whole.
class AfterFirstDrawing : public QObject {
public:
    explicit AfterFirstDrawing(std::function<void(QWidget&)> then) : then_(std::move(then)) {
        qApp->installEventFilter(this);
    }
    ~AfterFirstDrawing() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(o)->window();
        if (window->isModal() && !drawn_.contains(window)) {
            drawn_.insert(window);
            QTimer::singleShot(0, window, [this, window] { then_(*window); });
        }
        return false;
    }

    void forget(QWidget* window) { drawn_.remove(window); }

private:
    std::function<void(QWidget&)> then_;
    QSet<QWidget*> drawn_;
};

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

// A widget of the script dialog as the bare dialog makes its own: the Qt Widgets class it
// is made from, where it lies, what it shows and the widgets in it.
struct Piece {
    QString kind;
    QRect geometry;
    QString text;
    QStringList items;
    bool visible = true;
    std::vector<Piece> children;
    // How it looks beyond its text: a font of its own, an editable combo box, a scroll
    // area's bars.
    std::optional<QFont> font;
    bool editable = false;
    Qt::ScrollBarPolicy horizontalBar = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy verticalBar = Qt::ScrollBarAsNeeded;
};

// The Qt Widgets classes the bare dialog makes, the most derived first.
const char* const pieceKinds[] = {"QTreeWidget",  "QListWidget", "QPlainTextEdit", "QTextEdit",
                                  "QComboBox",    "QSpinBox",    "QLineEdit",      "QCheckBox",
                                  "QRadioButton", "QPushButton", "QGroupBox",      "QTabWidget",
                                  "QTabBar",      "QLabel",      "QFrame",         "QWidget"};

QString pieceKind(const QObject& o) {
    for (const char* kind : pieceKinds)
        if (o.inherits(kind))
            return kind;
    return {};
}

// The widgets a widget holds, those a Qt widget makes for itself (a scroll area's viewport
// and bars, a combo box's list) left to the bare widget to make again.
std::vector<Piece> piecesOf(const QWidget& parent) {
    std::vector<Piece> pieces;
    const QString parentKind = pieceKind(parent);
    if (parentKind != "QWidget" && parentKind != "QFrame" && parentKind != "QGroupBox" &&
        parentKind != "QDialog" && !parent.inherits("QDialog"))
        return pieces;
    for (QObject* o : parent.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || pieceKind(*w).isEmpty())
            continue;
        Piece piece{pieceKind(*w), w->geometry(), {}, {}, w->isVisibleTo(&parent), piecesOf(*w)};
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            piece.text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            piece.text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            piece.text = e->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            piece.text = g->title();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            piece.text = p->toPlainText();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            piece.text = t->toPlainText();
        if (w->testAttribute(Qt::WA_SetFont))
            piece.font = w->font();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            piece.horizontalBar = area->horizontalScrollBarPolicy();
            piece.verticalBar = area->verticalScrollBarPolicy();
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            piece.editable = c->isEditable();
            for (int i = 0; i < c->count(); ++i)
                piece.items << c->itemText(i);
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                piece.items << tabs->tabText(i);
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                piece.items << list->item(i)->text();
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// The script dialog as it opens, read once: its tree's rows and its other widgets.
struct ScriptDialogShape {
    std::vector<Row> rows;
    std::vector<Piece> pieces;
    QSize size;
};

const ScriptDialogShape& scriptDialogShape() {
    static const ScriptDialogShape shape = [] {
        World& w = world();
        ScriptDialogShape read;
        w.presenter.setOnShown([&](FormWindow& window) {
            auto* tree = static_cast<QTreeWidget*>(window.widgetOf("ScriptView"));
            read.rows =
                rowsOf(tree->topLevelItemCount(), [tree](int i) { return tree->topLevelItem(i); });
            read.pieces = piecesOf(window);
            read.size = window.size();
            pressCancel(window);
        });
        callMethod(w.obj, u"CreateScript");
        w.presenter.setOnShown(nullptr);
        return read;
    }();
    return shape;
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

size_t countPieces(const std::vector<Piece>& pieces) {
    size_t n = pieces.size();
    for (const Piece& piece : pieces)
        n += countPieces(piece.children);
    return n;
}

// Makes the pieces in `parent` with Qt Widgets; the cancel button is the one whose text
// says so, the tree the one that takes the rows.
int makePieces(QWidget& parent, const std::vector<Piece>& pieces, const std::vector<Row>& rows,
               QPushButton*& cancel) {
    int made = 0;
    for (const Piece& piece : pieces) {
        QWidget* w = nullptr;
        if (piece.kind == "QTreeWidget") {
            auto* tree = new QTreeWidget(&parent);
            tree->setHeaderHidden(true);
            tree->setUniformRowHeights(true);
            made += addRows(nullptr, *tree, rows);
            w = tree;
        } else if (piece.kind == "QListWidget") {
            auto* list = new QListWidget(&parent);
            list->addItems(piece.items);
            w = list;
        } else if (piece.kind == "QPlainTextEdit") {
            w = new QPlainTextEdit(piece.text, &parent);
        } else if (piece.kind == "QTextEdit") {
            w = new QTextEdit(piece.text, &parent);
        } else if (piece.kind == "QComboBox") {
            auto* combo = new QComboBox(&parent);
            combo->setEditable(piece.editable);
            combo->addItems(piece.items);
            w = combo;
        } else if (piece.kind == "QSpinBox") {
            w = new QSpinBox(&parent);
        } else if (piece.kind == "QLineEdit") {
            w = new QLineEdit(piece.text, &parent);
        } else if (piece.kind == "QCheckBox") {
            w = new QCheckBox(piece.text, &parent);
        } else if (piece.kind == "QRadioButton") {
            w = new QRadioButton(piece.text, &parent);
        } else if (piece.kind == "QPushButton") {
            auto* button = new QPushButton(piece.text, &parent);
            if (piece.text.contains("Cancel"))
                cancel = button;
            w = button;
        } else if (piece.kind == "QGroupBox") {
            w = new QGroupBox(piece.text, &parent);
        } else if (piece.kind == "QTabWidget") {
            w = new QTabWidget(&parent);
        } else if (piece.kind == "QTabBar") {
            auto* tabs = new QTabBar(&parent);
            for (const QString& tab : piece.items)
                tabs->addTab(tab);
            w = tabs;
        } else if (piece.kind == "QLabel") {
            w = new QLabel(piece.text, &parent);
        } else if (piece.kind == "QFrame") {
            w = new QFrame(&parent);
        } else {
            w = new QWidget(&parent);
        }
        if (piece.font)
            w->setFont(*piece.font);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            area->setHorizontalScrollBarPolicy(piece.horizontalBar);
            area->setVerticalScrollBarPolicy(piece.verticalBar);
        }
        w->setGeometry(piece.geometry);
        w->setVisible(piece.visible);
        made += makePieces(*w, piece.children, rows, cancel);
    }
    return made;
}

void BM_OpenBareTreeDialog(benchmark::State& state) {
    world();
    const ScriptDialogShape& shape = scriptDialogShape();
    int made = 0;
    QPushButton* cancel = nullptr;
    AfterFirstDrawing drawn([&](QWidget&) { cancel->click(); });
    for (auto _ : state) {
        QDialog dialog;
        dialog.resize(shape.size);
        cancel = nullptr;
        made = makePieces(dialog, shape.pieces, shape.rows, cancel);
        if (!cancel) {
            state.SkipWithError("the script dialog has no Cancel button");
            return;
        }
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec();
        drawn.forget(&dialog);
    }
    state.counters["tree_rows"] = made;
    state.counters["widgets"] = static_cast<double>(countPieces(shape.pieces));
}
BENCHMARK(BM_OpenBareTreeDialog)->Unit(benchmark::kMillisecond);

void BM_OpenScriptDialog(benchmark::State& state) {
    World& w = world();
    int rows = 0;
    AfterFirstDrawing drawn([&](QWidget& top) {
        auto& window = dynamic_cast<FormWindow&>(top);
        auto* tree = static_cast<QTreeWidget*>(window.widgetOf("ScriptView"));
        rows = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++rows;
        pressCancel(window);
        drawn.forget(&top);
    });
    for (auto _ : state)
        callMethod(w.obj, u"CreateScript");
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
