// The link wizard, worked by a scripted author: the URL assembled on the external page,
// the browse button, the files and folders of the internal page and when Insert works.
#include "DialogFixture.h"

#include "Modules/Common/ControlSettings.h"
#include "Modules/LinkmoorBdr/LinkDialogs.h"
#include "Modules/LinkmoorBdr/frmWizUrlBuilder.h"

#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Win32/SettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace zova;
using namespace zova::forms;
using namespace zova::linkmoor;

namespace {

struct Link {
    bool hitOk = false;
    int16_t tab = -1;
    String url, text, from, to, localText;
};

// Prepares the wizard, shows it and reads back what a link request reads.
Link runWizard(const std::function<void(frmWizUrlBuilder&)>& prepare = {}) {
    WizardCall<frmWizUrlBuilder> dialog;
    if (prepare)
        prepare(*dialog);
    Link l;
    l.hitOk = dialog.show();
    l.tab = dialog->SSTab1->tab();
    l.url = dialog->CUrl->text();
    l.text = dialog->CText->text();
    l.from = dialog->CFrom->text();
    l.to = dialog->CTo->text();
    l.localText = dialog->CLocalText->text();
    return l;
}

// The internal page as the local link request prepares it.
std::function<void(frmWizUrlBuilder&)> localPage(String base, String document) {
    return [base, document](frmWizUrlBuilder& w) {
        w.CFrom->setText(document);
        w.SSTab1->setTab(1);
        w.ubGetLocalDir(base, true);
    };
}

struct Wizard : fixtures::DialogTest {
    Wizard() {
        fx.file("site/index.htm");
        fx.file("site/Page.HTM");
        fx.file("site/logo.gif");
        fx.file("site/notes.txt");
        fx.file("site/data.xyz");
        fx.file("site/.hidden.css");
        fx.file("site/img/a.png");
        fx.folder("site/docs/old");
    }
    ScriptedPresenter::Author author() { return p.author("frmWizUrlBuilder"); }
    // The printed values, without the form's name.
    std::vector<std::string> printed() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.starts_with("frmWizUrlBuilder."))
                out.push_back(l.substr(17));
        return out;
    }
};

TEST_F(Wizard, LoadsTheSchemesFromTheReferenceControlAndStartsOnTheEmptyScheme) {
    author()
        .print("CResource.ListCount")
        .print("CResource.List(0)")
        .print("CResource.List(1)")
        .print("CResource.List(6)")
        .print("CResource.List(19)")
        .print("CResource.ListIndex")
        .print("CHost.Enabled")
        .print("Label1.Enabled")
        .print("CPort.Enabled")
        .print("Label2.Enabled")
        .print("CUrl.Text")
        .print("cmdAnchor.Enabled")
        .print("cmdSelect.Enabled")
        .print("SSTab1.Tab")
        .print("FileView.ColumnHeaders(2).Text")
        .click("cmdCancel");
    Link l = runWizard([](frmWizUrlBuilder& w) {
        EXPECT_TRUE(w.FileView->headerFont().bold);
        EXPECT_EQ(w.FileView->extendedStyle(), 0x48);
    });
    EXPECT_FALSE(l.hitOk);
    EXPECT_EQ(
        printed(),
        (std::vector<std::string>{
            "CResource.ListCount = 20", "CResource.List(0) = \"\"",
            "CResource.List(1) = \"http://\"", "CResource.List(6) = \"file://localhost/\"",
            "CResource.List(19) = \"wais://\"", "CResource.ListIndex = 0", "CHost.Enabled = false",
            "Label1.Enabled = false", "CPort.Enabled = false", "Label2.Enabled = false",
            "CUrl.Text = \"\"", "cmdAnchor.Enabled = false", "cmdSelect.Enabled = false",
            "SSTab1.Tab = 0", "FileView.ColumnHeaders(2).Text = \"Content-Type\""}));
    EXPECT_FALSE(SingleInstance<frmWizUrlBuilder>::exists());
}

