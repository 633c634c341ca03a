// The wizards of a pool connection kept in a variable. Their argument intConnection is
// never read.
#include "DatabaseAsks.h"
#include "NavMembers.h"
#include "ZoNetNav.h"

namespace zova::nav {

namespace {

// A member that asks only for the connection variable; its text is that variable followed by
// suffix.
struct ConnectionMember {
    const char* name;
    const char16_t* caption;
    const char16_t* suffix;
    SupportedTags tag;
};

// clang-format off
const ConnectionMember oneBoxMembers[] = {
    {"ldsConnectionBeginTransaction", u"Connection.BeginTransaction()", u".beginTransaction()", ldsStDBPoolConnectionBeginTransaction},
    {"ldsConnectionCommitTransaction", u"Connection.CommitTransaction()", u".commitTransaction()", ldsStDBPoolConnectionCommitTransaction},
    {"ldsConnectionConnected", u"Connection.Connected()", u".connected()", ldsStDBPoolConnectionConnected},
    {"ldsConnectionMajorErrorCode", u"Connection.MajorErrorCode()", u".majorErrorCode()", ldsStDBPoolConnectionMajorErrorCode},
    {"ldsConnectionMajorErrorMessage", u"Connection.MajorErrorMessage()", u".majorErrorMessage()", ldsStDBPoolConnectionMajorErrorMessage},
    {"ldsConnectionMinorErrorCode", u"Connection.MinorErrorCode()", u".minorErrorCode()", ldsStDBPoolConnectionMinorErrorCode},
    {"ldsConnectionMinorErrorMessage", u"Connection.MinorErrorMessage()", u".minorErrorMessage()", ldsStDBPoolConnectionMinorErrorMessage},
    {"ldsConnectionRelease", u"Connection.Release()", u".release()", ldsStDBPoolConnectionRelease},
    {"ldsConnectionRollbackTransaction", u"Connection.RollbackTransaction()", u".rollbackTransaction()", ldsStDBPoolConnectionRollbackTransaction},
    {"ldsConnectionToString", u"Connection.ToString()", u".toString()", ldsStDBPoolConnectionToString},
};
// clang-format on

// connection.execute and connection.SQLTable: the connection and the quoted statement.
void sqlCall(ZoNetNav& ctl, StringView caption, StringView function, SupportedTags tag) {
    // Passing true enables the connection box, so the answer holds both the connection variable
    // and the statement.
    auto answer = askSQL(caption, tabServer, sqlLabel, connectionLabel, true);
    if (answer)
        ctl.InsertNavTag(answer->connection + u"." + String(function) + u"(" +
                             quoted(answer->statement) + u")",
                         tag);
}

} // namespace

// Builds the connection family: four members with their own dialogs, then one per oneBoxMembers
// entry.
NavFamily connectionWizards() {
    NavFamily out{
        {"ldsConnectionCursor",
         [](ZoNetNav& ctl, CallArgs&) {
             // With true, askCursor also reads the connection box; cursorCall builds the text from
             // the cursor, connection, SQL and updatable answers.
             auto answer = askCursor(u"Connection.Cursor()", tabServer, true);
             if (answer)
                 ctl.InsertNavTag(
                     cursorCall(answer->cursor, answer->connection, answer->sql, answer->updatable),
                     ldsStDBPoolConnectionCursor);
         }},
        {"ldsConnectionExecute",
         [](ZoNetNav& ctl, CallArgs&) {
             sqlCall(ctl, u"Connection.Execute()", u"execute", ldsStDBPoolConnectionExecute);
         }},
        {"ldsConnectionSQLTable",
         [](ZoNetNav& ctl, CallArgs&) {
             sqlCall(ctl, u"Connection.SQLTable()", u"SQLTable", ldsStDBPoolConnectionSQLTable);
         }},
        {"ldsConnectionStoredProc",
         [](ZoNetNav& ctl, CallArgs&) {
             const StringView caption = u"Connection.StoredProc()";
             // Two dialogs are shown in order; cancelling the connection one ends the wizard
             // before the procedure dialog appears.
             auto connection = askChainedName({String(caption), tabServer, connectionLabel});
             if (!connection)
                 return;
             auto answer =
                 askString2({String(caption), tabServer, procedureLabel, argumentsLabel, false});
             if (answer)
                 ctl.InsertNavTag(*connection + u".storedProc(" + quoted(answer->first) + u", " +
                                      answer->second + u")",
                                  ldsStDBPoolConnectionStoredProc);
         }},
    };
    for (const auto& m : oneBoxMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto connection = askString({m.caption, tabServer, connectionLabel});
                           if (connection)
                               ctl.InsertNavTag(*connection + m.suffix, m.tag);
                       }});
    return out;
}

} // namespace zova::nav
