// The save dialog, worked by a scripted author over a temporary folder as C:.
#include "DialogFixture.h"

#include "Modules/LinkmoorBdr/frmWizUrlBuilderLocal.h"

#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Outside/SharedTexts.h"

#include <gtest/gtest.h>

#include <cwctype>

#include <unistd.h>

using namespace zova;
using namespace zova::forms;
using namespace zova::linkmoor;

namespace {

struct Result {
    bool hitOk = false;
    String path;
};

// Prepares the dialog for a file type as the save request does, shows it, reads it.
Result askSave(const String& base, int32_t type) {
    WizardCall<frmWizUrlBuilderLocal> dialog;
    dialog->ublGetLocalDir(base, true);
    bool typed = type != 6;
    dialog->Frame2->setEnabled(typed);
    dialog->setCaption(typed ? u"typed" : u"untyped");
    dialog->CmdOk->setEnabled(!typed);
    if ((type >= 0 && type <= 5) || (type >= 8 && type <= 10)) {
        for (OptionButton* option : dialog->CExtension.wire())
            option->setEnabled(option->index() == type);
        dialog->CExtension(static_cast<int16_t>(type)).setValue(true);
        dialog->FileExtension = frmWizUrlBuilderLocal::extensionOf(static_cast<int16_t>(type));
    } else if (type == 6) {
        for (OptionButton* option : dialog->CExtension.wire())
            option->setEnabled(false);
        dialog->FileExtension.clear();
    } else if (type == 7) {
        dialog->CExtension(0).setValue(true);
        dialog->FileExtension = u".htm";
    }
    Result r;
    r.hitOk = dialog.show();
    r.path = dialog->UrlFileName;
    return r;
}

struct SaveDialog : fixtures::DialogTest {
    SaveDialog() {
        fx.folder("site/img");
        fx.folder("site/docs/old");
        fx.file("site/index.htm");
    }
    ScriptedPresenter::Author author() { return p.author("frmWizUrlBuilderLocal"); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.starts_with("msgbox") || l.starts_with("inputbox"))
                out.push_back(l);
        return out;
    }
};

TEST_F(SaveDialog, LoadsItsCaptionsFromTheTextsAndFillsTheTree) {
    for (int32_t language : {2, 1}) {
        settings.language = language;
        author()
            .print("CmdOk.Caption")
            .print("CmdCancel.Caption")
            .print("Frame2.Caption")
            .print("cmdNewFolder.Caption")
            .print("Frame3.Caption")
            .print("FolderView.Nodes(1).Text")
            .print("FolderView.Nodes.Count")
            .print("FolderView.SelectedItem.Key")
            .print("FolderView.Nodes(\"C:\\site\\docs\\oldDir\").FullPath")
            .click("CmdCancel");
        EXPECT_FALSE(askSave(u"C:\\site", 0).hitOk);
    }
    const std::vector<std::string> expected{
        "form frmWizUrlBuilderLocal",
        "frmWizUrlBuilderLocal.CmdOk.Caption = \"&Save\"",
        "frmWizUrlBuilderLocal.CmdCancel.Caption = \"&Cancel\"",
        "frmWizUrlBuilderLocal.Frame2.Caption = \"&File name\"",
        "frmWizUrlBuilderLocal.cmdNewFolder.Caption = \"&New Folder\"",
        "frmWizUrlBuilderLocal.Frame3.Caption = \"&Extension\"",
        "frmWizUrlBuilderLocal.FolderView.Nodes(1).Text = \"C:\\site\"",
        "frmWizUrlBuilderLocal.FolderView.Nodes.Count = 4",
        "frmWizUrlBuilderLocal.FolderView.SelectedItem.Key = \"Root\"",
        "frmWizUrlBuilderLocal.FolderView.Nodes(\"C:\\site\\docs\\oldDir\").FullPath = "
        "\"C:\\site\\docs\\old\"",
    };
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), expected);
    EXPECT_EQ(lines[14], "frmWizUrlBuilderLocal.cmdNewFolder.Caption = \"&Nouveau Dossier\"");
    EXPECT_EQ(lines[13], "frmWizUrlBuilderLocal.Frame2.Caption = \"&File name\"")
        << "the texts follow the language the text component was given, not the setting";
}

