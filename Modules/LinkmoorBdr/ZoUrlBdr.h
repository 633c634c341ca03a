// ZoUrlBdr: the link builder control. It asks the author for a link in the link wizard or
// for a new file's path in the save dialog and hands the answer back as an event, and it
// works out relative links between local files.
#pragma once

#include "Modules/Common/SharedControl.h"

namespace zova::linkmoor {

class WizUrlBuilderAccess;

class ZoUrlBdr : public SharedControl {
public:
    static constexpr int32_t idCreateLocalLink = 0x60030015;
    static constexpr int32_t idCreateExternalLink = 0x60030016;
    static constexpr int32_t idCreateLink = 0x60030017;
    static constexpr int32_t idSaveFile = 0x60030018;
    static constexpr int32_t idResolveLocalLink = 0x60030019;
    static constexpr int32_t idIsLocalLink = 0x6003001A;
    static constexpr int32_t idFileSaved = 1;
    static constexpr int32_t idNewLinkCreated = 2;

    ZoUrlBdr();
    ~ZoUrlBdr() override;

    static const DispatchTable<ZoUrlBdr>& table();
    static const MemberTable& eventTable();
    const MemberTable& memberTable() const override { return table().table(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return table().invoke(*this, id, kind, args);
    }

    // The link wizard with its local page first; the external page too when ShowExternal
    // is True and this control has an InitDir.
    void CreateLocalLink(const String& BasePath, const String& BaseDocument, bool ShowExternal,
                         bool AllowText, const Variant& DefaultUrl, const Variant& DefaultText);
    // The link wizard's external page alone; nothing when this control has no InitDir.
    void CreateExternalLink(bool CanSelectFile, bool AllowText, const Variant& DefaultUrl,
                            const Variant& DefaultText);
    // The link wizard's external page, and its local page when ShowLocal is True; nothing
    // unless both BasePath and BaseDocument are given.
    void CreateLink(const String& BasePath, const String& BaseDocument, bool ShowLocal,
                    bool AllowText, const Variant& DefaultUrl, const Variant& DefaultText);
    // The save dialog prepared for one file type; FileSaved hands back the chosen path.
    void SaveFile(const String& BasePath, int32_t lpFileType);

    String ResolveLocalLink(const String& lpBaseLink, const String& lpTargetLink);
    // True when the link climbs to a parent folder ("../").
    bool IsLocalLink(const String& Url);

private:
    String initDir() const;
    void raiseNewLinkCreated(String Url, String Text);
    // NewLinkCreated for the page the author confirmed on; none for another page.
    void raiseForCurrentPage(const WizUrlBuilderAccess& wizard);
};

} // namespace zova::linkmoor
