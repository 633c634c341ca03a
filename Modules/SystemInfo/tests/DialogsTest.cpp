// The about box, the folder picker and the drive-letter warning, played by the scripted
// presenter.
#include "FakeFacts.h"

#include "Modules/SystemInfo/Texts.h"
#include "Modules/SystemInfo/ZoSystem.h"
#include "Modules/SystemInfo/dlgAboutBox.h"

#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Win32/DriveMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zova::sysinfo {
namespace {

using forms::ScriptedPresenter;
using testing::FakeMachine;

// Keeps the titles and languages the folder picker was given.
struct Presenter : ScriptedPresenter {
    using ScriptedPresenter::ScriptedPresenter;
    // Holds one entry per pickFolder call, in call order, so a test can compare the whole sequence
    // at once.
    std::vector<String> titles;
    std::vector<int32_t> languages;
    std::optional<String> pickFolder(StringView title, StringView initial,
                                     int32_t language) override {
        titles.emplace_back(title);
        languages.push_back(language);
        // The answer still comes from the queued picks. This override only records what the picker
        // was asked.
        return ScriptedPresenter::pickFolder(title, initial, language);
    }
};

class Dialogs : public ::testing::Test {
protected:
    // The about form and the Language setting both outlive the fixture. Unloading any leftover
    // form and setting Language back to 0 keeps one test from leaking into the next.
    Dialogs() {
        // Script mismatches reported by the presenter become non-fatal gtest failures in the
        // running test.
        p.setFailureHook([](const std::string& f) { ADD_FAILURE() << f; });
        if (aboutBoxExists())
            theAboutBox()->unload();
        controlSettings().Language = 0;
    }
    ~Dialogs() override {
        // Runs the scripted presenter's final check, then clears any drive letters the test
        // mapped.
        p.check();
        win32::resetDriveMap();
    }
    String call(const char16_t* member, Variant arg) {
        // Calls a control method by name with one argument and returns its result as text.
        return callMethod(sys, member, {std::move(arg)}).toString();
    }
    // Scripts one visit to the about form: print Label3's caption, then click Ok.
    void aboutBoxNotice() { p.author("dlgAboutBox").print("Label3.Caption").click("cmdOk"); }

    // Declared first, so the fake facts are installed before the presenter and the control exist,
    // and removed after them.
    FakeMachine machine;
    std::vector<std::string> lines;
    // The first callback collects every logged line. The second turns a Variant into UTF-8 for
    // those lines.
    Presenter p{{[this](const std::string& l) { lines.push_back(l); },
                 [](const Variant& v) { return toUtf8(v.toString()); }}};
    // Makes p the active presenter for the fixture's lifetime. It must come after p, because
    // members are built in declaration order.
    forms::PresenterScope scope{p};
    std::shared_ptr<ZoSystem> sys = std::make_shared<ZoSystem>();
};

TEST_F(Dialogs, AboutBoxNoticeFollowsTheLanguageOfItsLastLoad) {
    sys->initProperties(); // loads the form, hidden, in English
    putProperty(sys, u"Language", Variant(int32_t(1)));
    aboutBoxNotice();
    // This shows the form that initProperties loaded before Language became 1. Its Load already
    // ran in English, so the first notice is English.
    callMethod(sys, u"ShowAboutBox");
    EXPECT_FALSE(aboutBoxExists()); // dropped after the show
    // The previous show dropped the instance. A fresh one now loads under Language 1, so this
    // notice is French.
    aboutBoxNotice();
    callMethod(sys, u"ShowAboutBox");
    // 3 is not 1, so the next load keeps the English notice.
    putProperty(sys, u"Language", Variant(int32_t(3)));
    aboutBoxNotice();
    callMethod(sys, u"ShowAboutBox");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "form dlgAboutBox", "dlgAboutBox.Label3.Caption = All rights reserved",
                         "form dlgAboutBox", "dlgAboutBox.Label3.Caption = Tous droits réservés",
                         "form dlgAboutBox", "dlgAboutBox.Label3.Caption = All rights reserved"}));
}

