/*
 * Implements the control, which keeps its language and a snapshot array filled from the snapshot
 * table, and answers the three methods. initProperties takes every entry fresh; readProperties and
 * writeProperties move the persisted entries to and from the property bag, converting each to its
 * stored type. Every language change, load and save also sets the thread's shared Language
 * setting, which byLanguage uses for the control's texts. The last control on the thread to do one
 * of these therefore decides the language of all texts there.
 */
#include "ZoSystem.h"

#include "BrowsDlg.h"
#include "ModAPI.h"
#include "Snapshot.h"
#include "Texts.h"
#include "dlgAboutBox.h"

namespace zova::sysinfo {

namespace {
// The same id as the Language slot of the member table; it is sent with each change notice.
constexpr int32_t kLanguageId = 0x6803001C;
constexpr int32_t kSize = 480; // twips, whatever the container asks
// The runtime's error numbers for a refused property write.
constexpr int32_t kReadOnlyAtRunTime = 393;
constexpr int32_t kReadOnly = 394;
} // namespace

ZoSystem::ZoSystem() : Control(eventTable()) {
    // Counts live instances; the destructor takes the count back.
    LiveObjects::add(1);
}
ZoSystem::~ZoSystem() {
    LiveObjects::add(-1);
}

void ZoSystem::setLanguage(int32_t value) {
    language_ = value;
    controlSettings().Language = value;
    reportChange(u"Language", kLanguageId);
}

void ZoSystem::refuseWrite(const std::string& property) const {
    // With a site that is not in user mode the write is refused as read-only; without a site, or
    // at run time, it is refused as read-only at run time.
    bool designMode = site() && !site()->userMode();
    String name = fromUtf8(property);
    if (designMode)
        throw AutomationError(kReadOnly, u"The property " + name + u" is read-only",
                              u"ZovaSystem.ZoSystem");
    throw AutomationError(kReadOnlyAtRunTime,
                          u"The property " + name + u" is read-only at run time",
                          u"ZovaSystem.ZoSystem");
}

void ZoSystem::initProperties() {
    // A new control starts in English.
    language_ = zoEnglish;
    controlSettings().Language = zoEnglish;
    for (const auto& entry : snapshotEntries())
        snapshot_[size_t(entry.field)] = entry.take();
}

void ZoSystem::readProperties(const PropertyBag& bag) {
    // A bag without Language gives French, unlike a new control.
    language_ = bag.read(u"Language", int16_t(zoFrench)).toLong();
    controlSettings().Language = language_;
    for (const auto& entry : snapshotEntries()) {
        if (!entry.persisted)
            continue;
        Variant value = bag.read(entry.key, entry.bagDefault);
        snapshot_[size_t(entry.field)] =
            entry.type == VarType::Long ? Variant(value.toLong()) : Variant(value.toString());
    }
}

void ZoSystem::writeProperties(PropertyBag& bag) {
    bag.write(u"Language", language_, int16_t(zoFrench));
    // Saving also resets the thread's language to this control's, since another control may have
    // changed it.
    controlSettings().Language = language_;
    for (const auto& entry : snapshotEntries())
        if (entry.persisted)
            bag.write(entry.key, snapshot_[size_t(entry.field)], entry.bagDefault);
}

SizeTwips ZoSystem::resize(SizeTwips) {
    return {kSize, kSize};
}

void ZoSystem::ShowAboutBox() {
    auto form = theAboutBox();
    form->showModal();
    // The instance is dropped whatever ended the show: the next use creates a new one.
    form->unload();
}

String ZoSystem::BrowseForFolder(int32_t dwHwnd) {
    return sysinfo::BrowseForFolder(dwHwnd);
}

String ZoSystem::DriveType(StringView strDriveType) {
    return QueryDriveType(strDriveType);
}

} // namespace zova::sysinfo
