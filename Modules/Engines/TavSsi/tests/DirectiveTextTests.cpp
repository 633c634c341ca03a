// The texts of the directives and of the values the dialogs assemble, as tables.
#include "DirectiveText.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::ssi;

namespace {

struct OnErrCase {
    String token, text, expected;
};

TEST(DirectiveText, OnErrTokenTakesItsTextOnlyForGotoPrintAndPrintbreak) {
    const OnErrCase cases[] = {
        {u"goto", u"L1", u"\"goto \"L1\"\""},    {u"GOTO", u"L1", u"\"GOTO \"L1\"\""},
        {u"print", u"", u"\"print \"\"\""},      {u"printbreak", u"x y", u"\"printbreak \"x y\"\""},
        {u"break", u"L1", u"\"break\""},         {u"error", u"L1", u"\"error\""},
        {u"errorbreak", u"", u"\"errorbreak\""}, {u"retry", u"L1", u"\"retry\""},
        {u"goto ", u"L1", u"\"goto \""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnErrToken(c.token, c.text), c.expected) << toUtf8(c.token);
}

TEST(DirectiveText, EveryDirectiveEndsWithCrLf) {
    EXPECT_EQ(Directive(u"break"), u"<!--#break-->\r\n");
    EXPECT_EQ(OdbcConnectDirective(u"db", u"u", u"p,w"), u"<!--#odbc connect=\"db,u,p,w\"-->\r\n");
    EXPECT_EQ(OdbcConnectDirective(u"", u"", u""), u"<!--#odbc connect=\",,\"-->\r\n");
}

TEST(DirectiveText, EmailWritesAllElevenAttributesInOrder) {
    EXPECT_EQ(EmailAttributes({.FromHost = u"h1",
                               .ToHost = u"h2",
                               .FromAddress = u"a1",
                               .ToAddress = u"a2",
                               .Message = u"m\r\nn",
                               .Subject = u"s",
                               .Sender = u"se",
                               .ReplyTo = u"r",
                               .CC = u"c",
                               .InReplyTo = u"i",
                               .ID = u"7"}),
              u" fromhost=\"h1\" tohost=\"h2\" fromaddress=\"a1\" toaddress=\"a2\" "
              u"message=\"m\r\nn\" subject=\"s\" sender=\"se\" replyto=\"r\" cc=\"c\" "
              u"inreplyto=\"i\" id=\"7\"");
    EXPECT_EQ(EmailAttributes({}), u" fromhost=\"\" tohost=\"\" fromaddress=\"\" toaddress=\"\" "
                                   u"message=\"\" subject=\"\" sender=\"\" replyto=\"\" cc=\"\" "
                                   u"inreplyto=\"\" id=\"\"");
}

struct ExecCase {
    String command, args;
    bool enabled;
    String expected;
};

TEST(DirectiveText, ExecQuotesTheCommandWithItsArgumentsWhenTheyAreInUse) {
    const ExecCase cases[] = {
        {u"ls", u"-l /", true, u"\"ls -l /\""},
        {u"ls", u"", true, u"\"ls\""},
        {u"ls", u"-l", false, u"\"ls\""},
        {u"", u"-l", true, u"\"\""},
        {u"/cgi-bin/x", u"a b", false, u"\"/cgi-bin/x\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExecValue(c.command, c.args, c.enabled), c.expected) << toUtf8(c.command);
    EXPECT_EQ(ExecFilter(true), u" cgi=");
    EXPECT_EQ(ExecFilter(false), u" cmd=");
}

TEST(DirectiveText, ConditionalDirective) {
    EXPECT_EQ(ActionText(true, u"L1"), u" \"L1\"");
    EXPECT_EQ(ActionText(true, u""), u"");
    EXPECT_EQ(ActionText(false, u"L1"), u"");
    EXPECT_EQ(IfGotoDirective(u"a", u"==", u"b", u"goto", ActionText(true, u"L1")),
              u"<!--#if \"a\" == \"b\" goto \"L1\"-->\r\n");
    EXPECT_EQ(IfGotoDirective(u"a", u"!<", u"", u"break", u""),
              u"<!--#if \"a\" !< \"\" break-->\r\n");
    for (const char16_t* word : {u"goto", u"Print", u"PRINTBREAK"})
        EXPECT_TRUE(ActionTakesText(word)) << toUtf8(word);
    for (const char16_t* word : {u"break", u"error", u"errorbreak", u"go to", u""})
        EXPECT_FALSE(ActionTakesText(word)) << toUtf8(word);
}

struct SqlCase {
    SqlClauses clauses;
    String expected;
};

TEST(DirectiveText, SelectStatementFromItsClauses) {
    const SqlCase cases[] = {
        {{.Select = u"a, b", .From = u"t"}, u"a, b from t"},
        {{.Select = u"*", .From = u""}, u""},
        {{.Select = u"", .From = u"t", .Where = u"x", .Operand = u"=", .Filter = u"1"}, u""},
        {{.Select = u"*", .From = u"t", .Where = u"x", .Operand = u"=", .Filter = u"1"},
         u"* from t where x = 1"},
        {{.Select = u"*", .From = u"t", .Where = u"x", .Operand = u"=", .Filter = u""},
         u"* from t"},
        {{.Select = u"*", .From = u"t", .Where = u"x", .Operand = u"", .Filter = u"1"},
         u"* from t"},
        {{.Select = u"*", .From = u"t", .Where = u"", .Operand = u"=", .Filter = u"1"},
         u"* from t"},
        {{.Select = u"*", .From = u"t", .Like = u"A%"}, u"* from t like A%"},
        {{.Select = u"*",
          .From = u"t",
          .Where = u"x",
          .Operand = u"<>",
          .Filter = u"'a b'",
          .Like = u"A%",
          .OrderBy = u"x desc"},
         u"* from t where x <> 'a b' like A% order by x desc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqlStatement(c.clauses), c.expected) << toUtf8(c.expected);
}

} // namespace