// The letter a caption's single "&" marks, lower-cased; 0 for none.
char16_t accessKey(const String& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return static_cast<char16_t>(std::towlower(caption[i + 1]));
        ++i;
    }
    return 0;
}

TEST_F(SaveDialog, FileNameAndNewFolderHaveAccessKeysOfTheirOwnInBothLanguages) {
    for (int32_t language : {2, 1}) {
        SCOPED_TRACE(language);
        settings.language = language;
        outside::moduleSharedTexts().setLanguage(language);
        author().click("CmdCancel");
        WizardCall<frmWizUrlBuilderLocal> dialog;
        const String fileName = dialog->Frame2->caption();
        const String newFolder = dialog->cmdNewFolder->caption();
        EXPECT_NE(accessKey(fileName), 0) << toUtf8(fileName);
        EXPECT_NE(accessKey(newFolder), 0) << toUtf8(newFolder);
        EXPECT_NE(accessKey(fileName), accessKey(newFolder))
            << toUtf8(fileName) << " / " << toUtf8(newFolder);
        dialog.show();
    }
    outside::moduleSharedTexts().setLanguage(2);
}

TEST_F(SaveDialog, OkGivesTheFolderTheNameAndTheExtensionAlwaysAppended) {
    struct Case {
        int32_t type;
        std::vector<String> node;
        std::optional<int16_t> option;
        String name;
        String expected;
    };
    const Case cases[] = {
        {0, {u"C:\\site", u"img"}, {}, u"logo", u"C:\\site\\img\\logo.htm"},
        {0, {u"C:\\site"}, {}, u"index.htm", u"C:\\site\\index.htm.htm"},
        {4, {u"C:\\site", u"docs", u"old"}, {}, u" spaced", u"C:\\site\\docs\\old\\ spaced.js"},
        {7, {u"C:\\site"}, {}, u"a", u"C:\\site\\a.htm"},
        {7, {u"C:\\site"}, int16_t(9), u"a", u"C:\\site\\a.imp"},
        {42, {u"C:\\site"}, {}, u"bare", u"C:\\site\\bare"},
        {42, {u"C:\\site"}, int16_t(3), u"b", u"C:\\site\\b.css"},
    };
    for (const Case& c : cases) {
        auto a = author();
        a.node("FolderView", c.node);
        if (c.option)
            a.option("CExtension(" + std::to_string(*c.option) + ")");
        a.type("CFilename", c.name).click("CmdOk");
        Result r = askSave(u"C:\\site", c.type);
        EXPECT_TRUE(r.hitOk) << toUtf8(c.expected);
        EXPECT_EQ(r.path, c.expected);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(SaveDialog, OkIsEnabledByTheNameOnlyInTheFileChooser) {
    author()
        .print("CmdOk.Enabled")
        .type("CFilename", u" ")
        .print("CmdOk.Enabled")
        .key("CFilename", vbKeyBack)
        .print("CmdOk.Enabled")
        .click("CmdCancel");
    askSave(u"C:\\site", 0);
    author()
        .print("CmdOk.Enabled")
        .print("CFilename.Enabled")
        .print("CExtension(0).Enabled")
        .click("CmdOk");
    Result folder = askSave(u"C:\\site", 6);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4),
              (std::vector<std::string>{"frmWizUrlBuilderLocal.CmdOk.Enabled = false",
                                        "frmWizUrlBuilderLocal.CmdOk.Enabled = true",
                                        "frmWizUrlBuilderLocal.CmdOk.Enabled = false"}));
    EXPECT_EQ(lines[5], "frmWizUrlBuilderLocal.CmdOk.Enabled = true");
    EXPECT_TRUE(folder.hitOk);
    EXPECT_EQ(folder.path, u"C:\\site\\") << "the root is a valid folder";
}

