// The constructor and prototype wizards: the enumeration argument chooses the object.
#include "NavEnumerations.h"
#include "NavMembers.h"
#include "NavWizard.h"
#include "ZoNetNav.h"

namespace zova::nav {

namespace {

// How one ConstructorConstants value is written: the caption and label of its dialog, and the text
// put before and after the typed variable name.
struct ConstructorChoice {
    const char16_t* caption;
    const Bilingual* label;
    const char16_t* prefix; // before the variable
    const char16_t* suffix; // after it
    SupportedTags tag;
};

// By ConstructorConstants; ctrFile (3) has no dialog.
const ConstructorChoice constructors[] = {
    {u"Constructor : DBPool", &poolLabel, u"", u"= new DBPool();", ldsStDBPoolConstructor},
    {u"Constructor : Lock()", &lockLabel, u"project.", u"= new Lock();",
     smsStProjectLockConstructor},
    {u"Constructor : Lock()", &lockLabel, u"server.", u"= new Lock();", smsStServerLockConstructor},
    {nullptr, nullptr, nullptr, nullptr, utlStFileConstructor},
    {u"Constructor : SendMail()", &mailLabel, u"", u"= new SendMail();", utlStSendMailConstructor},
};

// One PrototypeConstants value: its caption, the prototype text placed before the property, and
// its tag.
struct PrototypeChoice {
    const char16_t* caption;
    const char16_t* prefix;
    SupportedTags tag;
};

// By PrototypeConstants.
const PrototypeChoice prototypes[] = {
    {u"Prototype : Database", u"database.prototype.", ldsStDatabasePrototype},
    {u"Prototype : StProc", u"Stproc.prototype.", ldsStDatabaseStoredProcPrototype},
    {u"Prototype : ResultSet", u"resultSet.prototype.", ldsStDatabaseStoredProcResultSetPrototype},
    {u"Prototype : DbPool", u"DbPool.prototype.", ldsStDBPoolPrototype},
    {u"Prototype : Connection", u"connection.prototype.", ldsStDBPoolConnectionPrototype},
    {u"Prototype : StProc", u"Stproc.prototype.", ldsStDBPoolConnectionStoredProcPrototype},
    {u"Prototype : ResultSet", u"resultSet.prototype.",
     ldsStDBPoolConnectionStoredProcResultSetPrototype},
    {u"Prototype : Cursor", u"cursor.prototype.", ldsStDatabaseCursorPrototype},
    {u"Prototype : Cursor", u"cursor.prototype.", ldsStDBPoolConnectionCursorPrototype},
    {u"Prototype : File", u"file.prototype.", utlStFilePrototype},
    {u"Prototype : SendMail", u"SendMail.prototype.", utlStSendMailPrototype},
};

void ctrConstructor(ZoNetNav& ctl, int32_t which) {
    // An index outside the table, negative included, does nothing: no dialog, no snapshot, no tag.
    if (which < 0 || which >= int32_t(std::size(constructors)))
        return;
    const auto& c = constructors[which];
    // The ctrFile entry holds null texts, so it is handled before any of them is read; only its
    // tag is used.
    if (which == ctrFile) {
        // No text: the snapshot of the document as it is, handed back with the tag.
        ctl.SaveHtmlState();
        ctl.RaiseTagInsert(c.tag);
        return;
    }
    auto name = askString({c.caption, tabServer, *c.label});
    if (name)
        ctl.InsertNavTag(c.prefix + *name + c.suffix, c.tag);
}

void ptyPrototype(ZoNetNav& ctl, int32_t which) {
    if (which < 0 || which >= int32_t(std::size(prototypes)))
        return;
    const auto& p = prototypes[which];
    // Property and value are asked on the LiveWire tab; choice 4 with p and 1 gives
    // connection.prototype.p = 1.
    auto a = askString2({p.caption,
                         tabLiveWire,
                         {u"&Property:", u"&Propri\u00E9t\u00E9:"},
                         {u"&Value:", u"&Valeur:"}});
    if (a)
        ctl.InsertNavTag(p.prefix + a->first + u" = " + a->second, p.tag);
}

} // namespace

// Both wizards read their choice from the first argument as a long.
NavFamily constructorWizards() {
    return {
        {"ctrConstructor", [](ZoNetNav& ctl, CallArgs& a) { ctrConstructor(ctl, a.lng(0)); }},
        {"ptyPrototype", [](ZoNetNav& ctl, CallArgs& a) { ptyPrototype(ctl, a.lng(0)); }},
    };
}

} // namespace zova::nav
