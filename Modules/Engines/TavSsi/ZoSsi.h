// ZoSsi: the server-side include control. Each of its 24 methods asks for one SSI+
// directive in a modal dialog, writes it after the host document's selection and raises
// ssiTagInsert with the undo snapshot.
#pragma once

#include "SupportedTags.h"

#include "Modules/Common/InsertingControl.h"
#include "Modules/Common/WizardDialog.h"

namespace zova::ssi {

class ZoSsi : public InsertingControl {
public:
    static constexpr int32_t idSsiTagInsert = 1;

    ZoSsi();
    ~ZoSsi() override;

    static const DispatchTable<ZoSsi>& table();
    static const MemberTable& eventTable();
    const MemberTable& memberTable() const override { return table().table(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return table().invoke(*this, id, kind, args);
    }

    // The directive methods, in the order of the interface.
    void ssiConfigCmdEcho();
    void ssiConfigCmdPostfix();
    void SsiConfigCmdPrefix();
    void SsiConfigErrMsg();
    void SsiConfigOnErr();
    void SsiConfigSizeFmt();
    void SsiConfigTimeFmt();
    void SsiEmail();
    void SsiFLastModDirect();
    void SsiFLastModVirtual();
    void SsiFSizeDirect();
    void SsiFSizeVirtual();
    void SsiEcho();
    void SsiExec();
    void SsiGoto();
    void SsiIfGoto();
    void SsiIncludeDirect();
    void SsiIncludeVirtual();
    void SsiBreak();
    void SsiLabel();
    void SsiOdbcConnect();
    void SsiOdbcDebug();
    void SsiOdbcFormat();
    void SsiOdbcStatement();

private:
    // Takes the snapshot, writes the old selection followed by `text` in its place and
    // raises ssiTagInsert with the tag.
    void InsertSsiTag(String text, SupportedTags tag);

    // A dialog method: shows the dialog and, when it was closed by Insert, inserts what
    // `directive` builds from it. The dialog is unloaded whatever happens.
    template <class Dialog, class Build> void showAndInsert(SupportedTags tag, Build directive) {
        WizardCall<Dialog> dialog;
        if (dialog.show())
            InsertSsiTag(directive(*dialog), tag);
    }
};

} // namespace zova::ssi
