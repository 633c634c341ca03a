#include "Platform/Forms/Form.h"
#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/StaticControls.h"
#include "Platform/Forms/TextBox.h"
#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace zova;
using outside::SharedUtility;

namespace {

struct Row {
    const char16_t* in;
    const char16_t* out;
};

class DriveC : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "site" / "img.old");
        std::ofstream(root / "site" / "index.htm") << "x";
        win32::mapDrive(u'C', root);
    }
    void TearDown() override { win32::resetDriveMap(); }
    zova::testing::ScratchFolder scratch{"utility"};
    const std::filesystem::path root = scratch.path();
    SharedUtility utility;
};

} // namespace

TEST_F(DriveC, FileAndFolderTestsTellFilesFromFolders) {
    EXPECT_TRUE(utility.FileExists(u"C:\\site\\index.htm"));
    EXPECT_TRUE(utility.FileExists(u"c:/site/index.htm"));
    EXPECT_FALSE(utility.FileExists(u"C:\\site"));
    EXPECT_FALSE(utility.FileExists(u"C:\\site\\none.htm"));
    EXPECT_FALSE(utility.FileExists(u""));
    EXPECT_FALSE(utility.FileExists(u"index.htm"));

    EXPECT_TRUE(utility.FolderExists(u"C:\\site"));
    EXPECT_TRUE(utility.FolderExists(u"C:\\site\\img.old\\"));
    EXPECT_TRUE(utility.FolderExists(u"C:\\"));
    EXPECT_FALSE(utility.FolderExists(u"C:\\site\\index.htm"));
    EXPECT_FALSE(utility.FolderExists(u"D:\\site")); // no such drive
}

TEST(SharedUtility, QuoteValueChangesNothingInside) {
    SharedUtility u;
    for (auto [in, out] : {Row{u"", u"\"\""}, Row{u"abc", u"\"abc\""},
                           Row{u"say \"hi\"", u"\"say \"hi\"\""}, Row{u"a\r\nb", u"\"a\r\nb\""}})
        EXPECT_EQ(u.QuoteValue(in), out) << toUtf8(in);
}

TEST(SharedUtility, GetFileExtensionTakesTheLastNameOnly) {
    SharedUtility u;
    for (auto [in, out] : {
             Row{u"page.htm", u".htm"},
             Row{u"C:\\w\\Page.HTML", u".HTML"},
             Row{u"archive.tar.gz", u".gz"},
             Row{u"README", u""},
             Row{u"C:\\my.site\\README", u""},
             Row{u"http://host.com/a.b/c", u""},
             Row{u"file.", u""},
             Row{u".htaccess", u".htaccess"},
             Row{u"C:.js", u".js"},
             Row{u"", u""},
         })
        EXPECT_EQ(u.GetFileExtension(in), out) << toUtf8(in);
}

TEST(SharedUtility, AddBackslashEndsThePathInOne) {
    SharedUtility u;
    for (auto [in, out] : {Row{u"C:\\w", u"C:\\w\\"}, Row{u"C:\\w\\", u"C:\\w\\"},
                           Row{u"C:", u"C:\\"}, Row{u"", u"\\"}})
        EXPECT_EQ(u.AddBackslash(in), out) << toUtf8(in);
}

TEST(SharedUtility, IsValidFileNameFollowsWindowsRules) {
    SharedUtility u;
    struct Case {
        const char16_t* name;
        bool valid;
    };
    for (auto [name, valid] : {
             Case{u"index.htm", true},  Case{u"my page (2).html", true},
             Case{u"été.js", true},     Case{u"", false},
             Case{u"a\\b", false},      Case{u"a/b", false},
             Case{u"c:x", false},       Case{u"a*", false},
             Case{u"a?", false},        Case{u"\"a\"", false},
             Case{u"<a>", false},       Case{u"a|b", false},
             Case{u"tab\there", false}, Case{u"CON", false},
             Case{u"con.txt", false},   Case{u"Lpt1.htm", false},
             Case{u"com9", false},      Case{u"console.htm", true},
             Case{u"com10", true},      Case{u"name.", false},
             Case{u"name ", false},     Case{u"..", false},
         }) {
        Variant v{String(name)};
        EXPECT_EQ(u.IsValidFileName(v), valid) << toUtf8(name);
        EXPECT_EQ(v.toString(), name); // left as it was
    }
    Variant tooLong{String(256, u'a')};
    EXPECT_FALSE(u.IsValidFileName(tooLong));
    Variant longest{String(255, u'a')};
    EXPECT_TRUE(u.IsValidFileName(longest));
    for (Variant notText : {Variant(), Variant::null(), Variant(int32_t(12))})
        EXPECT_FALSE(u.IsValidFileName(notText));
}