TEST_F(Wizard, AssemblesTheUrlFromItsParts) {
    using Steps = std::function<void(ScriptedPresenter::Author&)>;
    struct Case {
        const char* what;
        Steps steps;
        const char16_t* url;
    };
    const Case cases[] = {
        {"no scheme: file and anchor only",
         [](auto& a) { a.type("CFile", u"a.htm").set("CAnchor", u"top"); }, u"a.htm#top"},
        {"every part",
         [](auto& a) {
             a.pick("CResource", u"http://")
                 .type("CHost", u"www.x.org")
                 .type("CPort", u"80")
                 .type("CFile", u"d/p.htm")
                 .set("CAnchor", u"s1");
         },
         u"http://www.x.org:80/d/p.htm#s1"},
        {"host only", [](auto& a) { a.pick("CResource", u"http://").type("CHost", u"h"); },
         u"http://h"},
        {"localhost file",
         [](auto& a) { a.pick("CResource", u"file://localhost/").type("CFile", u"c/x.htm"); },
         u"file://localhost/c/x.htm"},
        {"localhost port and file",
         [](auto& a) {
             a.pick("CResource", u"file://localhost/").type("CPort", u"8").type("CFile", u"x");
         },
         u"file://localhost/:8x"},
        {"mailto host", [](auto& a) { a.pick("CResource", u"mailto:").type("CHost", u"me@x"); },
         u"mailto:me@x"},
        {"back to no scheme drops host and port",
         [](auto& a) {
             a.pick("CResource", u"http://")
                 .type("CHost", u"h")
                 .type("CPort", u"1")
                 .type("CFile", u"f")
                 .pick("CResource", 0);
         },
         u"f"},
        {"and forth brings them back",
         [](auto& a) {
             a.pick("CResource", u"http://")
                 .type("CHost", u"h")
                 .type("CPort", u"1")
                 .pick("CResource", 0)
                 .pick("CResource", u"https://");
         },
         u"https://h:1"},
        {"a blank anchor", [](auto& a) { a.set("CAnchor", u" "); }, u"# "},
        {"letters never reach the port",
         [](auto& a) { a.pick("CResource", u"ftp://").type("CPort", u"4a2"); }, u"ftp://:42"},
        {"a typed URL stays until a part changes",
         [](auto& a) { a.type("CUrl", u"http://typed/"); }, u"http://typed/"},
        {"then the parts replace it",
         [](auto& a) { a.type("CUrl", u"http://typed/").type("CFile", u"z"); }, u"z"},
    };
    for (const Case& c : cases) {
        auto a = author();
        c.steps(a);
        a.print("cmdAnchor.Enabled").click("cmdAnchor");
        Link l = runWizard();
        EXPECT_EQ(l.url, c.url) << c.what;
        EXPECT_TRUE(l.hitOk) << c.what;
        EXPECT_EQ(lines.back(), "frmWizUrlBuilder.cmdAnchor.Enabled = true") << c.what;
    }
}

TEST_F(Wizard, ADefaultUrlSurvivesTheCallersResetOfTheSchemeUnlessAnotherWasChosen) {
    author().print("CUrl.Text").print("cmdAnchor.Enabled").click("cmdAnchor");
    author().print("CUrl.Text").click("cmdCancel");
    for (bool otherScheme : {false, true}) {
        auto wizard = loadWizUrlBuilder();
        if (otherScheme)
            SingleInstance<frmWizUrlBuilder>::get()->CResource->setListIndex(1);
        wizard->setCUrl(u"http://given/");
        wizard->resetResource();
        wizard->showModal();
        wizard->setCanUnload(true);
        wizard->unload();
    }
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"CUrl.Text = \"http://given/\"", "cmdAnchor.Enabled = true",
                                        "CUrl.Text = \"\""}));
    EXPECT_FALSE(SingleInstance<frmWizUrlBuilder>::exists());
}