TEST_F(Dialogs, AboutBoxClosedByItsCloseBoxIsDroppedToo) {
    controlSettings().Language = 1;
    // The form is closed by its close box instead of Ok. Its own caption stays English even though
    // Language is 1.
    p.author("dlgAboutBox").print("Caption").close();
    callMethod(sys, u"ShowAboutBox");
    EXPECT_FALSE(aboutBoxExists());
    EXPECT_EQ(lines.at(1), "dlgAboutBox.Caption = Zova System Info Control");
}

TEST_F(Dialogs, FolderPicker) {
    // A folder named after the process id keeps parallel runs apart.
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ("zova-picker-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Sites" / "web");
    std::ofstream(root / "Sites" / "page.htm") << "x";
    // With C mapped onto the temporary root, C:\Sites\web names root/Sites/web.
    win32::mapDrive(u'C', root.string());
    p.queuePick(ScriptedPresenter::PickKind::Folder, Variant(u"C:\\Sites\\web"));
    p.queuePick(ScriptedPresenter::PickKind::Cancel);
    p.queuePick(ScriptedPresenter::PickKind::Folder, Variant(u"Q:\\not mapped"));
    p.queuePick(ScriptedPresenter::PickKind::Folder, Variant(u"C:\\"));
    // Only a folder that exists is chosen: a file or a missing folder is not.
    p.queuePick(ScriptedPresenter::PickKind::Folder, Variant(u"C:\\Sites\\page.htm"));
    p.queuePick(ScriptedPresenter::PickKind::Folder, Variant(u"C:\\Sites\\gone"));
    controlSettings().Language = 1;
    // The title follows Language: 1 gives French, 2 gives English, and 0 and 3 give an empty
    // title. The picker itself is passed 1 only for French and 2 otherwise.
    EXPECT_EQ(call(u"BrowseForFolder", Variant(int32_t(0))), u"C:\\Sites\\web");
    controlSettings().Language = 2;
    // The result is empty whatever the argument, because this queued pick is Cancel.
    EXPECT_EQ(call(u"BrowseForFolder", Variant(int32_t(1234))), u"");
    controlSettings().Language = 0;
    EXPECT_EQ(call(u"BrowseForFolder", Variant(int32_t(0))), u"");
    controlSettings().Language = 3;
    EXPECT_EQ(call(u"BrowseForFolder", Variant(int32_t(0))), u"C:\\");
    EXPECT_EQ(call(u"BrowseForFolder", Variant(int32_t(0))), u"");
    EXPECT_EQ(call(u"BrowseForFolder", Variant(int32_t(0))), u"");
    EXPECT_EQ(p.titles, (std::vector<String>{u"Sélectionnez le nouveau dossier:",
                                             u"Select the new folder:", u"", u"", u"", u""}));
    // The picker's own buttons and labels speak French with the title.
    EXPECT_EQ(p.languages, (std::vector<int32_t>{1, 2, 2, 2, 2, 2}));
    std::filesystem::remove_all(root);
}

TEST_F(Dialogs, BlankDriveLetterIsWarnedAboutOnce) {
    // Languages 1 and 2 give French and English warnings. 0 and 7 still show the box, with style
    // 48, but with an empty text.
    const std::pair<int32_t, const char*> rows[] = {
        {1, "Vous devez indiquer la lettre du disque à examiner !!! (Ex : C:\\"},
        {2, "You must indicate the drive letter !!! (Ex : C:\\"},
        {0, ""},
        {7, ""}};
    for (auto [language, text] : rows) {
        lines.clear();
        controlSettings().Language = language;
        p.queueMessageBoxAnswer(forms::vbOK);
        // A drive argument of spaces only returns empty, after one warning answered OK.
        EXPECT_EQ(call(u"DriveType", Variant(u"   ")), u"");
        EXPECT_EQ(lines, std::vector<std::string>{"msgbox Zova System Info Control " +
                                                  std::string(text) + " 48 -> ok"});
    }
    p.queueMessageBoxAnswer(forms::vbOK);
    // An empty string warns too and uses up the one answer queued for it.
    EXPECT_EQ(call(u"DriveType", Variant(u"")), u"");
}

} // namespace
} // namespace zova::sysinfo
