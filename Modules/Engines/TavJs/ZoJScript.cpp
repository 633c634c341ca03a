/*
 * Builds the control from its shared property and event tables and routes every member call
 * through the JavaScript dispatch table. Language is read through a property index that is looked
 * up once, at construction.
 */
#include "ZoJScript.h"

#include "JscEnumerations.h"
#include "JscMembers.h"

#include "Modules/Common/WizardDialog.h"

#include "Platform/Automation/ClassFactory.h"

namespace zova::jsc {

namespace {

using T = VarType;
using S = ControlSettings;

} // namespace

// HtmlDocument is kept in the instance only; FontName in ControlSettings only.
const ControlTable& ZoJScript::propertyTable() {
    // Built once, on the first call. Language starts as English and defaults to English, and it is
    // read and written under the key Language at order 3.
    static const ControlTable table{{
        htmlDocumentProperty(idHtmlDocument),
        {.name = u"Language",
         .id = idLanguage,
         .type = T::Long,
         .settings = settingsField<&S::Language>(),
         .initial = int32_t(jscEnglish),
         .bagDefault = int16_t(jscEnglish),
         .readKey = u"Language",
         .writeKey = u"Language",
         .readOrder = 3,
         .writeOrder = 3},
        fontNameProperty(idFontName, 1, 2),
    }};
    return table;
}

const MemberTable& ZoJScript::eventTable() {
    static const MemberTable t("__ZoJScript",
                               {tagInsertEvent("jscTagInsert", idJscTagInsert, "LastJscTag")});
    return t;
}

// language_ is found by name here, so Language() depends on the table holding a Language entry.
ZoJScript::ZoJScript()
    : InsertingControl(propertyTable(), eventTable()), language_(propertyIndex(u"Language")) {
    // Counted here and uncounted in the destructor, one for one.
    LiveObjects::add(1);
    // The dialogs of this thread read the font and language of ControlSettings at load.
    setDialogSettingsSource([] {
        // The lambda reads ControlSettings each time it is called, not once when it is installed.
        return DialogSettings{controlSettings().FontName, controlSettings().Language};
    });
}

ZoJScript::~ZoJScript() {
    LiveObjects::add(-1);
}

const MemberTable& ZoJScript::memberTable() const {
    return jscDispatchTable().table();
}

Variant ZoJScript::invoke(int32_t id, MemberKind kind, Args& args) {
    return jscDispatchTable().invoke(*this, id, kind, args);
}

int32_t ZoJScript::Language() const {
    return propertyGet(language_).toLong();
}

void ZoJScript::RaiseTagInsert(SupportedTags tag) {
    // The tag reaches the event as a 32-bit integer.
    InsertingControl::RaiseTagInsert(idJscTagInsert, Variant(static_cast<int32_t>(tag)));
}

} // namespace zova::jsc
