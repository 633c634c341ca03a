// The four path dialogs with a stand-in for the link builder in place of the real one: the
// settings it receives, the link requests and the directives built from their answers.
#include "SsiTestSupport.h"

#include "LinkBuilder.h"
#include "ModSsi.h"
#include "frmSsiPath.h"

#include <algorithm>

using namespace zova;
using namespace zova::ssi;
using namespace zova::ssi::testing;

namespace {

// The constructor points linkbuilder::classOverride at the class that UrlBdrStandIn.cpp registers,
// so the dialogs build that class instead of the default link builder. The destructor clears the
// override, so later tests go back to the default class.
struct PathDialogs : SsiFixture {
    PathDialogs() { linkbuilder::classOverride() = u"ZovaTest.ZoUrlBdrStandIn"; }
    ~PathDialogs() override { linkbuilder::classOverride().clear(); }

    // The stand-in's input box line for a request and the settings it was given.
    static std::string request(const std::string& call, const std::string& settings,
                               const std::string& answer) {
        // Builds the line that the scripted presenter records for the link builder's input box.
        // The prompt is the call text, one space, then the settings string, which is the same
        // order askForLink uses, with the answer after the arrow.
        return "inputbox \"Link\" \"" + call + " " + settings + "\" -> \"" + answer + "\"";
    }
};

// These are the settings the link builder receives when the test sets none: Language 2, Filter 9,
// and empty anchor file, URL file and InitDir. Because InitDir is empty, a request built with
// these can only be CreateLocalLink, since CreateExternalLink asks nothing without InitDir.
const std::string englishDefaults = "Language=2 Anchors= Urls= InitDir= Filter=9";

TEST_F(PathDialogs, DirectModeAsksForAnExternalLinkAndInsertsTheFileDirective) {
    set(u"InitDir", String(u"C:\\site"));
    set(u"AnchorFileName", String(u"C:\\a.txt"));
    set(u"UrlFileName", String(u"C:\\u.ini"));
    // The script runs in order. Typing into CFLastMod prints no line and leaves cmdOk disabled.
    // Each cmdFile click opens one input box, and the focus() between the clicks shows up as an
    // ActiveControl line before the second request.
    author.author("frmSsiFLastMod")
        .print("Caption")
        .print("COption(0).Value")
        .print("COption(0).Enabled")
        .print("COption(1).Enabled")
        .print("Frame3.Caption")
        .focus()
        .type("CFLastMod", u"typed")
        .print("cmdOk.Enabled")
        .click("cmdFile")
        .focus()
        .click("cmdFile")
        .print("CFLastMod.Text")
        .click("cmdOk");
    // Queued answers are used one per input box, in order: the first click gets "first.html" and
    // the second gets "docs/page.html". The last answer is the one that ends in CFLastMod.Text and
    // in the directive.
    author.queueInput(u"first.html");
    author.queueInput(u"docs/page.html");
    call(u"SsiFLastModDirect");
    // Each fixture property reaches the link builder under its own setting: AnchorFileName as
    // Anchors, UrlFileName as Urls, and InitDir as it is. Language 2 and Filter 9 are passed even
    // though this test never set them.
    const std::string given =
        "Language=2 Anchors=C:\\a.txt Urls=C:\\u.ini InitDir=C:\\site Filter=9";
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "form frmSsiFLastMod",
                  "frmSsiFLastMod.Caption = \"SSI+ : FLastMod Direct\"",
                  "frmSsiFLastMod.COption(0).Value = true",
                  "frmSsiFLastMod.COption(0).Enabled = true",
                  "frmSsiFLastMod.COption(1).Enabled = false",
                  "frmSsiFLastMod.Frame3.Caption = \"&Path and File\"",
                  "frmSsiFLastMod.ActiveControl = CFLastMod",
                  "frmSsiFLastMod.cmdOk.Enabled = false",
                  request("CreateExternalLink(True, False) optional=0", given, "first.html"),
                  "frmSsiFLastMod.ActiveControl = CFLastMod",
                  request("CreateExternalLink(True, False) optional=0", given, "docs/page.html"),
                  "frmSsiFLastMod.CFLastMod.Text = \"docs/page.html\"",
              }));
    EXPECT_EQ(text(), u"<!--#flastmod file=\"docs/page.html\"-->\r\n");
    // The first argument of the first recorded event is the tag code, here ssiStFLastModDirect.
    EXPECT_EQ(events->events.at(0).second.at(0), Variant(int32_t(ssiStFLastModDirect)));
    EXPECT_EQ(modSsi().FLastModMode, u"") << "Insert empties the mode string";
}

