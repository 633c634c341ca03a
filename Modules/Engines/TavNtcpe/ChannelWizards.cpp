// The channel (NetCaster) wizards and the privilege manager's request.
#include "NavMembers.h"
#include "NavWizard.h"
#include "ZoNetNav.h"

namespace zova::nav {

namespace {

// Label of the single box each channel member shows, English first, then French.
const Bilingual channelLabel{u"&Variable Name (Channel):", u"Nom de la &Variable (Channel):"};

// One NetCaster member: its method name, its dialog caption, the text put around the typed channel
// variable, and its tag.
struct ChannelMember {
    const char* name;
    const char16_t* caption;
    const char16_t* prefix; // before the channel variable
    const char16_t* suffix; // after it
    SupportedTags tag;
};

// clang-format off
const ChannelMember channelMembers[] = {
    {"navAbsoluteTime", u"NetCaster : AbsoluteTime", u"", u".absoluteTime", navStAbsoluteTime},
    {"navActive", u"NetCaster : Active", u"", u".active", navStActive},
    {"navDepth", u"NetCaster : Depth", u"", u".depth", navStDepth},
    {"navHeightHint", u"NetCaster : HeightHint", u"", u".heightHint", navStHeightHint},
    {"navIntervalTime", u"NetCaster : IntervalTime", u"", u".intervalTime", navStIntervalTime},
    {"navMaxCacheSize", u"NetCaster : MaxCacheSize", u"", u".maxCacheSize", navStMaxCacheSize},
    {"navMode", u"NetCaster : Mode", u"", u".mode", navStMode},
    {"navName", u"NetCaster : Name", u"", u".name", navStName},
    {"navType", u"NetCaster : Type", u"", u".type", navStType},
    {"navUrl", u"NetCaster : Url", u"", u".url", navStUrl},
    {"navWidthHint", u"NetCaster : WidthHint", u"", u".widthHint", navStWidthHint},
    {"navActivate", u"NetCaster : Activate()", u"", u".activate()", navStActivate},
    {"navAddChannel", u"NetCaster : AddChannel()", u"addChannel(", u")", navStAddChannel},
    {"navGetChannelObject", u"NetCaster : GetChannelObject()", u"var ", u" = getChannelObject()",
     navStGetChannelObject},
};
// clang-format on

const std::vector<StringView> privileges{
    u"UniversalBrowserRead", u"UniversalBrowserWrite",    u"UniversalBrowserAccess",
    u"UniversalFileRead",    u"UniversalPreferencesRead", u"UniversalPreferencesWrite",
    u"UniversalSendMail",
};

} // namespace

// Builds the channel family: two wizards written out, then one per channelMembers entry, each
// showing one dialog and inserting nothing when it is cancelled.
NavFamily channelWizards() {
    NavFamily out{
        {"navComponents",
         [](ZoNetNav& ctl, CallArgs&) {
             // navComponents asks nothing and always inserts components["netcaster"].
             ctl.InsertNavTag(u"components[" + quoted(u"netcaster") + u"]", navStComponents);
         }},
        {"secPrivilegeManagerEnablePrivilege",
         [](ZoNetNav& ctl, CallArgs&) {
             // The privilege is picked from the seven names in privileges and goes quoted into the
             // enablePrivilege call.
             auto privilege = askCombo(u"PrivilegeManager.EnablePrivilege()", tabNavigator,
                                       {u"&Privilege:", u"&Privil\u00E8ge:"}, privileges);
             if (privilege)
                 ctl.InsertNavTag(u"netscape.security.PrivilegeManager.enablePrivilege(" +
                                      quoted(*privilege) + u")",
                                  secStPrivilegeManagerEnablePrivilege);
         }},
    };
    for (const auto& m : channelMembers)
        out.push_back({m.name, [&m](ZoNetNav& ctl, CallArgs&) {
                           auto channel = askString({m.caption, tabNavigator, channelLabel});
                           if (channel)
                               ctl.InsertNavTag(m.prefix + *channel + m.suffix, m.tag);
                       }});
    return out;
}

} // namespace zova::nav