TEST_F(Wizard, BrowseTakesTheFileTitleAndACancelKeepsTheTypedFile) {
    controlSettings().InitDir = u"C:\\site";
    const outside::SharedTexts& t = outside::moduleSharedTexts();
    struct Case {
        int32_t filter;
        String expected;
    };
    const Case filters[] = {{1, t.FilterAll()},
                            {9, t.FilterSsi() + u"|" + t.FilterAll()},
                            {14, t.FilterVrml()},
                            {0, u""},
                            {15, u""},
                            {65537, t.FilterAll()}};
    for (const Case& c : filters) {
        controlSettings().Filter = static_cast<int16_t>(c.filter & 0xFFFF);
        p.queuePick(ScriptedPresenter::PickKind::File, Variant(u"C:\\site\\img\\a.png"));
        p.queuePick(ScriptedPresenter::PickKind::Cancel);
        author()
            .type("CFile", u"typed.htm")
            .click("cmdSelect")
            .print("CFile.Text")
            .focus()
            .type("CFile", u"again")
            .click("cmdSelect")
            .print("CFile.Text")
            .print("CUrl.Text")
            .print("CmDialog1.Filter")
            .print("CmDialog1.InitDir")
            .print("CmDialog1.DialogTitle")
            .print("CmDialog1.Flags")
            .click("cmdCancel");
        runWizard([](frmWizUrlBuilder& w) { w.cmdSelect->setEnabled(true); });
        EXPECT_EQ(
            printed(),
            (std::vector<std::string>{
                "CFile.Text = \"a.png\"", "ActiveControl = CFile", "CFile.Text = \"againa.png\"",
                "CUrl.Text = \"againa.png\"", "CmDialog1.Filter = \"" + toUtf8(c.expected) + "\"",
                "CmDialog1.InitDir = \"C:\\site\"", "CmDialog1.DialogTitle = \"Open a file\"",
                "CmDialog1.Flags = 2627588"}))
            << c.filter;
        lines.clear();
    }
}

TEST_F(Wizard, TheInternalPageListsTheFilesWithTheirPicturesAndTypes) {
    author()
        .print("FolderView.Nodes.Count")
        .print("FolderView.SelectedItem.Key")
        .print("FileView.ListItems.Count")
        .print("CTo.Text")
        .print("cmdAnchor.Enabled")
        .click("cmdCancel");
    WizardCall<frmWizUrlBuilder> w;
    localPage(u"C:\\site", u"C:\\site\\index.htm")(*w);
    std::vector<std::string> items;
    for (const auto& item : w->FileView->listItems().items())
        items.push_back(
            toUtf8(item->text() + u" " + item->smallIcon().toString() + u" " + item->subItem(1)));
    EXPECT_EQ(items,
              (std::vector<std::string>{
                  ".hidden.css HtmlFile text/css", "data.xyz OtherFile application/octet-stream",
                  "index.htm HtmlFile text/html", "logo.gif Pictures image/gif",
                  "notes.txt TextFile text/plain", "Page.HTM HtmlFile text/html"}));
    w.show();
    EXPECT_EQ(printed(), (std::vector<std::string>{
                             "FolderView.Nodes.Count = 4", "FolderView.SelectedItem.Key = \"Root\"",
                             "FileView.ListItems.Count = 6", "CTo.Text = \"C:\\site\\\"",
                             "cmdAnchor.Enabled = true"}));
}

TEST_F(Wizard, ChoosingFoldersAndFilesSetsTheTarget) {
    author()
        .pick("FileView", u"logo.gif")
        .print("CTo.Text")
        .node("FolderView", {u"C:\\site", u"img"})
        .print("CTo.Text")
        .print("FileView.ListItems.Count")
        .pick("FileView", u"a.png")
        .print("CTo.Text")
        .node("FolderView", {u"C:\\site"})
        .print("FileView.ListItems.Count")
        .pick("FileView", u"notes.txt")
        .set("CLocalText", u"Notes")
        .click("cmdAnchor");
    Link l = runWizard(localPage(u"C:\\site", u"C:\\site\\index.htm"));
    EXPECT_EQ(printed(), (std::vector<std::string>{
                             "CTo.Text = \"C:\\site\\logo.gif\"", "CTo.Text = \"C:\\site\\img\\\"",
                             "FileView.ListItems.Count = 1", "CTo.Text = \"C:\\site\\img\\a.png\"",
                             "FileView.ListItems.Count = 6"}));
    EXPECT_TRUE(l.hitOk);
    EXPECT_EQ(l.tab, 1);
    EXPECT_EQ(l.from, u"C:\\site\\index.htm");
    EXPECT_EQ(l.to, u"C:\\site\\notes.txt");
    EXPECT_EQ(l.localText, u"Notes");
}

