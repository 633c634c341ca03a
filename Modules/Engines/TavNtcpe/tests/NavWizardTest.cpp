// The text the wizards build from their answers.
#include "NavWizard.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::nav;

TEST(NavText, ResultFormWritesTheAssignmentOnlyWithAResultName) {
    struct Row {
        const char16_t* result;
        const char16_t* object;
        const char16_t* call;
        const char16_t* expected;
    };
    // Without a result name, the object and the call are joined with no semicolon. With one, the
    // result, a bare "=", the joined text and ";" follow. An empty object leaves the call alone,
    // as in r=getOptionValueCount("sel");.
    const Row rows[] = {
        {u"", u"c1", u".close()", u"c1.close()"},
        {u"done", u"c1", u".close()", u"done=c1.close();"},
        {u"len", u"f", u".getLength()", u"len=f.getLength();"},
        {u"", u"pool", u".connection", u"pool.connection"},
        {u"r", u"", u"getOptionValueCount(\"sel\")", u"r=getOptionValueCount(\"sel\");"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(resultForm(r.result, r.object, r.call), r.expected) << toUtf8(r.expected);
}

TEST(NavText, ConnectArgumentsAreQuotedInTheirFixedOrder) {
    // Each value is wrapped in double quotes, kept in the given order and joined by comma and
    // space. Embedded spaces are kept, and empty strings become "".
    EXPECT_EQ(connectArguments({u"DB2", u"srv", u"me", u"p w", u"base"}),
              u"\"DB2\", \"srv\", \"me\", \"p w\", \"base\"");
    EXPECT_EQ(connectArguments({u"ORACLE", u"", u"", u"", u""}),
              u"\"ORACLE\", \"\", \"\", \"\", \"\"");
}

TEST(NavText, CursorCall) {
    struct Row {
        const char16_t* cursor;
        const char16_t* target;
        const char16_t* sql;
        bool updatable;
        const char16_t* expected;
    };
    // A cursor name adds "name = " with spaces around the sign, and the target and SQL give
    // target.cursor("sql"). ", true" appears only when updatable, and an empty SQL still yields
    // empty quotes.
    const Row rows[] = {
        {u"", u"database", u"select * from t", false, u"database.cursor(\"select * from t\")"},
        {u"c1", u"database", u"q", true, u"c1 = database.cursor(\"q\", true)"},
        {u"", u"myConn", u"q", true, u"myConn.cursor(\"q\", true)"},
        {u"c1", u"myConn", u"", false, u"c1 = myConn.cursor(\"\")"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(cursorCall(r.cursor, r.target, r.sql, r.updatable), r.expected)
            << toUtf8(r.expected);
}

TEST(NavText, TrimmedBlanks) {
    // Only the outer blanks go while inner ones stay, and all-blank text ends empty.
    EXPECT_EQ(trimmedBlanks(u"  a b  "), u"a b");
    EXPECT_EQ(trimmedBlanks(u"   "), u"");
    EXPECT_EQ(trimmedBlanks(u""), u"");
}