TEST(SharedUtility, FilterNumericKeyLetsOnlyDigitsThrough) {
    SharedUtility u;
    for (int16_t k = '0'; k <= '9'; ++k)
        EXPECT_EQ(u.FilterNumericKey(k), String(1, char16_t(k)));
    // Backspace, Return, minus, point, letters, space, a wide character: nothing reaches
    // the box, so its selection is only removed.
    for (int k : {8, 13, 27, int('-'), int('.'), int(','), int('a'), int(' '), 0, 0x00E9, -5})
        EXPECT_EQ(u.FilterNumericKey(int16_t(k)), u"") << k;
}

TEST(SharedUtility, EachThreadKeepsItsOwnObject) {
    outside::moduleSharedUtility().setLanguage(1);
    outside::moduleSharedUtility().setFontName(u"Arial");
    int32_t otherLanguage = 0;
    String otherFont = u"?";
    std::thread([&] {
        otherLanguage = outside::moduleSharedUtility().language();
        otherFont = outside::moduleSharedUtility().fontName();
    }).join();
    EXPECT_EQ(otherLanguage, 2);
    EXPECT_EQ(otherFont, u"");
    EXPECT_EQ(outside::moduleSharedUtility().language(), 1);
    EXPECT_EQ(&outside::moduleSharedUtility(), &outside::moduleSharedUtility());
}

namespace {

class MessageStub : public forms::Presenter {
public:
    std::vector<std::string> shown;
    void runModal(forms::Form&) override {}
    int16_t messageBox(StringView title, StringView text, int32_t style) override {
        shown.push_back(toUtf8(title) + "|" + toUtf8(text) + "|" + std::to_string(style));
        return forms::vbOK;
    }
    std::optional<String> inputBox(StringView, StringView, StringView) override { return {}; }
    std::optional<String> pickFile(const forms::FileRequest&) override { return {}; }
    std::optional<int32_t> pickColor(int32_t, int32_t) override { return {}; }
    std::optional<String> pickFolder(StringView, StringView, int32_t) override { return {}; }
};

} // namespace

TEST(SharedUtility, ShowMessageTitlesWithTheApplicationWhenGivenNoTitle) {
    MessageStub stub;
    forms::PresenterScope scope(stub);
    SharedUtility u(outside::titles::ZoJsc);
    u.ShowMessage(u"Zova Linkmoor Builder", u"x.\r\nInvalid", 48);
    u.ShowMessage(u"", u"no title", 48);
    EXPECT_EQ(stub.shown, (std::vector<std::string>{"Zova Linkmoor Builder|x.\r\nInvalid|48",
                                                    "ZoJsc|no title|48"}));
}

TEST(SharedUtility, ApplyFontGivesEveryControlTheFontUnlessItIsEmpty) {
    static const forms::FormDesign d{
        .name = "frmFontTest",
        .caption = u"Font",
        .controls = {{forms::make<forms::TextBox>, "CName", "", {}},
                     {forms::make<forms::Label>, "Label1", "", {}, u"&Name:"}},
    };
    auto form = std::make_shared<forms::Form>(d);
    SharedUtility u;
    u.ApplyFont(*form, u"");
    EXPECT_EQ(form->findControl("CName")->font().name, forms::FontSpec().name);
    u.ApplyFont(*form, u"Verdana");
    for (const auto& c : form->controls())
        EXPECT_EQ(c->font().name, u"Verdana") << c->name();
}
