/*
 * Implements the ZoNetNav control. Its property table ties each property to a ControlSettings
 * field and its property-bag keys and positions, and its event table holds only navTagInsert.
 * Method calls are forwarded to one shared dispatch table. The constructor counts live objects and
 * points this thread's dialogs at ControlSettings for font and language. InsertNavTag is where
 * every wizard ends: it takes the undo snapshot, appends the text after the current selection,
 * then raises navTagInsert with the tag.
 */
#include "ZoNetNav.h"

#include "NavDialog.h"
#include "NavEnumerations.h"
#include "NavMembers.h"

#include "Modules/Common/WizardDialog.h"

#include "Platform/Automation/ClassFactory.h"
#include "Platform/Outside/SharedTexts.h"

namespace zova::nav {

namespace {

using T = VarType;
using S = ControlSettings;

// A string property read and written at the same position of the bag.
PropertySpec text(const char16_t* name, int32_t id, SettingsField field, int order) {
    // Read and write positions in the bag are the same value, so each string property keeps one
    // slot in both directions.
    return stringProperty(name, id, field, order, order);
}

} // namespace

// In the order of the dispatch interface's accessors. HtmlDocument is kept in the
// instance only, FontName in ControlSettings only.
const ControlTable& ZoNetNav::propertyTable() {
    // Built once on first call and shared by every instance; the constructor and buildBindings
    // both read this same table.
    static const ControlTable table{{
        htmlDocumentProperty(idHtmlDocument),
        text(u"RegistryKey", idRegistryKey, settingsField<&S::RegistryKey>(), 10),
        text(u"RegistrySubkey", idRegistrySubkey, settingsField<&S::RegistrySubkey>(), 11),
        text(u"RegistrySetting", idRegistrySetting, settingsField<&S::RegistrySetting>(), 12),
        {.name = u"Language",
         .id = idLanguage,
         .type = T::Long,
         .settings = settingsField<&S::Language>(),
         .initial = int32_t(navEnglish),
         .bagDefault = int32_t(navEnglish),
         .readKey = u"Language",
         .writeKey = u"Language",
         .readOrder = 3,
         .writeOrder = 3,
         .afterWrite =
             [](SharedControl&, const Variant& v) {
                 // Writing Language also switches the module's shared texts to that language, so
                 // module texts change along with the setting.
                 outside::moduleSharedTexts().setLanguage(v.toLong());
             }},
        text(u"HtmlBasePath", idHtmlBasePath, settingsField<&S::HtmlBasePath>(), 4),
        text(u"HtmlFileName", idHtmlFileName, settingsField<&S::HtmlFileName>(), 5),
        {.name = u"HtmlLocalLink",
         .id = idHtmlLocalLink,
         .type = T::Boolean,
         .settings = settingsField<&S::HtmlLocalLink>(),
         .initial = false,
         .bagDefault = false,
         .readKey = u"HtmlLocalLink",
         .writeKey = u"HtmlLocalLink",
         .readOrder = 6,
         .writeOrder = 6},
        text(u"AnchorFileName", idAnchorFileName, settingsField<&S::AnchorFileName>(), 7),
        text(u"UrlFileName", idUrlFileName, settingsField<&S::UrlFileName>(), 8),
        text(u"InitDir", idInitDir, settingsField<&S::InitDir>(), 9),
        fontNameProperty(idFontName, 1, 2),
    }};
    return table;
}

const MemberTable& ZoNetNav::eventTable() {
    // Only navTagInsert is declared, under idNavTagInsert, which RaiseTagInsert uses to fire it.
    static const MemberTable t("__ZoNetNav",
                               {tagInsertEvent("navTagInsert", idNavTagInsert, "LastNavTag")});
    return t;
}

ZoNetNav::ZoNetNav() : InsertingControl(propertyTable(), eventTable()) {
    // Paired with add(-1) in the destructor; each construction must be matched by one destruction
    // to keep the count balanced.
    LiveObjects::add(1);
    // The dialogs of this thread read the font and language of ControlSettings at load.
    setDialogSettingsSource([] {
        return DialogSettings{controlSettings().FontName, controlSettings().Language};
    });
    installValueDialogLoadStep();
}

ZoNetNav::~ZoNetNav() {
    LiveObjects::add(-1);
}

const MemberTable& ZoNetNav::memberTable() const {
    // Every instance answers with the same dispatch table, which is built once on first use.
    return navDispatchTable().table();
}

Variant ZoNetNav::invoke(int32_t id, MemberKind kind, Args& args) {
    return navDispatchTable().invoke(*this, id, kind, args);
}

void ZoNetNav::InsertNavTag(StringView text, SupportedTags tag) {
    // The snapshot must come before setSelText so that it holds the text and selection from before
    // the insertion.
    SaveHtmlState();
    HostDocument doc(HtmlDocument());
    // The selection is replaced by itself plus the text. For example, selected "ab" with text "x"
    // becomes "abx", so nothing selected is lost.
    doc.setSelText(doc.SelText() + String(text));
    RaiseTagInsert(tag);
}

void ZoNetNav::RaiseTagInsert(SupportedTags tag) {
    // The tag travels as a Long in the event argument.
    InsertingControl::RaiseTagInsert(idNavTagInsert, Variant(static_cast<int32_t>(tag)));
}

} // namespace zova::nav
