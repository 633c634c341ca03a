// The wizards of the predefined objects request, client, project and server, and of Lock
// objects kept in properties of project or server.
#include "NavMembers.h"
#include "NavWizard.h"
#include "ZoNetNav.h"

#include "Modules/Common/ControlSettings.h"

namespace zova::nav {

namespace {

// Each row pairs a dispatch name with the exact text and tag to insert. These members ask nothing
// and insert the text as it stands.
const FixedText fixedMembers[] = {
    {"smsRequestAgent", u"request.agent", smsStRequestAgent},
    {"smsRequestImageX", u"request.imageX", smsStRequestImageX},
    {"smsRequestImageY", u"request.imageY", smsStRequestImageY},
    {"smsRequestInputName", u"request.inputName", smsStRequestInputName},
    {"smsRequestIp", u"request.ip", smsStRequestIp},
    {"smsRequestMethod", u"request.method", smsStRequestMethod},
    {"smsRequestProtocol", u"request.protocol", smsStRequestProtocol},
    {"smsClientDestroy", u"client.destroy()", smsStClientDestroy},
    {"smsProjectLock", u"project.lock()", smsStProjectLock},
    {"smsProjectUnLock", u"project.unlock()", smsStProjectUnLock},
    {"smsServerHost", u"server.host", smsStServerHost},
    {"smsServerHostname", u"server.hostname", smsStServerHostname},
    {"smsServerPort", u"server.port", smsStServerPort},
    {"smsServerProtocol", u"server.protocol", smsStServerProtocol},
    {"smsServerLock", u"server.lock()", smsStServerLock},
    {"smsServerUnLock", u"server.unlock()", smsStServerUnLock},
};

// A wizard that asks for a user-defined property name and inserts object followed by that name.
// For example, "request." and the answer count give request.count.
struct PropertyMember {
    const char* name;
    const char16_t* captionStart; // "Request : "
    const char16_t* object;       // "request."
    SupportedTags tag;
};

const PropertyMember propertyMembers[] = {
    {"smsRequestUserDefProperty", u"Request : ", u"request.", smsStRequestUserDefProperty},
    {"smsClientUserDefProperty", u"Client : ", u"client.", smsStClientUserDefProperty},
    {"smsProjectUserDefProperty", u"Project : ", u"project.", smsStProjectUserDefProperty},
    {"smsServerUserDefProperty", u"Server : ", u"server.", smsStServerUserDefProperty},
};

// One wizard per row serves both project and server locks. The first call argument picks the
// prefix and which of the two tags is raised, and call is appended after "<owner>.<lock name>".
struct LockMember {
    const char* name;
    const char16_t* caption;
    const char16_t* call;
    SupportedTags project;
    SupportedTags server;
};

const LockMember lockMembers[] = {
    {"smsLockLock", u"Lock.Lock()", u".lock()", smsStProjectLockLock, smsStServerLockLock},
    {"smsLockUnLock", u"Lock.UnLock()", u".unlock()", smsStProjectLockUnLock,
     smsStServerLockUnLock},
    {"smsLockIsValid", u"Lock.IsValid()", u".isValid()", smsStProjectLockIsValid,
     smsStServerLockIsValid},
};

// The custom-property captions are English for the language 2 only.
String customPropertyCaption(StringView start) {
    // Any Language value other than 2 gives the French text. For example, with Language 2, "Client
    // : " becomes "Client : Custom Property".
    return String(start) + (controlSettings().Language == 2
                                ? u"Custom Property"
                                : u"Propri\u00E9t\u00E9 Personnalis\u00E9e");
}

} // namespace

// Builds the request family: the expiration wizard, then the fixed texts, then one property wizard
// and one lock wizard per row.
NavFamily requestWizards() {
    NavFamily out{
        {"smsClientExpiration",
         [](ZoNetNav& ctl, CallArgs&) {
             // The seconds answer is inserted between the parentheses unquoted. For example, 600
             // gives client.expiration(600).
             auto seconds =
                 askValue(u"Client.Expiration()", tabLiveWire, {u"&Seconds", u"&Secondes"});
             if (seconds)
                 ctl.InsertNavTag(u"client.expiration(" + *seconds + u")", smsStClientExpiration);
         }},
    };
    addFixedTexts(out, fixedMembers);
    for (const auto& m : propertyMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           // The caption is built each time the wizard runs, so it follows the
                           // Language setting at that moment rather than when the family was
                           // built.
                           auto name = askString(
                               {customPropertyCaption(m.captionStart),
                                tabLiveWire,
                                {u"&Property Name:", u"Nom de la &Propri\u00E9t\u00E9:"}});
                           if (name)
                               ctl.InsertNavTag(m.object + *name, m.tag);
                       }});
    for (const auto& m : lockMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs& a) {
                           auto name = askString({m.caption, tabLiveWire, lockLabel});
                           if (!name)
                               return;
                           // The first argument is the intLock parameter declared for these
                           // members. 0 gives a project lock and 1 a server lock. Any other value
                           // inserts nothing and raises no event, even though the name dialog was
                           // answered.
                           const int32_t owner = a.lng(0);
                           if (owner == 0)
                               ctl.InsertNavTag(u"project." + *name + m.call, m.project);
                           else if (owner == 1)
                               ctl.InsertNavTag(u"server." + *name + m.call, m.server);
                       }});
    return out;
}

} // namespace zova::nav
