/*
 * Checks how ResolveLocalLink turns a base document and a target into a forward-slash link, how
 * GetCommonPathLength finds the shared backslash run, and that both leave their depth in
 * linkmoorSettings().CommonDepth. It also checks that HasParentPath spots climbing links, and
 * covers the slash helpers.
 */
#include "Modules/LinkmoorBdr/LinkmoorSettings.h"
#include "Modules/LinkmoorBdr/RelativeLinks.h"

#include <gtest/gtest.h>

namespace zova::linkmoor {
namespace {

struct LinkCase {
    const char16_t* base;
    const char16_t* target;
    const char16_t* link;
};

// The common run stops at the last backslash both paths share, so "abc" and "abcd" climb out of
// abc. A different drive, a case difference at the drive, an empty base or a base written with
// slashes gives the target as an absolute path with slashes, and an empty target gives "".
TEST(ResolveLocalLink, WorkedCasesAndEdges) {
    const LinkCase cases[] = {
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\docs\\faq.htm", u"faq.htm"},
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\docs\\img\\logo.gif", u"img/logo.gif"},
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\home.htm", u"../home.htm"},
        {u"D:\\Site\\docs\\guide\\intro.htm", u"D:\\Site\\shop\\cart.htm", u"../../shop/cart.htm"},
        {u"D:\\Site\\a\\b\\c.htm", u"D:\\Site\\a\\x\\y\\z.htm", u"../x/y/z.htm"},
        {u"D:\\Site\\docs\\page1.htm", u"D:\\Site\\docs\\page2.htm", u"page2.htm"},
        {u"D:\\Site\\abc\\x.htm", u"D:\\Site\\abcd\\y.htm", u"../abcd/y.htm"},
        {u"D:\\Site\\index.htm", u"D:\\Other\\x.htm", u"../Other/x.htm"},
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\docs\\index.htm", u"index.htm"},
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\docs\\", u""},
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\docs", u"../docs"},
        {u"D:\\Site\\docs\\index.htm", u"E:\\Other\\a.htm", u"E:/Other/a.htm"},
        {u"D:\\Site\\docs\\index.htm", u"d:\\site\\docs\\faq.htm", u"d:/site/docs/faq.htm"},
        {u"index.htm", u"D:\\Site\\a.htm", u"D:/Site/a.htm"},
        {u"", u"D:\\Site\\a.htm", u"D:/Site/a.htm"},
        {u"D:\\Site\\docs\\index.htm", u"", u""},
        {u"D:/Site/docs/index.htm", u"D:/Site/img/a.gif", u"D:/Site/img/a.gif"},
        // A base folder without its final "\" is taken for a document named "docs".
        {u"D:\\Site\\docs", u"D:\\Site\\docs\\faq.htm", u"docs/faq.htm"},
        {u"D:\\Site\\docs\\", u"D:\\Site\\docs\\faq.htm", u"faq.htm"},
        // Case differs from the folder on: the run ends at "D:\".
        {u"D:\\Site\\Docs\\index.htm", u"D:\\Site\\docs\\faq.htm", u"../docs/faq.htm"},
        {u"D:\\Site\\docs\\index.htm", u"D:\\Site\\docs\\a/b.htm", u"a/b.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveLocalLink(c.base, c.target), c.link)
            << toUtf8(c.base) << " -> " << toUtf8(c.target);
}

// c.htm and d.htm share "D:\Site\a\b\", four backslashes, so the depth is 4. Different drives
// share none, so a later call resets it to 0.
TEST(ResolveLocalLink, CommonDepthKeepsOnlyTheLastCall) {
    ResolveLocalLink(u"D:\\Site\\a\\b\\c.htm", u"D:\\Site\\a\\b\\d.htm");
    EXPECT_EQ(linkmoorSettings().CommonDepth, 4);
    ResolveLocalLink(u"D:\\Site\\index.htm", u"E:\\x.htm");
    EXPECT_EQ(linkmoorSettings().CommonDepth, 0);
}

// The shared backslash after "Site" sits at position 8, counted from 1, with 2 backslashes in the
// run. "C:" and "c:" differ at the first character, so their result is 0.
TEST(GetCommonPathLength, PositionOfTheLastCommonBackslash) {
    EXPECT_EQ(GetCommonPathLength(u"D:\\Site\\abc\\x.htm", u"D:\\Site\\abcd\\y.htm"), 8);
    EXPECT_EQ(linkmoorSettings().CommonDepth, 2);
    EXPECT_EQ(GetCommonPathLength(u"C:\\a", u"c:\\a"), 0);
    EXPECT_EQ(GetCommonPathLength(u"", u""), 0);
}

// Only "../" counts as climbing, wherever it appears; "..\" and a bare ".." do not.
TEST(IsLocalLink, OnlyLinksThatClimbWithSlashes) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"", false},          {u"faq.htm", false},     {u"img/logo.gif", false},
        {u"..\\a.htm", false}, {u"../a.htm", true},     {u"a/../b.htm", true},
        {u"..", false},        {u"http://x/../", true}, {u"../", true},
    };
    for (const auto& [url, climbs] : cases)
        EXPECT_EQ(HasParentPath(url), climbs) << toUtf8(url);
}

// The doubled backslash counts twice, giving 4, and each one becomes "/".
TEST(SlashPath, TurnsEveryBackslash) {
    EXPECT_EQ(SlashPath(u"\\a\\\\b/c\\"), u"/a//b/c/");
    EXPECT_EQ(CountBackslashes(u"\\a\\\\b/c\\"), 4);
}

} // namespace
} // namespace zova::linkmoor
