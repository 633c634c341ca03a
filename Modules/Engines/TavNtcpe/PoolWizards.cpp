// The wizards of a database pool (DBPool) kept in a variable.
#include "DatabaseAsks.h"
#include "NavMembers.h"
#include "ZoNetNav.h"

namespace zova::nav {

namespace {

// Describes one DBPool member whose wizard asks only for the pool variable's name. The inserted
// text is that name followed by suffix: for example, pool "p" with ".connected()" gives
// "p.connected()". The name is the dispatch name the wizard is bound under, caption titles the
// dialog, and tag is what navTagInsert carries.
struct PoolMember {
    const char* name;
    const char16_t* caption;
    const char16_t* suffix;
    SupportedTags tag;
};

// clang-format off
const PoolMember oneBoxMembers[] = {
    {"ldsDBPoolConnected", u"DBPool.Connected()", u".connected()", ldsStDBPoolConnected},
    {"ldsDBPoolDisconnect", u"DBPool.Disconnect()", u".disconnect()", ldsStDBPoolDisconnect},
    {"ldsDBPoolMajorErrorCode", u"DBPool.MajorErrorCode()", u".majorErrorCode()", ldsStDBPoolMajorErrorCode},
    {"ldsDBPoolMajorErrorMessage", u"DBPool.MajorErrorMessage()", u".majorErrorMessage()", ldsStDBPoolMajorErrorMessage},
    {"ldsDBPoolMinorErrorCode", u"DBPool.MinorErrorCode()", u".minorErrorCode()", ldsStDBPoolMinorErrorCode},
    {"ldsDBPoolMinorErrorMessage", u"DBPool.MinorErrorMessage()", u".minorErrorMessage()", ldsStDBPoolMinorErrorMessage},
    {"ldsDBPoolToString", u"DBPool.ToString()", u".toString()", ldsStDBPoolToString},
};
// clang-format on

} // namespace

// Builds the pool family: the three wizards that ask more than one question are written out, and
// one wizard per oneBoxMembers row is appended after them.
NavFamily poolWizards() {
    NavFamily out{
        {"ldsDBPoolConnect",
         [](ZoNetNav& ctl, CallArgs&) {
             const StringView caption = u"DBPool.Connect()";
             // The pool name is asked first. Cancelling returns before the connection dialog
             // opens, so nothing is inserted and no event is raised.
             auto pool = askChainedName({String(caption), tabServer, poolLabel});
             if (!pool)
                 return;
             // The second dialog reuses the same caption and collects the connection arguments,
             // which connectArguments formats between the parentheses. Cancelling here inserts
             // nothing, even though the pool name was answered.
             auto args = askDBConnect(caption, tabServer);
             if (args)
                 ctl.InsertNavTag(*pool + u".connect(" + connectArguments(*args) + u")",
                                  ldsStDBPoolConnect);
         }},
        {"ldsDBPoolConnection",
         [](ZoNetNav& ctl, CallArgs&) {
             // One dialog returns two strings, the pool name first and the result variable second.
             // resultForm receives them swapped, result then pool, with ".connection" as the
             // member text.
             auto answer = askString2({u"DBPool.Connection", tabServer, poolLabel, resultLabel});
             if (answer)
                 ctl.InsertNavTag(resultForm(answer->second, answer->first, u".connection"),
                                  ldsStDBPoolConnection);
         }},
        {"ldsDBPoolStoredProcArgs",
         [](ZoNetNav& ctl, CallArgs&) {
             const StringView caption = u"DBPool.StoredProcArgs()";
             auto pool = askChainedName({String(caption), tabServer, poolLabel});
             if (!pool)
                 return;
             // Only the procedure name goes through quoted; the arguments are inserted as typed.
             // For example, pool "p", procedure proc and arguments "a, b" give
             // p.storedProcArgs(<quoted proc>, a, b).
             auto answer =
                 askString2({String(caption), tabServer, procedureLabel, argumentsLabel, false});
             if (answer)
                 ctl.InsertNavTag(*pool + u".storedProcArgs(" + quoted(answer->first) + u", " +
                                      answer->second + u")",
                                  ldsStDBPoolStoredProcArgs);
         }},
    };
    for (const auto& m : oneBoxMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto pool = askString({m.caption, tabServer, poolLabel});
                           if (pool)
                               ctl.InsertNavTag(*pool + m.suffix, m.tag);
                       }});
    return out;
}

} // namespace zova::nav
