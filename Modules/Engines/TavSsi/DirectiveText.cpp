/*
 * Assembles the text of each SSI+ directive and of its attribute values from what the dialogs
 * collected. Values go through Quote, which forwards to the module's shared QuoteValue, while
 * keywords, filters and separators are joined as they are. Directive wraps a body as an SSI
 * comment ended by CR LF. IfGotoDirective and OdbcConnectDirective return whole directives through
 * it; the other builders return fragments that a caller places inside one.
 */
#include "DirectiveText.h"

#include "Platform/Outside/SharedUtility.h"

#include <array>

namespace zova::ssi {

namespace {

// The three words, lower-cased, that take a text after them (on-error tokens and the
// actions of the conditional directive alike).
bool takesText(StringView word) {
    // The lower-cased word is compared, so "GoTo" or "PRINT" take a text as well.
    static constexpr std::array<std::u16string_view, 3> words{u"goto", u"print", u"printbreak"};
    const String lower = toLowerAscii(word);
    for (auto w : words)
        if (lower == w)
            return true;
    return false;
}

} // namespace

String Quote(StringView text) {
    return outside::moduleSharedUtility().QuoteValue(text);
}

String Directive(StringView body) {
    return u"<!--#" + String(body) + u"-->\r\n";
}

bool OnErrTakesText(StringView token) {
    return takesText(token);
}

String OnErrToken(StringView token, StringView text) {
    if (OnErrTakesText(token))
        return Quote(String(token) + u" ") + String(text) + Quote(u"");
    return Quote(token);
}

String EmailAttributes(const EmailFields& f) {
    return u" fromhost=" + Quote(f.FromHost) + u" tohost=" + Quote(f.ToHost) + u" fromaddress=" +
           Quote(f.FromAddress) + u" toaddress=" + Quote(f.ToAddress) + u" message=" +
           Quote(f.Message) + u" subject=" + Quote(f.Subject) + u" sender=" + Quote(f.Sender) +
           u" replyto=" + Quote(f.ReplyTo) + u" cc=" + Quote(f.CC) + u" inreplyto=" +
           Quote(f.InReplyTo) + u" id=" + Quote(f.ID);
}

String ExecValue(StringView command, StringView argList, bool argListEnabled) {
    // The argument list joins only when it is enabled and both it and the command are non-empty.
    // For example, "ls" and "-l" give Quote("ls -l"), while an empty command with a list gives
    // Quote("").
    if (argListEnabled && !argList.empty() && !command.empty())
        return Quote(String(command) + u" " + String(argList));
    return Quote(command);
}

String ExecFilter(bool cgi) {
    return cgi ? u" cgi=" : u" cmd=";
}

bool ActionTakesText(StringView action) {
    return takesText(action);
}

String ActionText(bool boxEnabled, StringView text) {
    // A disabled or empty box gives an empty string, so the if directive ends right after its
    // action.
    if (boxEnabled && !text.empty())
        return u" " + Quote(text);
    return {};
}

String IfGotoDirective(StringView condition1, StringView filter, StringView condition2,
                       StringView action, StringView actionText) {
    return Directive(u"if " + Quote(condition1) + u" " + String(filter) + u" " + Quote(condition2) +
                     u" " + String(action) + String(actionText));
}

String SqlStatement(const SqlClauses& c) {
    // Without columns or a table no statement is built, and the caller gets an empty string.
    if (c.Select.empty() || c.From.empty())
        return {};
    String where;
    // The where clause needs column, operand and filter together, and dropping any one drops the
    // whole clause. Where "id", Operand "=" and Filter "5" give " where id = 5", with no clause
    // quoted.
    if (!c.Filter.empty() && !c.Where.empty() && !c.Operand.empty())
        where = u" where " + c.Where + u" " + c.Operand + u" " + c.Filter;
    const String like = c.Like.empty() ? String() : u" like " + c.Like;
    const String orderBy = c.OrderBy.empty() ? String() : u" order by " + c.OrderBy;
    return c.Select + u" from " + c.From + where + like + orderBy;
}

String OdbcConnectDirective(StringView database, StringView user, StringView password) {
    // Database, user and password are joined by commas inside one quoted value.
    return Directive(u"odbc connect=" +
                     Quote(String(database) + u"," + String(user) + u"," + String(password)));
}

} // namespace zova::ssi
