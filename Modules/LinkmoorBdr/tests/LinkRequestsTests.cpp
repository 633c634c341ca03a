/*
 * Drives the ZoUrlBdr control's link and save requests through two fakes that SetUp installs with
 * setLinkDialogSources. FakeWizard stands for the link wizard and FakeSave for the save dialog:
 * each records what the control sets, and each lets an `author` callback play the user inside
 * showModal. The control's events go to an EventRecorder, and raised() flattens them into strings
 * for comparison. Each test sets properties and an author, makes one request, then checks the
 * fake's fields, its log, whether it was unloaded, and the events raised.
 */
#include "Modules/Common/tests/ControlTestSupport.h"
#include "Modules/LinkmoorBdr/LinkDialogs.h"
#include "Modules/LinkmoorBdr/UrlBdrProperties.h"
#include "Modules/LinkmoorBdr/ZoUrlBdr.h"

#include "Platform/Forms/Screen.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace zova::linkmoor {
namespace {

using testing::EventRecorder;

// The link wizard as the requests see it; `author` plays the shown dialog.
struct FakeWizard : WizUrlBuilderAccess {
    // These flags record the last value the control set; hitOk and the C* strings are what the
    // author leaves for the control to read back.
    bool textEnabled = true, selectEnabled = false, hitOk = false, canUnload = false;
    bool unloaded = false, tabEnabled[2] = {true, true};
    int16_t currentTab = 0;
    String url, text, localText, from, to;
    // Holds only the calls whose order the tests check, as short names.
    std::vector<std::string> log;
    std::function<void(FakeWizard&)> author;

    void setTextEnabled(bool on) override { textEnabled = on; }
    void setSelectEnabled(bool on) override { selectEnabled = on; }
    // The comma operator stores the text and then logs the call in one statement.
    void setCUrl(const String& t) override { url = t, log.push_back("CUrl"); }
    void setCText(const String& t) override { text = t, log.push_back("CText"); }
    void setCLocalText(const String& t) override { localText = t, log.push_back("CLocalText"); }
    void setCFrom(const String& t) override { from = t; }
    void resetResource() override { log.push_back("resetResource"); }
    // Only two pages exist, so tab must be 0 or 1; the tests treat 0 as the external page and 1 as
    // the local page.
    void setTabEnabled(int16_t tab, bool on) override { tabEnabled[tab] = on; }
    void setTab(int16_t tab) override { currentTab = tab; }
    int16_t tab() const override { return currentTab; }
    // Plays the folder chooser: it logs the folder, plus " root" when flagged, and sets `to` to
    // the folder with a backslash added ("C:\site" gives "C:\site\"), which an author may then
    // extend to a file.
    void ubGetLocalDir(const String& folder, bool root) override {
        log.push_back("ubGetLocalDir " + toUtf8(folder) + (root ? " root" : ""));
        to = folder + u"\\";
    }
    // "show" is logged before the author runs, so the log tells which setters came before the
    // dialog was shown.
    void showModal() override {
        log.push_back("show");
        if (author)
            author(*this);
    }
    bool HitOk() const override { return hitOk; }
    String CUrl() const override { return url; }
    String CText() const override { return text; }
    String CFrom() const override { return from; }
    String CTo() const override { return to; }
    String CLocalText() const override { return localText; }
    void setCanUnload(bool on) override { canUnload = on; }
    // Takes effect only after setCanUnload(true), so `unloaded` proves the control both allowed
    // and asked for the unload.
    void unload() override { unloaded = canUnload; }
};

// `enabled` holds only the options the control touched, and the tests count an absent option as
// enabled. fileExtension starts as "(untouched)" so that "never set" can be told apart from an
// empty extension.
struct FakeSave : WizUrlBuilderLocalAccess {
    String caption, fileExtension = u"(untouched)", path, base;
    bool frame = true, ok = false, hitOk = false, canUnload = false, unloaded = false;
    std::map<int16_t, bool> enabled;
    int16_t chosen = -1;
    std::function<void(FakeSave&)> author;