TEST_F(Wizard, TheTargetEqualToTheDocumentDisablesInsert) {
    author()
        .print("cmdAnchor.Enabled")
        .pick("FileView", u"index.htm")
        .print("cmdAnchor.Enabled")
        .pick("FileView", u"notes.txt")
        .print("cmdAnchor.Enabled")
        .click("cmdCancel");
    runWizard(localPage(u"C:\\site", u"C:\\site\\index.htm"));
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"cmdAnchor.Enabled = true", "cmdAnchor.Enabled = false",
                                        "cmdAnchor.Enabled = true"}));
}

TEST_F(Wizard, SwitchingPagesAppliesTheRuleOfThePageShown) {
    author()
        .tab("SSTab1", 1)
        .print("cmdAnchor.Enabled")
        .tab("SSTab1", 0)
        .print("cmdAnchor.Enabled")
        .type("CFile", u"x")
        .tab("SSTab1", 1)
        .print("cmdAnchor.Enabled")
        .tab("SSTab1", 0)
        .print("cmdAnchor.Enabled")
        .click("cmdCancel");
    runWizard([](frmWizUrlBuilder& w) { w.CFrom->setText(u"C:\\site\\index.htm"); });
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"cmdAnchor.Enabled = false", // CTo is empty
                                        "cmdAnchor.Enabled = false", // CUrl is empty
                                        "cmdAnchor.Enabled = false", "cmdAnchor.Enabled = true"}));
}

TEST_F(Wizard, HeaderClicksSortOneWayThenTheOther) {
    author()
        .run([](Form& f) {
            auto& list = dynamic_cast<ListView&>(*f.findControl("FileView"));
            std::vector<std::string> orders;
            auto order = [&] {
                std::string s;
                for (const auto& i : list.listItems().items())
                    s += toUtf8(i->text()) + " ";
                orders.push_back(s);
            };
            list.clickColumn(1);
            order();
            list.clickColumn(1);
            order();
            list.clickColumn(2);
            order();
            EXPECT_EQ(orders[0], ".hidden.css data.xyz index.htm logo.gif notes.txt Page.HTM ");
            EXPECT_EQ(orders[1], "Page.HTM notes.txt logo.gif index.htm data.xyz .hidden.css ");
            EXPECT_EQ(orders[2].substr(0, 30), "data.xyz logo.gif .hidden.css ") << orders[2];
            EXPECT_EQ(list.sortKey(), 1);
        })
        .click("cmdCancel");
    runWizard(localPage(u"C:\\site", u"C:\\site\\index.htm"));
}

TEST_F(Wizard, AVanishedFolderIsRemovedAndTheBaseFolderListed) {
    author()
        .run([&](Form&) { std::filesystem::remove_all(fx.root() / "site/docs"); })
        .node("FolderView", {u"C:\\site", u"docs", u"old"})
        .print("FolderView.Nodes.Count")
        .print("FolderView.SelectedItem.Key")
        .print("FileView.ListItems.Count")
        .print("CTo.Text")
        .node("FolderView", {u"C:\\site", u"docs"})
        .print("FolderView.Nodes.Count")
        .click("cmdCancel");
    runWizard(localPage(u"C:\\site", u"C:\\site\\index.htm"));
    EXPECT_EQ(printed(), (std::vector<std::string>{
                             "FolderView.Nodes.Count = 3", "FolderView.SelectedItem.Key = \"Root\"",
                             "FileView.ListItems.Count = 6", "CTo.Text = \"C:\\site\\\"",
                             "FolderView.Nodes.Count = 2"}));
}

TEST_F(Wizard, ABaseFolderWithoutFilesListsNothing) {
    author().print("FileView.ListItems.Count").print("cmdAnchor.Enabled").click("cmdCancel");
    Link l = runWizard(localPage(u"C:\\site\\docs", u"C:\\site\\index.htm"));
    EXPECT_EQ(l.to, u"C:\\site\\docs\\");
    EXPECT_EQ(printed(), (std::vector<std::string>{"FileView.ListItems.Count = 0",
                                                   "cmdAnchor.Enabled = true"}));
}