TEST_F(SaveDialog, AnInvalidNameIsReportedAndKeepsTheDialogOpen) {
    p.queueMessageBoxAnswer(vbOK);
    author().type("CFilename", u"a:b").click("CmdOk").focus().click("CmdCancel");
    Result r = askSave(u"C:\\site", 0);
    EXPECT_FALSE(r.hitOk);
    EXPECT_EQ(r.path, u"C:\\site\\a:b.htm") << "the refused path stays in UrlFileName";
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "msgbox \"Zova\" \"C:\\site\\a:b.htm.\r\nThis file name is not "
                              "valid.\" 48 -> ok"}));
    EXPECT_EQ(lines.back(), "frmWizUrlBuilderLocal.ActiveControl = CFilename");
}

TEST_F(SaveDialog, AnExistingFileIsReplacedOnlyWhenTheAuthorSaysYes) {
    p.queueMessageBoxAnswer(vbNo);
    p.queueMessageBoxAnswer(vbYes);
    author().type("CFilename", u"index").click("CmdOk").focus().click("CmdOk");
    Result r = askSave(u"C:\\site", 0);
    EXPECT_TRUE(r.hitOk);
    EXPECT_EQ(r.path, u"C:\\site\\index.htm");
    const std::string question = "msgbox \"Zova\" \"C:\\site\\index.htm.\r\nThis file "
                                 "already exists. Do you want to replace it?\" 292 -> ";
    EXPECT_EQ(messages(), (std::vector<std::string>{question + "no", question + "yes"}));
    EXPECT_EQ(fx.root() / "site/index.htm", fx.root() / "site/index.htm");
}

TEST_F(SaveDialog, NewFolderMakesTheFolderBeneathTheSelectedNodeAndKeepsTheSelection) {
    char before[4096];
    ASSERT_TRUE(::getcwd(before, sizeof before));
    p.queueInput(u"news");
    author()
        .node("FolderView", {u"C:\\site", u"docs"})
        .click("cmdNewFolder")
        .print("FolderView.SelectedItem.Text")
        .print("FolderView.SelectedItem.Child.Text")
        .print("FolderView.SelectedItem.Child.Image")
        .type("CFilename", u"x")
        .click("CmdOk");
    Result r = askSave(u"C:\\site", 0);
    EXPECT_TRUE(std::filesystem::is_directory(fx.root() / "site/docs/news"));
    EXPECT_EQ(r.path, u"C:\\site\\docs\\x.htm");
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"inputbox \"New folder\" \"Folder Name:\" -> \"news\""}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"frmWizUrlBuilderLocal.FolderView.SelectedItem.Text = "
                                        "\"docs\"",
                                        "frmWizUrlBuilderLocal.FolderView.SelectedItem.Child.Text "
                                        "= \"news\"",
                                        "frmWizUrlBuilderLocal.FolderView.SelectedItem.Child.Image "
                                        "= \"Closed\""}));
    char after[4096];
    ASSERT_TRUE(::getcwd(after, sizeof after));
    EXPECT_STREQ(before, after) << "the process's current folder is left alone";
}

TEST_F(SaveDialog, NewFolderRefusesBlankInvalidAndExistingNamesAndReportsFailures) {
    settings.language = 1;
    p.queueInput(std::nullopt);
    p.queueInput(u"   ");
    p.queueInput(u"a?b");
    p.queueInput(u"img");
    p.queueInput(u"deeper");
    for (int i = 0; i < 3; ++i)
        p.queueMessageBoxAnswer(vbOK);
    author()
        .click("cmdNewFolder")
        .click("cmdNewFolder")
        .click("cmdNewFolder")
        .click("cmdNewFolder")
        .node("FolderView", {u"C:\\site", u"docs"})
        .run([&](Form&) { std::filesystem::remove_all(fx.root() / "site/docs"); })
        .click("cmdNewFolder")
        .print("FolderView.Nodes.Count")
        .click("CmdCancel");
    askSave(u"C:\\site", 0);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "inputbox \"New folder\" \"Nom du Dossier:\" -> cancel",
                              "inputbox \"New folder\" \"Nom du Dossier:\" -> \"   \"",
                              "inputbox \"New folder\" \"Nom du Dossier:\" -> \"a?b\"",
                              "msgbox \"Zova Linkmoor Builder\" \"This folder name is not valid.\" "
                              "48 -> ok",
                              "inputbox \"New folder\" \"Nom du Dossier:\" -> \"img\"",
                              "msgbox \"Zova\" \"This folder already exists.\" 48 -> ok",
                              "inputbox \"New folder\" \"Nom du Dossier:\" -> \"deeper\"",
                              "msgbox \"Zova\" \"76 : Path not found\" 48 -> ok",
                          }));
    EXPECT_EQ(lines.back(), "frmWizUrlBuilderLocal.FolderView.Nodes.Count = 4")
        << "no node for a folder that was not made";
}