    // Keeps the folder and ignores the root flag.
    void ublGetLocalDir(const String& folder, bool) override { base = folder; }
    void setCaption(const String& c) override { caption = c; }
    void setFrameEnabled(bool on) override { frame = on; }
    bool frameEnabled() const override { return frame; }
    void setOkEnabled(bool on) override { ok = on; }
    void setExtensionEnabled(int16_t i, bool on) override { enabled[i] = on; }
    void chooseExtension(int16_t i) override { chosen = i; }
    void setFileExtension(const String& e) override { fileExtension = e; }
    void showModal() override {
        if (author)
            author(*this);
    }
    bool HitOk() const override { return hitOk; }
    String UrlFileName() const override { return path; }
    void setCanUnload(bool on) override { canUnload = on; }
    void unload() override { unloaded = canUnload; }
};

class LinkRequests : public ::testing::Test {
protected:
    // The wizard source counts its calls, so a test can tell whether a wizard was asked for at
    // all. The save source returns whatever `save` holds at call time, which lets a test swap in a
    // fresh FakeSave.
    void SetUp() override {
        control->initProperties();
        control->events().connect(events);
        setLinkDialogSources(
            [this] {
                ++wizardsMade;
                return wizard;
            },
            [this] { return save; });
    }
    // Puts both sources back to empty functions so no fake outlives its test.
    void TearDown() override { setLinkDialogSources({}, {}); }