TEST_F(Wizard, ListingBeforeTheTreeIsBuiltFailsCleanly) {
    WizardCall<frmWizUrlBuilder> w;
    try {
        w->ubGetLocalFiles(u"C:\\site");
        FAIL() << "no selected node";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

TEST_F(Wizard, FrenchCaptionsWithLanguageOne) {
    settings.language = 1;
    author()
        .print("SSTab1.TabCaption(0)")
        .print("SSTab1.TabCaption(1)")
        .print("cmdAnchor.Caption")
        .print("Label7.Caption")
        .print("Label2.Caption")
        .print("Label9.Caption")
        .print("Caption")
        .close();
    EXPECT_FALSE(runWizard().hitOk);
    EXPECT_EQ(printed(),
              (std::vector<std::string>{
                  "SSTab1.TabCaption(0) = \"Lien Externe\"",
                  "SSTab1.TabCaption(1) = \"Lien Interne\"", "cmdAnchor.Caption = \"&Insérer\"",
                  "Label7.Caption = \" &Url Complète: \"", "Label2.Caption = \"&Port:\"",
                  "Label9.Caption = \"Vers: \"", "Caption = \"Zova Linkmoor Builder\""}));
}

} // namespace

namespace {

// Insert keeps new external URLs in the recent-URL list and new anchors in the anchor list.
struct WizardLists : Wizard {
    WizardLists() {
        auto& s = controlSettings();
        s.UrlFileName = u"C:\\site\\urls.ini";
        s.AnchorFileName = u"C:\\site\\anchors.txt";
        s.RegistryKey = u"WizardListsTest";
        s.RegistrySubkey = u"UrlManager";
        s.RegistrySetting = u"UrlCount";
        win32::saveSetting(s.RegistryKey, s.RegistrySubkey, s.RegistrySetting, u"0");
    }
    static std::string fileText(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void insertUrl(const String& url, const String& anchor, bool localPage = false) {
        auto a = author();
        if (!anchor.empty())
            a.set("CAnchor", anchor);
        a.set("CUrl", url).click("cmdAnchor");
        Link l = runWizard(localPage ? ::localPage(u"C:\\site", u"C:\\site\\index.htm")
                                     : std::function<void(frmWizUrlBuilder&)>{});
        EXPECT_TRUE(l.hitOk);
    }
};

TEST_F(WizardLists, InsertKeepsEachNewUrlOnceAndEachNewAnchorOnce) {
    insertUrl(u"http://b.org/", u"top");
    insertUrl(u"http://a.org/", u"top");
    insertUrl(u"http://b.org/", u"Top");
    insertUrl(u"http://B.org/", u"");
    insertUrl(u"../up.htm", u"../x");
    insertUrl(u"http://local.org/", u"end", true);
    author()
        .print("CUrl.ListCount")
        .print("CUrl.List(0)")
        .print("CUrl.List(1)")
        .print("CUrl.List(2)")
        .print("CAnchor.ListCount")
        .print("CAnchor.List(2)")
        .click("cmdCancel");
    runWizard();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
              (std::vector<std::string>{"frmWizUrlBuilder.CUrl.ListCount = 3",
                                        "frmWizUrlBuilder.CUrl.List(0) = \"http://a.org/\"",
                                        "frmWizUrlBuilder.CUrl.List(1) = \"http://b.org/\"",
                                        "frmWizUrlBuilder.CUrl.List(2) = \"http://B.org/\"",
                                        "frmWizUrlBuilder.CAnchor.ListCount = 3",
                                        "frmWizUrlBuilder.CAnchor.List(2) = \"end\""}));
    EXPECT_EQ(fileText(fx.root() / "site/anchors.txt"), "top\r\nTop\r\nend\r\n");
    EXPECT_EQ(fileText(fx.root() / "site/anchors.bak"), "top\r\nTop\r\n");
}

TEST_F(WizardLists, CancelAndAnEmptyListFileNameKeepNothing) {
    author().type("CUrl", u"http://kept.not/").set("CAnchor", u"no").click("cmdCancel");
    runWizard();
    controlSettings().UrlFileName.clear();
    insertUrl(u"http://nowhere/", u"");
    EXPECT_FALSE(std::filesystem::exists(fx.root() / "site/urls.ini"));
    EXPECT_EQ(fileText(fx.root() / "site/anchors.txt"), "") << "created empty at load";
}

} // namespace