// With HtmlLocalLink set, the file button calls CreateLocalLink with HtmlBasePath and HtmlFileName
// instead of CreateExternalLink. As a result, the empty InitDir does not stop the request.
TEST_F(PathDialogs, LocalLinksGoThroughTheBaseDocumentInVirtualMode) {
    set(u"HtmlLocalLink", true);
    set(u"HtmlBasePath", String(u"C:\\site\\"));
    set(u"HtmlFileName", String(u"index.html"));
    author.author("frmSsiFSize")
        .print("Caption")
        .print("COption(1).Value")
        .click("cmdFile")
        .click("cmdOk");
    author.queueInput(u"../x.shtml");
    call(u"SsiFSizeVirtual");
    // The request is at index 3 because the form line, the Caption line and the COption(1).Value
    // line come before it.
    EXPECT_EQ(lines.at(3),
              request("CreateLocalLink(C:\\site\\, index.html, True, False) optional=0",
                      englishDefaults, "../x.shtml"));
    EXPECT_EQ(lines.at(1), "frmSsiFSize.Caption = \"SSI+ : FSize Virtual\"");
    EXPECT_EQ(text(), u"<!--#fsize virtual=\"../x.shtml\"-->\r\n");
}

// A cancelled input box leaves CFLastMod empty and cmdOk disabled, and cmdCancel inserts nothing
// and raises no event. FLastModMode stays "Direct" until SsiFLastModVirtual assigns "Virtual".
TEST_F(PathDialogs, CancelKeepsTheModeStringAndTheNextMethodSetsItAgain) {
    set(u"InitDir", String(u"C:\\"));
    author.author("frmSsiFLastMod")
        .click("cmdFile")
        .print("CFLastMod.Text")
        .print("cmdOk.Enabled")
        .click("cmdCancel");
    // std::nullopt answers the input box as a cancel, so askForLink raises no NewLinkCreated.
    author.queueInput(std::nullopt);
    call(u"SsiFLastModDirect");
    EXPECT_EQ(modSsi().FLastModMode, u"Direct");
    author.author("frmSsiFLastMod").print("Caption").close();
    call(u"SsiFLastModVirtual");
    EXPECT_EQ(modSsi().FLastModMode, u"Virtual");
    EXPECT_EQ(lines.back(), "frmSsiFLastMod.Caption = \"SSI+ : FLastMod Virtual\"");
    // Indices 2 and 3 still point to the first call's prints, because lines is never cleared
    // between the two calls.
    EXPECT_EQ(lines.at(2), "frmSsiFLastMod.CFLastMod.Text = \"\"");
    EXPECT_EQ(lines.at(3), "frmSsiFLastMod.cmdOk.Enabled = false");
    EXPECT_EQ(text(), u"");
    EXPECT_TRUE(events->events.empty());
}

// With no InitDir, CreateExternalLink returns before asking. No input box line appears and no
// input needs queueing, and the text box stays empty.
TEST_F(PathDialogs, WithoutAFirstFolderTheFileButtonDoesNothing) {
    author.author("frmSsiFSize").click("cmdFile").print("CFSize.Text").close();
    call(u"SsiFSizeDirect");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"form frmSsiFSize", "frmSsiFSize.CFSize.Text = \"\""}));
}

// "direct" in lower case does not match "Direct", so the dialog keeps its design: plain caption,
// empty Valeur, no option chosen and the file button disabled.
TEST_F(PathDialogs, AModeStringOtherThanDirectOrVirtualLeavesTheDesign) {
    modSsi().IncludeMode = u"direct";
    WizardCall<frmSsiInclude> dialog;
    EXPECT_EQ(dialog->caption(), u"SSI+ : Include");
    EXPECT_EQ(dialog->Valeur, u"");
    EXPECT_EQ(dialog->Frame3->caption(), u"&Path and File");
    EXPECT_FALSE(dialog->COption(0).value());
    EXPECT_FALSE(dialog->COption(1).value());
    EXPECT_FALSE(dialog->cmdFile->enabled());
}