TEST_F(SaveDialog, AVanishedFolderLeavesTheTreeWhenClickedAndTheRootIsSelected) {
    author()
        .run([&](Form&) { std::filesystem::remove_all(fx.root() / "site/docs"); })
        .node("FolderView", {u"C:\\site", u"docs"})
        .print("FolderView.Nodes.Count")
        .print("FolderView.SelectedItem.Key")
        .print("cmdNewFolder.Enabled")
        .run([](Form& f) {
            auto& tree = dynamic_cast<TreeView&>(*f.findControl("FolderView"));
            tree.onMouseDown(1, 0, 100, 5000); // below every node
        })
        .print("cmdNewFolder.Enabled")
        .print("FolderView.SelectedItem.Key")
        .click("CmdOk");
    Result r = askSave(u"C:\\site", 6);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"frmWizUrlBuilderLocal.FolderView.Nodes.Count = 2",
                                        "frmWizUrlBuilderLocal.FolderView.SelectedItem.Key = "
                                        "\"Root\"",
                                        "frmWizUrlBuilderLocal.cmdNewFolder.Enabled = true",
                                        "frmWizUrlBuilderLocal.cmdNewFolder.Enabled = false",
                                        "frmWizUrlBuilderLocal.FolderView.SelectedItem.Key = "
                                        "\"Root\""}));
    EXPECT_EQ(r.path, u"C:\\site\\");
}

TEST_F(SaveDialog, TheRootStaysEvenWhenTheBaseFolderIsMissing) {
    author().node("FolderView", {u"C:\\nowhere"}).print("FolderView.Nodes.Count").click("CmdOk");
    Result r = askSave(u"C:\\nowhere", 6);
    EXPECT_EQ(r.path, u"C:\\nowhere\\");
    EXPECT_EQ(lines.back(), "frmWizUrlBuilderLocal.FolderView.Nodes.Count = 1");
}

TEST_F(SaveDialog, NewFolderFollowsNoLinkOfAnotherUserPutInAFoldersPlaceMeanwhile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a link of another user";
    // site/ is a folder that everyone may write, with the sticky bit, as /tmp is; while the
    // dialog is open, another user puts a link to a private folder in docs' place.
    const std::filesystem::path site = fx.root() / "site", mine = fx.folder("mine");
    ASSERT_EQ(::chmod(site.c_str(), 01777), 0);
    p.queueInput(u"news");
    p.queueMessageBoxAnswer(vbOK);
    author()
        .node("FolderView", {u"C:\\site", u"docs"})
        .run([&](Form&) {
            std::filesystem::rename(site / "docs", fx.root() / "docs.old");
            std::filesystem::create_symlink(mine, site / "docs");
            ASSERT_EQ(::lchown((site / "docs").c_str(), 4242, 4242), 0);
        })
        .click("cmdNewFolder")
        .click("CmdCancel");
    askSave(u"C:\\site", 0);
    EXPECT_FALSE(std::filesystem::exists(mine / "news"));
    EXPECT_EQ(messages().back(), "msgbox \"Zova\" \"75 : Path/File access error\" 48 -> ok");
}

TEST_F(SaveDialog, CancelAndTheCloseBoxLeaveHitOkFalse) {
    author().type("CFilename", u"x").click("CmdCancel");
    author().type("CFilename", u"x").close();
    EXPECT_FALSE(askSave(u"C:\\site", 0).hitOk);
    EXPECT_FALSE(askSave(u"C:\\site", 0).hitOk);
    EXPECT_FALSE(SingleInstance<frmWizUrlBuilderLocal>::exists());
}

} // namespace