    // Each event becomes its name followed by each argument's text in brackets, e.g.
    // NewLinkCreated with "../img/logo.gif" and "Logo" gives "NewLinkCreated [../img/logo.gif]
    // [Logo]".
    std::vector<std::string> raised() const {
        std::vector<std::string> out;
        for (const auto& [name, args] : events->events) {
            std::string line = name;
            for (const auto& a : args)
                line += " [" + toUtf8(a.toString()) + "]";
            out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<ZoUrlBdr> control = std::make_shared<ZoUrlBdr>();
    std::shared_ptr<EventRecorder> events = std::make_shared<EventRecorder>();
    std::shared_ptr<FakeWizard> wizard = std::make_shared<FakeWizard>();
    std::shared_ptr<FakeSave> save = std::make_shared<FakeSave>();
    int wizardsMade = 0;
    // A missing Variant, passed where an optional argument is left out.
    const Variant none = Variant::missing();
};

// InitDir is unset here, unlike in the external-link tests that do show the wizard; an empty
// document or an empty folder also stops CreateLink before any wizard is made.
TEST_F(LinkRequests, PreconditionsNotMetShowNothing) {
    control->CreateExternalLink(true, true, Variant(u"http://x"), Variant(u"x"));
    control->CreateLink(u"C:\\site", u"", true, true, none, none);
    control->CreateLink(u"", u"C:\\site\\a.htm", true, true, none, none);
    EXPECT_EQ(wizardsMade, 0);
    EXPECT_TRUE(events->events.empty());
}

// The base document C:\site\docs\index.htm and the target C:\site\img\logo.gif share C:\site\, so
// the link climbs out of docs once and turns its backslashes: ../img/logo.gif. Without InitDir the
// external page stays off, and the folder is chosen before the wizard shows.
TEST_F(LinkRequests, LocalLinkIsMadeRelativeToTheBaseDocument) {
    wizard->author = [](FakeWizard& w) {
        w.to = u"C:\\site\\img\\logo.gif";
        w.localText = u"Logo";
        w.hitOk = true;
    };
    control->CreateLocalLink(u"C:\\site", u"C:\\site\\docs\\index.htm", false, true,
                             Variant(u"http://x"), Variant(u"Default"));
    EXPECT_EQ(raised(), (std::vector<std::string>{"NewLinkCreated [../img/logo.gif] [Logo]"}));
    EXPECT_FALSE(wizard->tabEnabled[0]);
    EXPECT_EQ(wizard->log, (std::vector<std::string>{"ubGetLocalDir C:\\site root", "show"}));
    EXPECT_TRUE(wizard->unloaded);
}

TEST_F(LinkRequests, LocalLinkWithoutInitDirStillPrefillsTheLocalText) {
    control->CreateLocalLink(u"C:\\site", u"C:\\site\\a.htm", true, true, Variant(u"http://x"),
                             Variant(u"Default"));
    EXPECT_FALSE(wizard->tabEnabled[0]);
    EXPECT_EQ(wizard->url, u"");
    EXPECT_EQ(wizard->localText, u"Default");
    EXPECT_EQ(wizard->currentTab, 1);
    EXPECT_TRUE(events->events.empty());
    EXPECT_TRUE(wizard->unloaded);
}

// With InitDir set, the external page stays on and the URL box is filled before resetResource. A
// numeric Variant 42 reaches the event as "42", and the empty text goes with it.
TEST_F(LinkRequests, LocalLinkWithInitDirOffersTheExternalPage) {
    putProperty(control, u"InitDir", u"C:\\site");
    wizard->author = [](FakeWizard& w) {
        w.currentTab = 0;
        w.hitOk = true;
    };
    control->CreateLocalLink(u"C:\\site", u"C:\\site\\a.htm", true, false, Variant(int32_t(42)),
                             Variant(u"Default"));
    EXPECT_TRUE(wizard->tabEnabled[0]);
    EXPECT_FALSE(wizard->textEnabled);
    EXPECT_FALSE(wizard->selectEnabled);
    EXPECT_EQ(wizard->log[0], "CUrl");
    EXPECT_EQ(wizard->log[1], "resetResource");
    EXPECT_EQ(raised(), (std::vector<std::string>{"NewLinkCreated [42] []"}));
}

// The author picks the local page, yet the event carries the URL box and its text.
TEST_F(LinkRequests, ExternalLinkAlwaysTakesTheUrlBox) {
    putProperty(control, u"InitDir", u"C:\\site");
    wizard->author = [](FakeWizard& w) {
        w.currentTab = 1;
        w.url = u"http://example.org";
        w.text = u"Example";
        w.hitOk = true;
    };
    // Setting the hourglass first shows that the request leaves the pointer at vbDefault.
    forms::Screen::setMousePointer(forms::vbHourglass);
    control->CreateExternalLink(true, true, none, none);
    EXPECT_TRUE(wizard->selectEnabled);
    EXPECT_FALSE(wizard->tabEnabled[1]);
    EXPECT_EQ(wizard->log.front(), "resetResource");
    EXPECT_EQ(raised(),
              (std::vector<std::string>{"NewLinkCreated [http://example.org] [Example]"}));
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
}

// The author only hits OK, so the event carries the URL and text given as arguments.
TEST_F(LinkRequests, LinkWithoutLocalPageShowsTheExternalPage) {
    wizard->author = [](FakeWizard& w) { w.hitOk = true; };
    control->CreateLink(u"C:\\site", u"C:\\site\\a.htm", false, true, Variant(u"http://x"),
                        Variant(u"X"));
    EXPECT_FALSE(wizard->tabEnabled[1]);
    EXPECT_EQ(wizard->currentTab, 0);
    EXPECT_EQ(raised(), (std::vector<std::string>{"NewLinkCreated [http://x] [X]"}));
}

// No author means hitOk stays false, which acts as Cancel: the wizard is still unloaded.
TEST_F(LinkRequests, CancelRaisesNothing) {
    control->CreateLink(u"C:\\site", u"C:\\site\\a.htm", true, true, none, none);
    EXPECT_TRUE(events->events.empty());
    EXPECT_TRUE(wizard->unloaded);
}

// A null URL makes the request throw InvalidUseOfNull; FAIL() catches a call that returns instead.
// Even so, the wizard is unloaded, the pointer is default and no event is raised.
TEST_F(LinkRequests, AFailingPreparationUnloadsTheWizard) {
    putProperty(control, u"InitDir", u"C:\\site");
    forms::Screen::setMousePointer(forms::vbDefault);
    try {
        control->CreateExternalLink(false, true, Variant::null(), none);
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::InvalidUseOfNull);
    }
    EXPECT_TRUE(wizard->unloaded);
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
    EXPECT_TRUE(events->events.empty());
}

// Per file type: frame state, OK state, chosen option, extension and enabled options. urlFileNone
// turns the frame off, enables OK and enables no option; the unknown types 42 and -1 leave the
// extension as it was, choose nothing and enable every option. The caption follows the frame.
TEST_F(LinkRequests, SaveFilePreparesTheDialogByFileType) {
    const auto& texts = outside::moduleSharedTexts();
    struct Case {
        int32_t type;
        bool frame, ok;
        int16_t chosen;
        const char16_t* extension;
        std::vector<int16_t> enabled;
    };
    const Case cases[] = {
        {urlFileJs, true, false, 4, u".js", {4}},
        {urlFileCdf, true, false, 10, u".cdf", {10}},
        {urlFileNone, false, true, -1, u"", {}},
        {urlFileAll, true, false, 0, u".htm", {0, 1, 2, 3, 4, 5, 8, 9, 10}},
        {42, true, false, -1, u"(untouched)", {0, 1, 2, 3, 4, 5, 8, 9, 10}},
        {-1, true, false, -1, u"(untouched)", {0, 1, 2, 3, 4, 5, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        // A fresh fake per case keeps one case's settings from showing in the next.
        save = std::make_shared<FakeSave>();
        control->SaveFile(u"C:\\site", c.type);
        EXPECT_EQ(save->frame, c.frame) << c.type;
        EXPECT_EQ(save->ok, c.ok) << c.type;
        EXPECT_EQ(save->caption, c.frame ? texts.TitleSaveTyped() : texts.TitleSaveUntyped());
        EXPECT_EQ(save->chosen, c.chosen) << c.type;
        EXPECT_EQ(save->fileExtension, c.extension) << c.type;
        for (int16_t i : {0, 1, 2, 3, 4, 5, 8, 9, 10}) {
            // An option the control never touched counts as enabled.
            const bool on = !save->enabled.contains(i) || save->enabled[i];
            EXPECT_EQ(on, std::find(c.enabled.begin(), c.enabled.end(), i) != c.enabled.end())
                << c.type << " option " << i;
        }
        EXPECT_TRUE(save->unloaded);
    }
    EXPECT_TRUE(events->events.empty());
}

// OK with a path raises FileSaved carrying exactly that path.
TEST_F(LinkRequests, SaveFileHandsBackThePath) {
    save->author = [](FakeSave& s) {
        s.path = u"C:\\site\\new.htm";
        s.hitOk = true;
    };
    control->SaveFile(u"C:\\site", urlFileHtm);
    EXPECT_EQ(raised(), (std::vector<std::string>{"FileSaved [C:\\site\\new.htm]"}));
}

// A host on Linux names its folders and documents by paths of the file system: the
// dialogs get them as drive paths, so that what they show and hand back is a drive path
// with backslashes only. Drive paths, and paths that no drive holds, stay as given.
TEST_F(LinkRequests, AFileSystemPathIsTakenAsTheDrivePathThatHoldsIt) {
    const testing::ScratchFolder root{"requests"};
    // Maps drive C onto the scratch folder, so its native paths have a drive path.
    win32::mapDrive(u'C', root);
    const String native = fromUtf8((root / "site").string());
    // A native folder becomes C:\site, a trailing "/" becomes "\", the scratch root becomes C:\;
    // drive paths and "//server/share" pass through as given.
    const std::pair<String, String> rows[] = {
        {native, u"C:\\site"},
        {native + u"/", u"C:\\site\\"},
        {fromUtf8(root.path().string()), u"C:\\"},
        {u"C:\\site", u"C:\\site"},
        {u"C:/site", u"C:/site"},
        {u"//server/share", u"//server/share"},
    };
    for (const auto& [given, expected] : rows) {
        SCOPED_TRACE(toUtf8(given));
        control->SaveFile(given, urlFileHtm);
        EXPECT_EQ(save->base, expected);
        wizard->log.clear();
        // The document is built with "/", so the logged folder shows the conversion of the folder
        // argument alone.
        control->CreateLink(given, given + u"/index.htm", true, false, none, none);
        EXPECT_EQ(wizard->log.front(), "ubGetLocalDir " + toUtf8(expected) + " root");
    }
    // The link between a document and a file that the tree shows.
    wizard->author = [](FakeWizard& w) {
        // `to` already holds the mapped folder plus "\" from ubGetLocalDir, so appending gives
        // C:\site\img\logo.gif.
        w.to += u"img\\logo.gif";
        w.hitOk = true;
    };
    events->events.clear();
    control->CreateLocalLink(native, native + u"/docs/index.htm", false, false, none, none);
    // The document goes to the wizard as a drive path with backslashes, and the link is resolved
    // against it.
    EXPECT_EQ(wizard->from, u"C:\\site\\docs\\index.htm");
    EXPECT_EQ(raised(), (std::vector<std::string>{"NewLinkCreated [../img/logo.gif] []"}));
    // Undoes the mapping made at the start.
    win32::resetDriveMap();
}

} // namespace
} // namespace zova::linkmoor
