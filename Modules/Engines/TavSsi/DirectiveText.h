// The texts of the SSI+ directives and of the attribute values the dialogs assemble.
// Every answer passes through QuoteValue of the deliverable's utility object where it
// becomes a quoted value; everything else stays as the author typed it.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::ssi {

// QuoteValue of the deliverable's utility object.
String Quote(StringView text);

// "<!--#" + body + "-->" followed by CR LF: every directive.
String Directive(StringView body);

// The value of the on-error configuration: the token with its text for goto, print and
// printbreak (whatever the letter case), the token alone quoted otherwise.
bool OnErrTakesText(StringView token);
String OnErrToken(StringView token, StringView text);

// The eleven attributes of the e-mail directive, each after one blank.
struct EmailFields {
    String FromHost, ToHost, FromAddress, ToAddress;
    String Message, Subject, Sender, ReplyTo, CC, InReplyTo, ID;
};
String EmailAttributes(const EmailFields& f);

// The quoted command of the exec directive, with its argument list inside the quotes
// when the list is in use and both are filled in.
String ExecValue(StringView command, StringView argList, bool argListEnabled);
String ExecFilter(bool cgi);

// The action text of the conditional directive: a blank and the quoted text when the
// box is in use and filled in, else nothing.
bool ActionTakesText(StringView action);
String ActionText(bool boxEnabled, StringView text);
String IfGotoDirective(StringView condition1, StringView filter, StringView condition2,
                       StringView action, StringView actionText);

// The select statement put together from its clauses; empty without columns or table.
struct SqlClauses {
    String Select, From, Where, Operand, Filter, Like, OrderBy;
};
String SqlStatement(const SqlClauses& c);

String OdbcConnectDirective(StringView database, StringView user, StringView password);

} // namespace zova::ssi