TEST_F(PathDialogs, IncludeNamesItsFrameByModeAndLanguage) {
    struct Case {
        int32_t language;
        const char16_t* method;
        const char* frame;
        bool fileButton;
    };
    // The frame caption depends on mode and language. Language 3 in Direct mode gets "&Path and
    // File", the same caption the design shows. The file button is enabled only in Direct mode.
    const Case cases[] = {
        {2, u"SsiIncludeDirect", "&Path / Filename", true},
        {2, u"SsiIncludeVirtual", "&Base Directory", false},
        {1, u"SsiIncludeVirtual", "&Chemin d'acc\u00E8s", false},
        {3, u"SsiIncludeDirect", "&Path and File", true},
    };
    for (const auto& c : cases) {
        // Clearing lines each round keeps at(1) and at(2) on this round's two prints, with the
        // form line at 0.
        lines.clear();
        set(u"Language", c.language);
        author.author("frmSsiInclude").print("Frame3.Caption").print("cmdFile.Enabled").close();
        call(c.method);
        EXPECT_EQ(lines.at(1), std::string("frmSsiInclude.Frame3.Caption = \"") + c.frame + "\"");
        EXPECT_EQ(lines.at(2), std::string("frmSsiInclude.cmdFile.Enabled = ") +
                                   (c.fileButton ? "true" : "false"));
    }
}

TEST_F(PathDialogs, AVirtualIncludePathIsTypedByTheAuthor) {
    author.author("frmSsiInclude").type("CInclude", u"/inc/head.html").click("cmdOk");
    call(u"SsiIncludeVirtual");
    EXPECT_EQ(text(), u"<!--#include virtual=\"/inc/head.html\"-->\r\n");
    // In Direct mode, typed text leaves cmdOk disabled, unlike Virtual mode where the typed path
    // is inserted.
    author.author("frmSsiInclude").type("CInclude", u"typed").print("cmdOk.Enabled").close();
    call(u"SsiIncludeDirect");
    EXPECT_EQ(lines.back(), "frmSsiInclude.cmdOk.Enabled = false") << "read-only in Direct mode";
}

// Without CCgi, the chosen file and CArgList are joined with one space inside cmd=. With CCgi
// chosen, only the file goes into cgi=, and the argument box is disabled but keeps its text.
TEST_F(PathDialogs, ExecQuotesTheCommandWithItsArgumentsOrTheCgiProgramAlone) {
    set(u"InitDir", String(u"C:\\"));
    set(u"Language", int32_t(1));
    author.author("frmSsiExec")
        .print("Frame3.Caption")
        .print("Frame4.Caption")
        .click("cmdFile")
        .type("CArgList", u"-l /tmp")
        .click("cmdOk");
    author.queueInput(u"ls");
    call(u"SsiExec");
    EXPECT_EQ(text(), u"<!--#exec cmd=\"ls -l /tmp\"-->\r\n");
    EXPECT_EQ(lines.at(1), "frmSsiExec.Frame3.Caption = \"&Fichier\"");
    EXPECT_EQ(lines.at(2), "frmSsiExec.Frame4.Caption = \"Liste d\'Arguments\"");
    EXPECT_EQ(lines.at(3), request("CreateExternalLink(True, False) optional=0",
                                   "Language=1 Anchors= Urls= InitDir=C:\\ Filter=9", "ls"));

    // Empties the document between the two runs, so text() shows only the second directive.
    doc->setUp(u"", 0, 0);
    author.author("frmSsiExec")
        .click("cmdFile")
        .type("CArgList", u"a b")
        .option("CCgi")
        .print("CArgList.Enabled")
        .print("Frame4.Enabled")
        .print("CArgList.Text")
        .click("cmdOk");
    author.queueInput(u"/cgi-bin/count");
    call(u"SsiExec");
    EXPECT_EQ(text(), u"<!--#exec cgi=\"/cgi-bin/count\"-->\r\n");
    // These lines are looked up anywhere in the log, because only their presence is asserted, not
    // their position.
    for (const char* shown :
         {"frmSsiExec.CArgList.Enabled = false", "frmSsiExec.Frame4.Enabled = false",
          "frmSsiExec.CArgList.Text = \"a b\""})
        EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end()) << shown;
    // back() is the second insertion's event, which carries ssiStExec whether cmd= or cgi= was
    // written.
    EXPECT_EQ(events->events.back().second.at(0), Variant(int32_t(ssiStExec)));
}

// When the link builder class cannot be created, the method throws AutomationError with
// CannotCreateObject. No frmSsiFSize instance is left behind, no text is inserted, and the
// presenter prints nothing.
TEST_F(PathDialogs, ALinkBuilderThatCannotBeCreatedFailsTheMethodCleanly) {
    linkbuilder::classOverride() = u"Zova.NoSuchBuilder";
    try {
        call(u"SsiFSizeDirect");
        FAIL() << "the method must fail";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::CannotCreateObject);
    }
    EXPECT_FALSE(forms::SingleInstance<frmSsiFSize>::exists());
    EXPECT_EQ(text(), u"");
    EXPECT_TRUE(lines.empty());
}

} // namespace
