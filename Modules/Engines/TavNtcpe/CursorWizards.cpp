// The wizards of a cursor, a stored procedure, its result set and the blob. The argument
// intCursor or intStproc, read after the dialog, picks the tag: 1 for an object of a pool
// connection, 0 for one of `database`; any other value inserts nothing. intResultSet is
// never read.
#include "NavMembers.h"
#include "NavWizard.h"
#include "ZoNetNav.h"

#include <functional>
#include <optional>

namespace zova::nav {

namespace {

// Labels of the first box, naming which object variable a member asks for.
const Bilingual cursorLabel{u"&Variable Name (Cursor):", u"Nom de la &Variable (Cursor):"};
const Bilingual stprocLabel{u"&Variable Name (Stproc):", u"Nom de la &Variable (Stproc):"};
const Bilingual resultSetLabel{u"&Variable Name (ResultSet):", u"Nom de la &Variable (ResultSet):"};
// Label of the second box of a Table member.
const Bilingual tableLabel{u"&Table Name:", u"&Nom de la Table:"};

// The tags of one member: for the value 1, for the value 0.
struct Tags {
    SupportedTags connection;
    SupportedTags database;
};

// Maps the owner argument to a tag: 1 gives the connection tag, 0 the database tag, and any other
// value gives nullopt, so the caller inserts nothing.
std::optional<SupportedTags> tagFor(int32_t owner, Tags tags) {
    if (owner == 1)
        return tags.connection;
    if (owner == 0)
        return tags.database;
    return std::nullopt;
}

// Which dialog a member shows and how its text is put together from the answers.
enum class Shape {
    Name,   // frmJscString: object + suffix
    Result, // frmJscString2, Var True: result form of suffix
    Table,  // frmJscString2, Var False: object + suffix + quoted table + ")"
    Index,  // frmJscStringInt: object + suffix + index + close
};

// One cursor, stored procedure or result set member: its shape, first-box label, the text pieces
// around the answers, and its two tags.
struct CursorMember {
    const char* name;
    const char16_t* caption;
    Shape shape;
    const Bilingual* label;
    const char16_t* suffix;
    const char16_t* close; // after the index of an Index member
    Tags tags;
};

// clang-format off
const CursorMember members[] = {
    {"ldsCursorCursorColumn", u"Cursor.CursorColumn()", Shape::Index, &cursorLabel, u"[", u"]",
     {ldsStDBPoolConnectionCursorCursorColumn, ldsStDatabaseCursorCursorColumn}},
    {"ldsCursorClose", u"Cursor.Close()", Shape::Result, &cursorLabel, u".close()", nullptr,
     {ldsStDBPoolConnectionCursorClose, ldsStDatabaseCursorClose}},
    {"ldsCursorColumnName", u"Cursor.ColumnName()", Shape::Index, &cursorLabel, u".columnName(", u")",
     {ldsStDBPoolConnectionCursorColumnName, ldsStDatabaseCursorColumnName}},
    {"ldsCursorColumns", u"Cursor.Columns()", Shape::Name, &cursorLabel, u".columns()", nullptr,
     {ldsStDBPoolConnectionCursorColumns, ldsStDatabaseCursorColumns}},
    {"ldsCursorDeleteRow", u"Cursor.DeleteRow()", Shape::Table, &cursorLabel, u".deleteRow(", nullptr,
     {ldsStDBPoolConnectionCursorDeleteRow, ldsStDatabaseCursorDeleteRow}},
    {"ldsCursorInsertRow", u"Cursor.InsertRow()", Shape::Table, &cursorLabel, u".insertRow(", nullptr,
     {ldsStDBPoolConnectionCursorInsertRow, ldsStDatabaseCursorInsertRow}},
    {"ldsCursorNext", u"Cursor.Next()", Shape::Name, &cursorLabel, u".next()", nullptr,
     {ldsStDBPoolConnectionCursorNext, ldsStDatabaseCursorNext}},
    {"ldsCursorUpdateRow", u"Cursor.UpdateRow()", Shape::Table, &cursorLabel, u".updateRow(", nullptr,
     {ldsStDBPoolConnectionCursorUpdateRow, ldsStDatabaseCursorUpdateRow}},
    {"ldsStprocClose", u"Stproc.Close()", Shape::Name, &stprocLabel, u".close()", nullptr,
     {ldsStDBPoolConnectionStoredProcClose, ldsStDatabaseStoredProcClose}},
    {"ldsStprocOutParamCount", u"Stproc.outParamCount()", Shape::Name, &stprocLabel, u".outParamCount()", nullptr,
     {ldsStDBPoolConnectionStoredProcOutParamCount, ldsStDatabaseStoredProcOutParamCount}},
    {"ldsStprocResultSet", u"Stproc.ResultSet()", Shape::Result, &stprocLabel, u".resultSet()", nullptr,
     {ldsStDBPoolConnectionStoredProcResultSet, ldsStDatabaseStoredProcResultSet}},
    {"ldsStprocReturnValue", u"Stproc.ReturnValue()", Shape::Result, &stprocLabel, u".returnValue()", nullptr,
     {ldsStDBPoolConnectionStoredProcReturnValue, ldsStDatabaseStoredProcReturnValue}},
    {"ldsResultSetClose", u"ResultSet.Close()", Shape::Result, &resultSetLabel, u".close()", nullptr,
     {ldsStDBPoolConnectionStoredProcResultSetClose, ldsStDatabaseStoredProcResultSetClose}},
    {"ldsResulSetColumnName", u"ResultSet.ColumnName()", Shape::Index, &resultSetLabel, u".columnName(", u")",
     {ldsStDBPoolConnectionStoredProcResultSetColumnName, ldsStDatabaseStoredProcResultSetColumnName}},
    {"ldsResultSetColumns", u"ResultSet.Columns()", Shape::Name, &resultSetLabel, u".columns()", nullptr,
     {ldsStDBPoolConnectionStoredProcResultSetColumns, ldsStDatabaseStoredProcResultSetColumns}},
    {"ldsResultSetNext", u"ResultSet.Next()", Shape::Name, &resultSetLabel, u".next()", nullptr,
     {ldsStDBPoolConnectionStoredProcResultSetNext, ldsStDatabaseStoredProcResultSetNext}},
};
// clang-format on

// The member's dialog; its text, or nothing when it was not confirmed.
std::optional<String> askCursorMember(const CursorMember& m, StringView tab) {
    // Every shape returns nullopt when its dialog is cancelled, so the caller never looks up a tag
    // for a cancelled wizard.
    switch (m.shape) {
    case Shape::Name: {
        auto object = askString({m.caption, tab, *m.label});
        if (object)
            return *object + m.suffix;
        return std::nullopt;
    }
    case Shape::Result: {
        auto answer = askString2({m.caption, tab, *m.label, resultLabel});
        if (answer)
            return resultForm(answer->second, answer->first, m.suffix);
        return std::nullopt;
    }
    case Shape::Table: {
        auto answer = askString2({m.caption, tab, *m.label, tableLabel, false});
        if (answer)
            return answer->first + m.suffix + quoted(answer->second) + u")";
        return std::nullopt;
    }
    case Shape::Index: {
        auto answer = askStringInt({m.caption, tab, *m.label});
        if (answer)
            return answer->first + m.suffix + answer->second + m.close;
        return std::nullopt;
    }
    }
    // Reached only for a Shape value outside the four cases.
    return std::nullopt;
}

// ldsStprocOutParameters: for a pool connection its variable first, then the index.
void outParameters(ZoNetNav& ctl, int32_t owner) {
    const StringView caption = u"StoredProc.OutParameters()";
    std::optional<String> connection;
    // Here the owner decides which dialogs appear: only 1 asks for the connection variable, and
    // cancelling that box means the index is never asked.
    if (owner == 1) {
        connection = askChainedName({String(caption), tabServer, connectionLabel});
        if (!connection)
            return;
    }
    // With an owner other than 0 or 1, the index dialog is still shown, but neither branch below
    // inserts anything.
    auto index = askValue(caption, tabServer, {u"I&ndex", u"I&ndex"});
    if (!index)
        return;
    if (owner == 1)
        ctl.InsertNavTag(*connection + u".outParameters(" + *index + u")",
                         ldsStDBPoolConnectionStoredProcOutParameters);
    else if (owner == 0)
        ctl.InsertNavTag(u"database.outParameters(" + *index + u")",
                         ldsStDatabaseStoredProcOutParameters);
}

} // namespace

NavFamily cursorWizards() {
    NavFamily out{
        {"ldsStprocOutParameters",
         [](ZoNetNav& ctl, CallArgs& a) { outParameters(ctl, a.lng(0)); }},
        // No body: nothing shown, nothing inserted.
        {"ldsBlobBlobImage", [](ZoNetNav&, CallArgs&) {}},
        {"ldsBlobBlobLink", [](ZoNetNav&, CallArgs&) {}},
    };
    for (const auto& m : members) {
        // Cursor members use the LiveWire tab, while stored procedure and result set members use
        // the Server tab; the choice compares the label's address.
        const StringView tab = m.label == &cursorLabel ? tabLiveWire : tabServer;
        // m points into the namespace-level table, so the reference stays valid; tab is captured
        // by value.
        out.push_back({m.name, [&m, tab](ZoNetNav& ctl, CallArgs& a) {
                           auto text = askCursorMember(m, tab);
                           if (!text)
                               return;
                           if (auto tag = tagFor(a.lng(0), m.tags))
                               ctl.InsertNavTag(*text, *tag);
                       }});
    }
    return out;
}

} // namespace zova::nav
