// The wizards of the server-side `database` object.
#include "DatabaseAsks.h"
#include "NavMembers.h"
#include "ZoNetNav.h"

namespace zova::nav {

namespace {

// clang-format off
const FixedText fixedMembers[] = {
    {"ldsDatabaseBeginTransaction", u"database.beginTransaction()", ldsStDatabaseBeginTransaction},
    {"ldsDatabaseCommitTransaction", u"database.commitTransaction()", ldsStDatabaseCommitTransaction},
    {"ldsDatabaseConnected", u"database.connected()", ldsStDatabaseConnected},
    {"ldsDatabaseDisconnect", u"database.disconnect()", ldsStDatabaseDisconnect},
    {"ldsDatabaseMajorErrorCode", u"database.majorErrorCode()", ldsStDatabaseMajorErrorCode},
    {"ldsDatabaseMajorErrorMessage", u"database.majorErrorMessage()", ldsStDatabaseMajorErrorMessage},
    {"ldsDatabaseMinorErrorCode", u"database.minorErrorCode()", ldsStDatabaseMinorErrorCode},
    {"ldsDatabaseMinorErrorMessage", u"database.minorErrorMessage()", ldsStDatabaseMinorErrorMessage},
    {"ldsDatabaseRollbackTransaction", u"database.rollbackTransaction()", ldsStDatabaseRollbackTransaction},
    {"ldsDatabaseToString", u"database.toString()", ldsStDatabaseToString},
};
// clang-format on

// database.execute and database.SQLTable: the statement, quoted.
void sqlCall(ZoNetNav& ctl, StringView caption, StringView function, SupportedTags tag) {
    auto answer = askSQL(caption, tabServer, sqlLabel, connectionLabel, false);
    if (answer)
        ctl.InsertNavTag(u"database." + String(function) + u"(" + quoted(answer->statement) + u")",
                         tag);
}

// database.storedProc and database.storedProcArgs: the procedure quoted, the arguments bare.
void procedureCall(ZoNetNav& ctl, StringView caption, StringView function, SupportedTags tag) {
    auto answer = askString2({String(caption), tabServer, procedureLabel, argumentsLabel, false});
    if (answer)
        ctl.InsertNavTag(u"database." + String(function) + u"(" + quoted(answer->first) + u", " +
                             answer->second + u")",
                         tag);
}

} // namespace

NavFamily databaseWizards() {
    NavFamily out{
        {"ldsDatabaseConnect",
         [](ZoNetNav& ctl, CallArgs&) {
             auto args = askDBConnect(u"Database.Connect()", tabLiveWire);
             if (args)
                 ctl.InsertNavTag(u"database.connect(" + connectArguments(*args) + u")",
                                  ldsStDatabaseConnect);
         }},
        {"ldsDatabaseCursor",
         [](ZoNetNav& ctl, CallArgs&) {
             auto answer = askCursor(u"Database.Cursor()", tabLiveWire, false);
             if (answer)
                 ctl.InsertNavTag(
                     cursorCall(answer->cursor, u"database", answer->sql, answer->updatable),
                     ldsStDatabaseCursor);
         }},
        {"ldsDatabaseExecute",
         [](ZoNetNav& ctl, CallArgs&) {
             sqlCall(ctl, u"Database.Execute()", u"execute", ldsStDatabaseExecute);
         }},
        {"ldsDatabaseSQLTable",
         [](ZoNetNav& ctl, CallArgs&) {
             sqlCall(ctl, u"Database.SQLTable()", u"SQLTable", ldsStDatabaseSQLTable);
         }},
        {"ldsDatabaseStoredProc",
         [](ZoNetNav& ctl, CallArgs&) {
             procedureCall(ctl, u"Database.StoredProc()", u"storedProc", ldsStDatabaseStoredProc);
         }},
        {"ldsDatabaseStoredProcArgs",
         [](ZoNetNav& ctl, CallArgs&) {
             procedureCall(ctl, u"Database.StoredProcArgs()", u"storedProcArgs",
                           ldsStDatabaseStoredProcArgs);
         }},
    };
    addFixedTexts(out, fixedMembers);
    return out;
}

} // namespace zova::nav
