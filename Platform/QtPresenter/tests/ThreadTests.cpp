// The windows belong to the thread that made the application: while that thread shows a
// form, another thread that shows its own dialog through the windows is refused with a
// clear error, and no window of it is made.
#include "QtTestSupport.h"

#include <QTest>

#include <thread>

namespace zova::forms::testing {

namespace {

class Threads : public QtTest {};

TEST_F(Threads, AnotherThreadsDialogIsRefusedWhileTheOwnersWindowIsShown) {
    auto mine = std::make_shared<frmAsk>();
    std::vector<std::string> refusals;
    bool otherShown = true;
    onShown([&](FormWindow& w) {
        std::thread([&] {
            PresenterScope scope(presenter);
            auto theirs = std::make_shared<frmAsk>();
            auto refused = [&](const std::function<void()>& ask) {
                try {
                    ask();
                    refusals.push_back("not refused");
                } catch (const AutomationError& e) {
                    refusals.push_back(std::to_string(e.number()) + " " + toUtf8(e.description()));
                }
            };
            refused([&] { theirs->showModal(); });
            {
                // A script played on the windows, as `zova run --gui` plays it.
                ScriptedPresenter script;
                script.setLiveView(&presenter);
                script.author("frmAsk").click("cmdOk");
                PresenterScope played(script);
                refused([&] { theirs->showModal(); });
            }
            refused([] { MsgBox(u"From another thread"); });
            refused([&] { presenter.pickFolder(u"", u"", 2); });
            refused([&] { presenter.pickFile(FileRequest{}); });
            refused([&] { presenter.inputBox(u"Title", u"Prompt", u"default"); });
            refused([&] { presenter.pickColor(0, 0); });
            refused([&] { presenter.screen(); });
            otherShown = theirs->visible();
        }).join();
        EXPECT_EQ(presenter.topWindow(), &w) << "the other thread made a window";
        QTest::mouseClick(w.widgetOf("cmdOk"), Qt::LeftButton);
    });
    mine->showModal();
    const std::string refusal = "5 The windows belong to the thread that opened them: another "
                                "thread cannot show a form or a dialog in them";
    EXPECT_EQ(refusals, std::vector<std::string>(8, refusal));
    EXPECT_FALSE(otherShown);
    EXPECT_FALSE(mine->visible());
}

} // namespace

} // namespace zova::forms::testing
